#include "ui/items/glossary/Glossary.h"

#include "values/Assert.h"

namespace ItemsTexts {

Glossary::Glossary(std::shared_ptr<const LocalizationUtils::Localization> localization)
    : m_Localization(std::move(localization)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
}

void Glossary::SetTag(std::string textTag, std::string localizationTag) {
    m_TagsTable[std::move(textTag)] = std::move(localizationTag);
}

std::optional<std::string> Glossary::GetText(std::string_view itemName, std::string_view tag) const {
    auto found = m_TagsTable.find(tag);
    std::string key = found != m_TagsTable.end() ? found->second : std::string(tag);
    key += '/';
    key += itemName;
    return m_Localization->Translate(key);
}

}  // namespace ItemsTexts
