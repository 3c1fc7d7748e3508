/*
 * Turns a section's key into its displayed name, using neither the context nor the format string.
 */
#include "ui/items/lists/sections/SectionNameFormatterBehaviour.h"

namespace ItemsListView {

std::string SectionNameFormatterBehaviour::Format(const TextUtils::IFormatContext&, const std::string&,
                                                  const std::string& section) const {
    if (m_Localization == nullptr) {
        return {};
    }
    // The first matching title wins, and its text is returned even if it comes out empty.
    for (const Config& title : m_Titles) {
        if (title.Section == section) {
            return title.Text.ToString(*m_Localization);
        }
    }
    // A key without a translation gives an empty string.
    return m_Localization->Translate("GUI/" + section).value_or(std::string());
}

}  // namespace ItemsListView
