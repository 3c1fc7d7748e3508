#pragma once

#include <memory>
#include <string_view>

#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"
#include "ui/items/markers/IMarkersSet.h"

namespace ItemsListView {

// The first marked item of the list; else the chained rule.
class MarkerItemsFocus final : public IFocus {
public:
    MarkerItemsFocus(std::shared_ptr<const Markers::IMarkersSet> markers,
                     std::shared_ptr<const IFocus> chained);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const Markers::IMarkersSet> m_Markers;
    std::shared_ptr<const IFocus> m_ChainedFocus;
};

}  // namespace ItemsListView
