/*
 * Describes who the character is and carries that description to the screens.
 * CharacterInfoProvider builds a CharacterInfo from state, life time and boosters; one behaviour
 * offers it as a value, another formats it as text, and a third shows the matching icon.
 * Immortality travels inside the value as a reserved YearsLeft, so no separate flag has to be
 * passed along. A behaviour whose provider is missing gives a default value or leaves its image
 * alone.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/CharacterState.h"
#include "core/speedup/IBoosterManager.h"
#include "core/welfare/LifeTime.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Event.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/views/ValueProviderBehaviour.h"

namespace GameView {

// Who the character is, for the screens.
struct CharacterInfo {
    // The largest 32-bit value, 4294967295, is reserved as a mark and is not a real count of
    // years.
    static constexpr std::uint32_t ImmortalYearsLeft = 0xFFFFFFFFu;

    std::string Name;
    std::string Model;
    std::uint32_t Age = 0;
    std::uint32_t YearsLeft = 0;

    bool IsImmortal() const { return YearsLeft == ImmortalYearsLeft; }
    // Compares all four fields, so a change in any one, such as Age from 30 to 31, makes two
    // values unequal.
    friend bool operator==(const CharacterInfo&, const CharacterInfo&) = default;
};

class CharacterInfoProvider {
public:
    static constexpr std::string_view ImmortalBooster = "Immortal";

    using Inject = di::Deps<CharacterState, GameCore::LifeTime, di::Optional<IBoosterManager>>;
    // State and life time are required, as they are used without a check; a null booster manager
    // just means the years come from the life time.
    CharacterInfoProvider(std::shared_ptr<const CharacterState> state,
                          std::shared_ptr<const GameCore::LifeTime> lifeTime,
                          di::Optional<IBoosterManager> boosterManager);

    CharacterInfo GetValue() const;
    // The unlimited count while the booster "Immortal" runs.
    std::uint32_t GetYearsLeft() const;

private:
    std::shared_ptr<const CharacterState> m_State;
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    std::shared_ptr<IBoosterManager> m_BoosterManager;
};

class CharacterInfoProviderBehaviour final : public ProjectUtils::ValueProviderBehaviour<CharacterInfo>,
                                             public ProjectUtils::Injectable<CharacterInfoProviderBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<CharacterInfoProvider>, di::Optional<ProjectUtils::IUpdateDispatcher>>;
    // Unsubscribing here, and not in a base destructor, happens while m_Dispatcher and the
    // Dispatcher override still exist; a base destructor could use neither.
    ~CharacterInfoProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<CharacterInfoProvider> provider,
              di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher) {
        m_InfoProvider = std::move(provider);
        m_Dispatcher = std::move(dispatcher);
    }

    // Without a provider the default has empty texts and zero years, which IsImmortal reads as
    // false since 0 is not the mark.
    CharacterInfo GetValue() override {
        return m_InfoProvider ? m_InfoProvider->GetValue() : CharacterInfo{};
    }

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<CharacterInfoProvider> m_InfoProvider;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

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
    // Receives the finished text on each UpdateText, but nothing while the localization is
    // missing.
    engine::Event<std::string> m_OnValueChanged;

    void UpdateText(const CharacterInfo& info);
    // Reflects the last UpdateText; false before the first one.
    bool IsImmortalCharacter() const { return m_IsImmortalCharacter; }

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    bool m_IsImmortalCharacter = false;
};

struct CharacterIcon {
    CharacterInfo Info;
    std::string Tag;
};

// The sprite of a character icon: resources path + "/" + model + tag; none when the built-in
// sprites (when given) lack it.
class CharacterIconAtlas {
public:
    static constexpr std::string_view ResourcesPath = "CharacterIcons";

    explicit CharacterIconAtlas(std::string resourcesPath = std::string(ResourcesPath),
                                std::shared_ptr<const engine::Sprites> sprites = nullptr)
        : m_ResourcesPath(std::move(resourcesPath)), m_Sprites(std::move(sprites)) {}

    static std::string GetSpriteLastPathComponent(const CharacterIcon& icon) {
        return icon.Info.Model + icon.Tag;
    }
    // With the default path, model "M" and tag "Small" give "CharacterIcons/MSmall". Given no
    // sprite table, that path comes back without a lookup.
    std::string GetSprite(const CharacterIcon& icon) const {
        std::string path = m_ResourcesPath + "/" + GetSpriteLastPathComponent(icon);
        return m_Sprites && !m_Sprites->Find(path) ? std::string() : path;
    }

private:
    std::string m_ResourcesPath;
    std::shared_ptr<const engine::Sprites> m_Sprites;
};

// A small picture of the character's model, set once at start.
class CharacterIconBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<CharacterIconBehaviour> {
public:
    using Inject = di::Deps<di::Optional<CharacterInfoProvider>, di::Optional<CharacterIconAtlas>>;
    void Init(di::Optional<CharacterInfoProvider> provider, di::Optional<CharacterIconAtlas> atlas) {
        m_CharacterInfoProvider = std::move(provider);
        m_Atlas = std::move(atlas);
    }

    std::string m_Tag;
    // Null is allowed: Start then returns before asking for the character's info.
    engine::widgets::Image* m_Image = nullptr;

protected:
    void Start() override;

private:
    std::shared_ptr<CharacterInfoProvider> m_CharacterInfoProvider;
    std::shared_ptr<CharacterIconAtlas> m_Atlas;
};

}  // namespace GameView
