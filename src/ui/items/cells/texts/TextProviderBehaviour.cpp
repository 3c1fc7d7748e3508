/*
 * Turns a cell's item into its title or details text and sends it to listeners, usually a label
 * bound through AddTo.
 */
#include "ui/items/cells/texts/TextProviderBehaviour.h"

#include "engine/GameObject.h"
#include "util/ui/kit/ScreenKit.h"

namespace ItemsView {

void TextProviderBehaviour::SetItem(ItemPtr item) {
    if (item == nullptr || m_Glossary == nullptr) {
        // The empty string is sent rather than skipped, so a reused cell doesn't keep the previous
        // item's text.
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

TextProviderBehaviour* TextProviderBehaviour::AddTo(engine::widgets::Text& label, TextTag tag) {
    auto* provider = label.GetGameObject().AddComponent<TextProviderBehaviour>();
    provider->m_Tag = tag;
    // Only the binding is made here; text arrives with SetItem.
    ScreenKit::BindText(provider->m_OnValueChanged, label);
    return provider;
}

}  // namespace ItemsView
