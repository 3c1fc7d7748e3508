#pragma once

#include <memory>
#include <string_view>

#include "core/catalogue/JobLibrary.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"
#include "ui/items/markers/NextJobInfo.h"

namespace ItemsListView {

// The item of the level the next job asks of the list's category ("Food" asked at 3 gives Food3);
// else the chained rule.
class RequiredItemFocus final : public IFocus {
public:
    RequiredItemFocus(std::shared_ptr<const Markers::NextJobInfo> nextJobInfo,
                      std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                      std::shared_ptr<const IFocus> chained);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const Markers::NextJobInfo> m_NextJobInfo;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<const IFocus> m_ChainedFocus;
};

}  // namespace ItemsListView
