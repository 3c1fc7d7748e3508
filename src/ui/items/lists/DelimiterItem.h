/*
 * Carries an optional localized title as a list item with an empty name and a fixed category, so a
 * row can be picked by category alone.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/items/model/Item.h"
#include "util/localization/LocalizedString.h"

namespace ItemsListView {

// A section title row.
class DelimiterItem final : public ItemsView::Item {
public:
    static constexpr std::string_view CategoryName = "Delimeter";

    explicit DelimiterItem(std::optional<LocalizationUtils::LocalizedString> title = std::nullopt)
        : Item(std::string(), std::string(CategoryName)), m_Title(std::move(title)) {}

    // Converted on every call, not stored; without a title it yields an empty string.
    std::string Title() const { return m_Title ? m_Title->ToString() : std::string(); }

private:
    std::optional<LocalizationUtils::LocalizedString> m_Title;
};

}  // namespace ItemsListView
