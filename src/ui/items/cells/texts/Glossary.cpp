/*
 * Turns a cell's text tag into the item glossary's string tag and looks the text up by item name.
 */
#include "ui/items/cells/texts/Glossary.h"

#include "values/Assert.h"

namespace ItemsView {

Glossary::Glossary(std::shared_ptr<const ItemsTexts::Glossary> impl) : m_Impl(std::move(impl)) {
    DebugUtils::Assert::IsNotNull(m_Impl);
    m_TagsToStringDict[TextProviderBehaviour::TextTag::Title] = std::string(ItemsTexts::Glossary::TitleTag);
    m_TagsToStringDict[TextProviderBehaviour::TextTag::Details] =
        std::string(ItemsTexts::Glossary::DetailsTag);
}

std::optional<std::string> Glossary::GetText(const Item& item, TextProviderBehaviour::TextTag tag) const {
    auto found = m_TagsToStringDict.find(tag);
    // A tag the constructor did not map has no text, so a new tag needs an entry there.
    if (found == m_TagsToStringDict.end()) {
        return std::nullopt;
    }
    return m_Impl->GetText(item.Name(), found->second);
}

}  // namespace ItemsView
