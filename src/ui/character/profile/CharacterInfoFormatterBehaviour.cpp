/*
 * Fills a localized pattern with the character's name, age and years left and sends the text to
 * the listeners.
 */
#include "ui/character/profile/CharacterInfoFormatterBehaviour.h"

#include <span>
#include <vector>

#include "util/localization/LocalizedTextExtension.h"
#include "values/Duration.h"

namespace GameView {

void CharacterInfoFormatterBehaviour::UpdateText(const CharacterInfo& info) {
    // Set before the localization check, so IsImmortalCharacter is right even when no text is
    // sent.
    m_IsImmortalCharacter = info.IsImmortal();
    if (!m_Localization) {
        return;
    }
    // For an immortal character YearsLeft carries the marker 4294967295 and not a real count.
    const std::vector<TextUtils::NamedArg> args{
        {"Name", TextUtils::FormatArg(info.Name)},
        {"Age", TextUtils::FormatArg(ProjectUtils::Duration::Years(info.Age))},
        {"YearsLeft", TextUtils::FormatArg(ProjectUtils::Duration::Years(info.YearsLeft))},
    };
    // Both choices are members of the same type, so the reference binds to one of them without a
    // copy.
    const LocalizationUtils::LocalizedText& pattern =
        m_IsImmortalCharacter && !m_ImmortalCharacterFormat.IsEmpty() ? m_ImmortalCharacterFormat : m_Format;
    m_OnValueChanged.Invoke(LocalizationUtils::LocalizedTextExtension::Format(
        *m_Localization, pattern, std::span<const TextUtils::NamedArg>(args)));
}

}  // namespace GameView
