#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareGroup.h"
#include "core/welfare/WelfareType.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/DialogManager.h"
#include "ui/alerts/welfare/WelfareAlert.h"
#include "ui/alerts/welfare/WelfareAlertServices.h"
#include "ui/gameover/GameOverDialogs.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace GameView {

// A main-screen indicator that pulses while its value lies in a warning band, with settings per
// level. It is given the indicators' group, whose bands start earlier than the dialog's.
class WelfareAlertAnimationBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::IUpdateComponent,
                                             public ProjectUtils::Injectable<WelfareAlertAnimationBehaviour> {
public:
    struct AnimationSettings {
        float StartScale = 1.0f;
        float EndScale = 1.1f;
        float Duration = 0.5f;
        // A sprite name, or none.
        std::optional<std::string> Icon;
    };
    static const AnimationSettings DefaultAnimation;

    using Inject = di::Deps<di::Optional<WelfareAlertGroup>>;
    void Init(di::Optional<WelfareAlertGroup> alertGroup);

    GameCore::WelfareType m_Type = GameCore::WelfareType::Health;
    std::vector<AnimationSettings> m_Animations;
    engine::RectTransform* m_Target = nullptr;
    engine::widgets::Image* m_Icon = nullptr;

    void UpdateView(bool animated) override;

    std::uint32_t CurrentAlertLevel() const { return m_CurrentAlertLevel; }
    // The settings of a level above 0.
    const AnimationSettings& GetSettings(std::uint32_t level) const;
    bool IsAnimating() const { return m_CurrentAnimation.IsActive(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Replace(std::uint32_t level);
    void Stop();
    void Apply(const AnimationSettings& settings);

    std::shared_ptr<WelfareAlertGroup> m_AlertGroup;
    std::shared_ptr<IAlert> m_Alert;
    std::uint32_t m_CurrentAlertLevel = 0;
    engine::tween::Tween m_CurrentAnimation;
    float m_Factor = 1.0f;
    std::string m_DefaultSprite;
    engine::Vector2 m_DefaultScale{1.0f, 1.0f};
};

// The welfare dialog's message for the level of health, happiness or both.
class WelfareAlertFormatterBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<WelfareAlertFormatterBehaviour> {
public:
    enum class Type : std::int32_t {
        Health = 0,
        Happiness = 1,
        Welfare = 2,
    };
    struct Message {
        // A localization key whose text takes the critical value in percent.
        std::string Text;
        std::uint32_t Level = 0;
    };

    using Inject = di::Deps<di::Optional<GameCore::WelfareDynamic>, di::Optional<WelfareAlertGroup>,
                            di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<GameCore::WelfareDynamic> dynamic, di::Optional<WelfareAlertGroup> welfare,
              di::Optional<LocalizationUtils::Localization> localization);

    Type m_Type = Type::Welfare;
    std::vector<Message> m_Messages;
    engine::Event<std::string> m_OnTextChanged;

    std::string GetText() const;

protected:
    void Start() override;

private:
    std::uint32_t GetLevel() const;

    std::shared_ptr<const GameCore::WelfareDynamic> m_Dynamic;
    std::shared_ptr<WelfareAlertGroup> m_Welfare;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The welfare dialog's offers for the weaker of health and happiness: a rewarded video, and the
// endless offer of the same kind.
class WelfareAlertButtonsBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<WelfareAlertButtonsBehaviour> {
public:
    static constexpr std::string_view EndlessHealthDialog = "EndlessHealth";
    static constexpr std::string_view EndlessHappinessDialog = "EndlessHappiness";

    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>,
                            di::Optional<GameCore::WelfareGroup>, di::Optional<DialogManager>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<GameCore::WelfareGroup> welfareGroup, di::Optional<DialogManager> dialogManager);

    // The advertising feature's button parts; none while it is not built.
    Ads::IRewardedVideoComponent* m_VideoComponent = nullptr;
    Ads::IRewardedVideoLaunch* m_VideoLaunchBehaviour = nullptr;
    Ads::IRewardedVideoMixedButton* m_MixedButtonBehaviour = nullptr;
    DialogPresenterBehaviour* m_PresenterBehaviour = nullptr;
    engine::widgets::Text* m_InfiniteText = nullptr;
    engine::widgets::Button* m_InfiniteButton = nullptr;

    // Health when it is lower than happiness; ties go to happiness.
    bool TargetsHealth() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::string Translate(std::string_view key) const;

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const GameCore::WelfareGroup> m_WelfareGroup;
    std::shared_ptr<DialogManager> m_DialogManager;
    engine::Subscription m_InfiniteListener;
};

}  // namespace GameView
