/*
 * Declares a focus rule that holds other rules by key plus a default one, so a chain can be filled
 * after construction.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/focus/IFocus.h"

namespace ItemsListView {

// Focus rules.
class AggregateItemsFocus final : public IFocus {
public:
    void SetFocus(const std::string& key, std::shared_ptr<const IFocus> focus) {
        // A second call with the same key replaces the earlier rule.
        m_FocusPerCategory[key] = std::move(focus);
    }
    void SetDefaultFocus(std::shared_ptr<const IFocus> focus) { m_DefaultFocus = std::move(focus); }
    int GetFocusedItemIndex(std::string_view category, const Items& items) const override;

private:
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<const IFocus>, std::less<>> m_FocusPerCategory;
    std::shared_ptr<const IFocus> m_DefaultFocus;
};

}  // namespace ItemsListView
