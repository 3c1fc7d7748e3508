/*
 * Writes a best item's glossary title to the cell's label.
 */
#include "ui/achievements/BestItemTextBehaviour.h"

std::string BestItemTextBehaviour::GetText(const BestItem& item) const {
    return m_Glossary ? m_Glossary->GetTitle(item.Name).value_or(std::string()) : std::string();
}

void BestItemTextBehaviour::SetItem(std::shared_ptr<const BestItem> item) {
    if (m_Text) {
        // A null item clears the label, so no earlier title stays behind.
        m_Text->SetText(item ? GetText(*item) : std::string());
    }
}
