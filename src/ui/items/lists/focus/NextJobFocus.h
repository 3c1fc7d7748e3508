#pragma once

#include <memory>
#include <string_view>

#include "core/queries/NextJobDetector.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"

namespace ItemsListView {

// The next job; the car it needs joins once the cars collection exists.
class NextJobFocus final : public IFocus {
public:
    NextJobFocus(std::shared_ptr<const GameCore::NextJobDetector> detector,
                 std::shared_ptr<const IFocus> chained);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    std::shared_ptr<const IFocus> m_ChainedFocus;
};

}  // namespace ItemsListView
