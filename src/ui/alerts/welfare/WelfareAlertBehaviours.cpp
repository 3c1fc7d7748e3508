/*
 * Pulses an indicator while its alert level is above 0, and supplies the welfare dialog with its
 * message and its offers. The indicator refreshes its alert in UpdateView and changes animation
 * only when the level changes. The message is looked up once, at Start, by exact level, while the
 * offers choose between health and happiness whenever they are enabled. Init has to run before
 * these steps because it hands over the services, which may be absent.
 */
#include "ui/alerts/welfare/WelfareAlertBehaviours.h"

#include <algorithm>

#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "values/Assert.h"

namespace GameView {

// Used when m_Animations is empty: a swing between 1.0 and 1.1 of the resting scale and back in
// 0.5, with the sprite left as it is.
const WelfareAlertAnimationBehaviour::AnimationSettings WelfareAlertAnimationBehaviour::DefaultAnimation{
    1.0f, 1.1f, 0.5f, std::nullopt};

// Picks the alert by m_Type and records the resting look, so m_Type, m_Target and m_Icon must be
// set beforehand. A later change of m_Type has no effect until Init runs again.
void WelfareAlertAnimationBehaviour::Init(di::Optional<WelfareAlertGroup> alertGroup) {
    m_AlertGroup = std::move(alertGroup);
    m_Alert = nullptr;
    if (m_AlertGroup) {
        switch (m_Type) {
            case GameCore::WelfareType::Health:
                m_Alert = m_AlertGroup->Health();
                break;
            case GameCore::WelfareType::Happiness:
                m_Alert = m_AlertGroup->Happiness();
                break;
            case GameCore::WelfareType::LifeTime:
                m_Alert = m_AlertGroup->LifeTime();
                break;
        }
    }
    // Stop puts back this scale and the sprite below, and the pulse multiplies this scale, so both
    // must be read while the object is at rest.
    if (m_Target) {
        m_DefaultScale = m_Target->GetLocalScale();
    }
    if (m_Icon) {
        m_DefaultSprite = m_Icon->GetSprite();
    }
}

// An unchanged level leaves the running pulse alone, so frequent refreshes don't restart it.
// Without an alert the level counts as 0, which ends a pulse.
void WelfareAlertAnimationBehaviour::UpdateView(bool /*animated*/) {
    std::uint32_t level = 0;
    if (m_Alert) {
        m_Alert->Update();
        level = m_Alert->CurrentLevel();
    }
    if (level != m_CurrentAlertLevel) {
        Replace(level);
    }
}

// Entry n - 1 serves level n, and levels past the end share the last entry. With two entries,
// level 1 gives index 0, level 2 gives index 1, and level 3 gives index 1 again. The result may
// refer into m_Animations, so don't change that vector while holding it.
const WelfareAlertAnimationBehaviour::AnimationSettings& WelfareAlertAnimationBehaviour::GetSettings(
    std::uint32_t level) const {
    DebugUtils::Assert::IsTrue(level != 0);
    if (m_Animations.empty()) {
        return DefaultAnimation;
    }
    // Testing level >= 1 first keeps the unsigned level - 1 from wrapping round at 0.
    if (level >= 1 && m_Animations.size() >= level) {
        return m_Animations[level - 1];
    }
    return m_Animations.back();
}

// Stop runs before Apply so that a new level starts from the resting look. A level without an icon
// would otherwise keep the sprite of the level before it.
void WelfareAlertAnimationBehaviour::Replace(std::uint32_t level) {
    m_CurrentAlertLevel = level;
    Stop();
    if (level != 0) {
        Apply(GetSettings(level));
    }
}

void WelfareAlertAnimationBehaviour::Stop() {
    // The tween is killed before the scale is restored, since its setter writes to the same scale.
    m_CurrentAnimation.Kill();
    m_CurrentAnimation = engine::tween::Tween();
    if (m_Target) {
        m_Target->SetLocalScale(m_DefaultScale);
    }
    if (m_Icon) {
        m_Icon->SetSprite(m_DefaultSprite);
    }
}

void WelfareAlertAnimationBehaviour::Apply(const AnimationSettings& settings) {
    if (m_Icon && settings.Icon) {
        m_Icon->SetSprite(*settings.Icon);
    }
    if (!m_Target) {
        return;
    }
    engine::RectTransform* target = m_Target;
    const engine::Vector2 scale = m_DefaultScale;
    // The tween reads its starting value through the getter, so m_Factor has to hold StartScale
    // before the tween is made.
    m_Factor = settings.StartScale;
    target->SetLocalScale(scale * m_Factor);
    auto& manager = engine::tween::TweenManager::For(GetEngine());
    // Yoyo looping plays the tween forward and then back, so one leg takes half of Duration: 0.5
    // gives 0.25 up and 0.25 down. It has no last loop, and ends through Kill or its link to the
    // game object.
    m_CurrentAnimation = manager
                             .To([this] { return m_Factor; },
                                 [this, target, scale](float factor) {
                                     m_Factor = factor;
                                     target->SetLocalScale(scale * factor);
                                 },
                                 settings.EndScale, settings.Duration * 0.5f)
                             .SetEase(engine::tween::Ease::InOutSine)
                             .SetLoops(-1, engine::tween::LoopType::Yoyo)
                             .SetTarget(this)
                             .SetLink(GetGameObject());
}

// Going back to level 0 also resets the remembered level, so the first UpdateView after enabling
// sees a difference and starts the pulse again if the alert still stands.
void WelfareAlertAnimationBehaviour::OnDisable() {
    if (m_CurrentAlertLevel != 0 || m_CurrentAnimation.IsActive()) {
        Replace(0);
    }
}

// The tween's callbacks hold this, so it must not outlive the component. Target and icon are left
// untouched here.
void WelfareAlertAnimationBehaviour::OnDestroy() {
    m_CurrentAnimation.Kill();
}

void WelfareAlertFormatterBehaviour::Init(di::Optional<GameCore::WelfareDynamic> dynamic,
                                          di::Optional<WelfareAlertGroup> welfare,
                                          di::Optional<LocalizationUtils::Localization> localization) {
    m_Dynamic = std::move(dynamic);
    m_Welfare = std::move(welfare);
    m_Localization = std::move(localization);
}

// Reads the level as it stands, without calling Update as the indicator does. A missing group
// counts as level 0.
std::uint32_t WelfareAlertFormatterBehaviour::GetLevel() const {
    if (!m_Welfare) {
        return 0;
    }
    switch (m_Type) {
        case Type::Health:
            return m_Welfare->Health()->CurrentLevel();
        case Type::Happiness:
            return m_Welfare->Happiness()->CurrentLevel();
        case Type::Welfare:
            return m_Welfare->CurrentLevel();
    }
    return 0;
}

// The first message whose Level equals the current one wins. There is no fallback to a nearby
// level, so a level without an entry gives empty text.
std::string WelfareAlertFormatterBehaviour::GetText() const {
    const std::uint32_t level = GetLevel();
    auto it = std::find_if(m_Messages.begin(), m_Messages.end(),
                           [level](const Message& message) { return message.Level == level; });
    if (it == m_Messages.end() || !m_Localization) {
        return std::string();
    }
    const int percents = m_Dynamic ? m_Dynamic->GetCriticalValuePercents() : 0;
    return m_Localization->Format(it->Text, {percents}).value_or(std::string());
}

// Raised once, so listeners must be bound before Start, and later level changes don't reach the
// text.
void WelfareAlertFormatterBehaviour::Start() {
    m_OnTextChanged.Invoke(GetText());
}

void WelfareAlertButtonsBehaviour::Init(di::Optional<LocalizationUtils::Localization> localization,
                                        di::Optional<GameCore::WelfareGroup> welfareGroup,
                                        di::Optional<DialogManager> dialogManager) {
    m_Localization = std::move(localization);
    m_WelfareGroup = std::move(welfareGroup);
    m_DialogManager = std::move(dialogManager);
}

// Without a welfare group this is false, so the offers fall to happiness.
bool WelfareAlertButtonsBehaviour::TargetsHealth() const {
    return m_WelfareGroup && m_WelfareGroup->Health()->Value() < m_WelfareGroup->Happiness()->Value();
}

std::string WelfareAlertButtonsBehaviour::Translate(std::string_view key) const {
    return m_Localization ? m_Localization->Translate(key).value_or(std::string()) : std::string();
}

// The choice is made once per enabling and shared by the video, the endless offer and the
// captions, so that they agree. It isn't revised while the dialog stays open.
void WelfareAlertButtonsBehaviour::OnEnable() {
    const bool health = TargetsHealth();
    if (m_VideoLaunchBehaviour) {
        DialogPresenterBehaviour* presenter = m_PresenterBehaviour;
        m_VideoLaunchBehaviour->SetCompletionHandler([presenter](bool granted) {
            if (granted && presenter) {
                presenter->Close();
            }
        });
    }
    if (m_VideoComponent) {
        m_VideoComponent->SetLocation(health ? Ads::WelfareVideoLocations::Health
                                             : Ads::WelfareVideoLocations::Happiness);
        m_VideoComponent->SetItemName(ItemsDefinition::ItemsNames::Video(
            health ? ItemsDefinition::ItemsCategory::Health : ItemsDefinition::ItemsCategory::Happiness));
    }
    if (m_InfiniteButton) {
        // One listener, however often the dialog is enabled, so a tap opens the offer once.
        std::shared_ptr<DialogManager> manager = m_DialogManager;
        // The view outlives this call because both names are static constants, so the listener can
        // capture it without a copy.
        const std::string_view dialog = health ? EndlessHealthDialog : EndlessHappinessDialog;
        m_InfiniteListener = m_InfiniteButton->OnClick.Subscribe([manager, dialog] {
            if (manager) {
                manager->Open(dialog);
            }
        });
    }
    if (m_MixedButtonBehaviour && m_Localization) {
        const std::string kind = Translate(health ? "GUI/Health" : "GUI/Happiness");
        m_MixedButtonBehaviour->SetText(
            m_Localization->Format("Formats/WelfareAlert", {kind}).value_or(std::string()));
    }
    if (m_InfiniteText) {
        m_InfiniteText->SetText(Translate(health ? "GUI/InfHealth" : "GUI/InfHappiness"));
    }
}

void WelfareAlertButtonsBehaviour::OnDestroy() {
    m_InfiniteListener.Reset();
}

}  // namespace GameView
