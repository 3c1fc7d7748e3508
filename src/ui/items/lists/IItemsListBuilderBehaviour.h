#pragma once

#include <string_view>

namespace ItemsListView {

// Asks the bound builder for the screen's list.
class IItemsListBuilderBehaviour {
public:
    virtual ~IItemsListBuilderBehaviour() = default;
    virtual void SetList(std::string_view category, std::string_view focusedItemName) = 0;
};

}  // namespace ItemsListView
