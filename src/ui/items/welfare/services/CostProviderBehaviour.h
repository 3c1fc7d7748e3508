#pragma once

#include <memory>

#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "ui/items/welfare/services/WelfareItem.h"
#include "util/views/ValueProviderBehaviour.h"
#include "values/BigNumber.h"

namespace ItemsView {

// The price of the cell's service, 0 without one; raised on subscription and every post.
class CostProviderBehaviour final
    : public DispatcherObserver<CostProviderBehaviour,
                                ProjectUtils::ValueProviderBehaviour<ProjectUtils::BigNumber>>,
      public IItemComponent {
public:
    void SetItem(ItemPtr item) override;
    ProjectUtils::BigNumber GetValue() override;

private:
    std::shared_ptr<const WelfareItem> m_Item;
};

}  // namespace ItemsView
