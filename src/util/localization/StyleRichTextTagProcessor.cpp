/*
 * Looks a tag name up in a map of styles and answers with the opening or closing markup, or with
 * nullopt for a name not in the map. Names are case-sensitive: "H1" opens Highlighted1, "h1" opens
 * Reduced1.
 */
#include "util/localization/StyleRichTextTagProcessor.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace LocalizationUtils {

StyleRichTextTagProcessor::StyleRichTextTagProcessor(std::map<std::string, std::string, std::less<>> styles)
    : m_Styles(std::move(styles)) {}

std::shared_ptr<StyleRichTextTagProcessor> StyleRichTextTagProcessor::CreateDefault() {
    return std::make_shared<StyleRichTextTagProcessor>(std::map<std::string, std::string, std::less<>>{
        {"H", "Highlighted"},
        {"H1", "Highlighted1"},
        {"H0", "Highlighted0"},
        {"h", "Reduced"},
        {"h1", "Reduced1"},
        {"h2", "Reduced2"},
    });
}

std::optional<std::string> StyleRichTextTagProcessor::Process(std::string_view tag, bool isTerminal) const {
    auto it = m_Styles.find(tag);
    if (it == m_Styles.end()) {
        return std::nullopt;
    }
    // The lookup comes first, so an unknown closing tag gives nullopt too, not ClosingStyle.
    if (isTerminal) {
        return std::string(ClosingStyle);
    }
    return "<style=\"" + it->second + "\">";
}

}  // namespace LocalizationUtils
