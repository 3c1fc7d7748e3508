/*
 * Finds an item's details by its name in the glossary and gives empty text when there are none.
 */
#include "ui/items/cells/texts/DetailsFormatter.h"

#include "values/Assert.h"

namespace ItemsView {

DetailsFormatter::DetailsFormatter(std::shared_ptr<const ItemsTexts::Glossary> glossary)
    : m_Glossary(std::move(glossary)) {
    DebugUtils::Assert::IsNotNull(m_Glossary);
}

std::string DetailsFormatter::Format(const Item& item) const {
    return m_Glossary->GetDetails(item.Name()).value_or(std::string());
}

}  // namespace ItemsView
