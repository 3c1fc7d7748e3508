#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"

namespace ItemsListView {

// Asks the chained rule with another key for one key, falling back to the key itself.
class CategoryChangeFocusDecorator final : public IFocus {
public:
    CategoryChangeFocusDecorator(std::string target, std::string result,
                                 std::shared_ptr<const IFocus> chained);
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    std::string m_TargetCategory;
    std::string m_ResultCategory;
    std::shared_ptr<const IFocus> m_ChainedFocus;
};

}  // namespace ItemsListView
