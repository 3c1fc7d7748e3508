/*
 * Builds the line that compares an item with a plain one, or praises it as the best of its
 * category. Most failed lookups end in empty text, but a best item without a placeholder goes on
 * to the format like any other item.
 */
#include "ui/items/cells/texts/PremiumInfoFormatter.h"

#include "values/Assert.h"

namespace ItemsView {

PremiumInfoFormatter::PremiumInfoFormatter(std::shared_ptr<const ItemsTexts::Glossary> glossary,
                                           std::shared_ptr<const GameCore::ItemsInfoResolver> itemsInfo)
    : m_Glossary(std::move(glossary)), m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_Glossary);
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

void PremiumInfoFormatter::SetTexts(std::string category, LocalizationUtils::LocalizedString format,
                                    std::optional<LocalizationUtils::LocalizedString> bestItemPlaceholder) {
    DebugUtils::Assert::IsTrue(!category.empty());
    if (bestItemPlaceholder) {
        // The category is copied here because the line after this block moves it away; the two
        // insertions cannot change places.
        m_BestItemPlaceholders.insert_or_assign(category, std::move(*bestItemPlaceholder));
    }
    m_Formats.insert_or_assign(std::move(category), std::move(format));
}

std::string PremiumInfoFormatter::Format(const Item& item) const {
    if (m_ItemsInfo->IsBest(item.Name())) {
        auto placeholder = m_BestItemPlaceholders.find(item.Category());
        if (placeholder != m_BestItemPlaceholders.end()) {
            return placeholder->second.ToString();
        }
    }
    auto format = m_Formats.find(item.Category());
    if (format == m_Formats.end()) {
        return {};
    }
    std::string similar = m_ItemsInfo->GetSimilarNotPremiumItemName(item.Name());
    if (similar.empty()) {
        return {};
    }
    // A missing title and an empty one are treated alike, so the format is never shown with a gap.
    std::string title = m_Glossary->GetTitle(similar).value_or(std::string());
    if (title.empty()) {
        return {};
    }
    // Plain replacement: the title is no pattern of its own.
    std::string text = format->second.ToString();
    std::string result;
    std::size_t start = 0;
    // In "As good as {0}" the mark is found at 11, so 11 characters and the title are appended and
    // start becomes 14. The search goes on in the format only, so a "{0}" within the title stays
    // as it is.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", start)) {
        result.append(text, start, at - start);
        result += title;
        start = at + 3;
    }
    // Adds the rest after the last mark, which is nothing in that example, or the whole format
    // when it has no mark.
    result.append(text, start, std::string::npos);
    return result;
}

}  // namespace ItemsView
