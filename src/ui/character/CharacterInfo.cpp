/*
 * Gathers the character's name, model, age and remaining years, and turns them into text and a
 * small picture. The provider reads state and life time anew on each call and swaps in the
 * unlimited count while the booster is active. The formatter and the icon work on the resulting
 * value, so neither asks about the booster itself.
 */
#include "ui/character/CharacterInfo.h"

#include <vector>

#include "engine/GameObject.h"
#include "util/localization/LocalizedTextExtension.h"
#include "values/Duration.h"

namespace GameView {

CharacterInfoProvider::CharacterInfoProvider(std::shared_ptr<const CharacterState> state,
                                             std::shared_ptr<const GameCore::LifeTime> lifeTime,
                                             di::Optional<IBoosterManager> boosterManager)
    : m_State(std::move(state)),
      m_LifeTime(std::move(lifeTime)),
      m_BoosterManager(std::move(boosterManager)) {}

CharacterInfo CharacterInfoProvider::GetValue() const {
    return {m_State->Name, m_State->Model, m_LifeTime->Age(), GetYearsLeft()};
}

std::uint32_t CharacterInfoProvider::GetYearsLeft() const {
    if (m_BoosterManager && m_BoosterManager->IsActive(ImmortalBooster)) {
        return CharacterInfo::ImmortalYearsLeft;
    }
    return m_LifeTime->YearsLeft();
}

void CharacterInfoFormatterBehaviour::UpdateText(const CharacterInfo& info) {
    // Set before the localization check, so IsImmortalCharacter is up to date even when no text
    // can be made.
    m_IsImmortalCharacter = info.IsImmortal();
    if (!m_Localization) {
        return;
    }
    const std::vector<TextUtils::NamedArg> args{
        {"Name", TextUtils::FormatArg(info.Name)},
        {"Age", TextUtils::FormatArg(ProjectUtils::Duration::Years(info.Age))},
        {"YearsLeft", TextUtils::FormatArg(ProjectUtils::Duration::Years(info.YearsLeft))},
    };
    // An immortal character still gets the normal pattern when the immortal one is empty.
    const LocalizationUtils::LocalizedText& pattern =
        m_IsImmortalCharacter && !m_ImmortalCharacterFormat.IsEmpty() ? m_ImmortalCharacterFormat : m_Format;
    m_OnValueChanged.Invoke(LocalizationUtils::LocalizedTextExtension::Format(
        *m_Localization, pattern, std::span<const TextUtils::NamedArg>(args)));
}

void CharacterIconBehaviour::Start() {
    if (!m_CharacterInfoProvider || !m_Image) {
        return;
    }
    const CharacterIcon icon{m_CharacterInfoProvider->GetValue(), m_Tag};
    // A missing atlas and a missing picture both give an empty name, which disables the image
    // below.
    const std::string sprite = m_Atlas ? m_Atlas->GetSprite(icon) : std::string();
    m_Image->SetSprite(sprite);
    m_Image->SetEnabled(!sprite.empty());
}

}  // namespace GameView
