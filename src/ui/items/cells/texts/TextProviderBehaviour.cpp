#include "ui/items/cells/texts/TextProviderBehaviour.h"

namespace ItemsView {

void TextProviderBehaviour::SetItem(ItemPtr item) {
    if (item == nullptr || m_Glossary == nullptr) {
        m_OnValueChanged.Invoke(std::string());
        return;
    }
    std::optional<std::string> text = m_Glossary->GetText(*item, m_Tag);
    if (!text) {
        m_OnValueChanged.Invoke(std::string());
        return;
    }
    if (m_UpperCase && m_Localization != nullptr) {
        m_OnValueChanged.Invoke(m_Localization->GetFormatProvider().GetCulture().ToUpper(*text));
        return;
    }
    m_OnValueChanged.Invoke(*text);
}

}  // namespace ItemsView
