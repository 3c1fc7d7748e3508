#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "util/views/IUpdateComponent.h"

namespace WelfareView {

// The plain take button of a service: it says whether the service can be taken and takes only an
// available one.
class WelfareItemActivateBehaviour final : public engine::Behaviour,
                                           public BaseItemsView::IItemComponent<IWelfareItem>,
                                           public ProjectUtils::IUpdateComponent {
public:
    engine::Event<bool> m_OnAvailabilityChanged;

    void SetItem(std::shared_ptr<const IWelfareItem> item) override;
    void UpdateView(bool animated) override;
    void Activate();

private:
    std::shared_ptr<const IWelfareItem> m_Item;
};

}  // namespace WelfareView
