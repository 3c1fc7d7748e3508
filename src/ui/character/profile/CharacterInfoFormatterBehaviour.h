/*
 * Turns character info into a line of text. Nothing is polled: whoever has new info calls
 * UpdateText, and the result leaves through m_OnValueChanged. Patterns and listeners should be set
 * before the first call, since a later change shows only at the next one.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/character/profile/CharacterInfo.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"

namespace GameView {

// "{Name}", "{Age}" and "{YearsLeft}" of a pattern; the immortal pattern, when set, while the
// character is immortal.
class CharacterInfoFormatterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<CharacterInfoFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    LocalizationUtils::LocalizedText m_Format;
    LocalizationUtils::LocalizedText m_ImmortalCharacterFormat;
    // Fires for each UpdateText made with a localization, even when the text is the same as
    // before.
    engine::Event<std::string> m_OnValueChanged;

    void UpdateText(const CharacterInfo& info);
    bool IsImmortalCharacter() const { return m_IsImmortalCharacter; }

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    // Reflects the last UpdateText; false before the first.
    bool m_IsImmortalCharacter = false;
};

}  // namespace GameView
