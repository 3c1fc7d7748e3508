#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/Calendar.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/audio/SoundController.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/views/IUpdateComponent.h"
#include "values/BigNumber.h"
#include "values/RangeDictionary.h"

// A slider that never looks empty: 0 shows the tilt.
class SingleImageSlider final : public engine::Behaviour {
public:
    static constexpr float Duration = 0.3f;

    float m_TiltValue = 0.06f;

    // Not animated: shown at once, a running slide left as it is.
    void SetValue01(float value, bool animate);
    float GetShownValue(float value) const { return (1.0f - value) * m_TiltValue + value; }

protected:
    void Awake() override { m_Slider = GetComponent<engine::widgets::Slider>(); }

private:
    engine::widgets::Slider* m_Slider = nullptr;
    float m_AnimateTo = -1.0f;
    engine::tween::Tween m_Tween;
};

// A background that follows a text's rectangle, with padding.
class TextSizeFitter final : public engine::Behaviour {
public:
    engine::RectTransform* m_TextHolderRectTransform = nullptr;
    engine::RectTransform* m_TargetRectTransform = nullptr;
    engine::Vector2 m_ExtraPadding;

protected:
    void OnEnable() override;

private:
    engine::Routine Follow();
    bool Differs() const;
};

namespace GameView {

// Refreshes update components once per game day.
class DailyUpdatorBehaviour final : public engine::Behaviour,
                                    public ProjectUtils::Injectable<DailyUpdatorBehaviour> {
public:
    enum class Mode : int { Single = 0, All = 1, Recursive = 2 };

    using Inject = di::Deps<di::Optional<GameCore::Calendar>>;
    void Init(di::Optional<GameCore::Calendar> calendar) { m_Calendar = std::move(calendar); }

    Mode m_Mode = Mode::Single;

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    std::shared_ptr<GameCore::Calendar> m_Calendar;
    std::vector<ProjectUtils::IUpdateComponent*> m_UpdateComponents;
    std::optional<GameCore::GameDate> m_CurrentValue;
};

// The coins icon by amount: the name of the greatest amount not above the asked one.
class CoinsRewardIconSpriteAtlas {
public:
    CoinsRewardIconSpriteAtlas(
        std::string path, std::string defaultSpriteName,
        const std::vector<std::pair<ProjectUtils::BigNumber, std::string>>& spriteNames);

    // The sprite path; the amount is above 0.
    std::string GetIconSprite(ProjectUtils::BigNumber amount) const;

    // "Icons/Premium": Coins1 from 0, Coins2 from 10,000, ..., Coins5 from 1,000,000.
    static std::shared_ptr<CoinsRewardIconSpriteAtlas> CreateDefault();

private:
    std::string m_Path;
    ProjectUtils::RangeDictionary<ProjectUtils::BigNumber, std::string> m_SpriteNames;
};

// The "RewardCoins" dialog: the amount in its text and an icon by the amount.
class CoinsRewardDialogBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<CoinsRewardDialogBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<LocalizationUtils::Localization>, di::Optional<CoinsRewardIconSpriteAtlas>,
                 di::Optional<ProjectUtils::UpdateDispatcher>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<CoinsRewardIconSpriteAtlas> atlas,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher);

    engine::widgets::Image* m_Icon = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    LocalizationUtils::LocalizedText m_TextFormat;

    void SetCoinsCount(ProjectUtils::BigNumber coins);

protected:
    // The dialog closes: the screens show the coins it gave.
    void OnDisable() override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<CoinsRewardIconSpriteAtlas> m_Atlas;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    ProjectUtils::BigNumber m_CoinsCount;
};

}  // namespace GameView

struct ButtonExtention {
    static void AddClickCallback(engine::widgets::Button& button, std::function<void()> callback);
};

// The casino's bet sound on its button.
class BetButtonClick final : public engine::Behaviour, public ProjectUtils::Injectable<BetButtonClick> {
public:
    using Inject = di::Deps<di::Optional<Quenby::Audio::SoundController>>;
    void Init(di::Optional<Quenby::Audio::SoundController> sound) { m_Sound = std::move(sound); }

protected:
    void Start() override;

private:
    std::shared_ptr<Quenby::Audio::SoundController> m_Sound;
};
