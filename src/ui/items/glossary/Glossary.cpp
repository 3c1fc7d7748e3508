/*
 * Turns an item name and a text tag into a localization key and translates it, trying a
 * model-specific key first.
 */
#include "ui/items/glossary/Glossary.h"

#include "values/Assert.h"

namespace ItemsTexts {

Glossary::Glossary(std::shared_ptr<const LocalizationUtils::Localization> localization,
                   std::shared_ptr<const GameView::CharacterState> character)
    : m_Localization(std::move(localization)), m_Character(std::move(character)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
}

void Glossary::SetTag(std::string textTag, std::string localizationTag) {
    m_TagsTable[std::move(textTag)] = std::move(localizationTag);
}

std::optional<std::string> Glossary::GetText(std::string_view itemName, std::string_view tag) const {
    auto found = m_TagsTable.find(tag);
    // With "Title" mapped to "ItemsTitles", item "Marital5" gives "ItemsTitles/Marital5"; a tag
    // not in the table is used as it is.
    std::string key = found != m_TagsTable.end() ? found->second : std::string(tag);
    key += '/';
    key += itemName;
    // A null character or an empty model goes straight to the plain key.
    if (m_Character && !m_Character->Model.empty()) {
        if (auto text = m_Localization->Translate(key + "." + m_Character->Model)) {
            return text;
        }
    }
    return m_Localization->Translate(key);
}

}  // namespace ItemsTexts
