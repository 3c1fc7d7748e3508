#pragma once

#include <memory>
#include <string_view>

#include "ui/items/lists/builders/IItemsListBuilder.h"

namespace ItemsListView {

// Chooses the row a list opens on; -1 is none.
class IFocus {
public:
    static constexpr int NotFound = -1;
    virtual ~IFocus() = default;
    virtual int GetFocusedItemIndex(std::string_view category, const Items& items) const = 0;

protected:
    // The chained rule's row; none without a rule.
    static int Chained(const std::shared_ptr<const IFocus>& chained, std::string_view category,
                       const Items& items) {
        return chained != nullptr ? chained->GetFocusedItemIndex(category, items) : NotFound;
    }
};

}  // namespace ItemsListView
