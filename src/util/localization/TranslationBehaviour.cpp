/*
 * Sends the text to listeners from two hooks: OnEnable() stays silent without a localization,
 * while Start() then sends the raw pattern.
 */
#include "util/localization/TranslationBehaviour.h"

namespace LocalizationUtils {

std::string TranslationBehaviour::GetText() const {
    return m_Localization != nullptr ? m_String.ToString(*m_Localization) : m_String.m_LocalizationPattern;
}

void TranslationBehaviour::Start() {
    if (IsActiveAndEnabled()) {
        m_OnTextChanged.Invoke(GetText());
    }
}

void TranslationBehaviour::OnEnable() {
    if (m_Localization != nullptr) {
        m_OnTextChanged.Invoke(GetText());
    }
}

}  // namespace LocalizationUtils
