/*
 * Pulses a target and swaps an icon while a welfare alert is above level 0. Init picks the alert
 * and records the resting scale and sprite; UpdateView then polls the alert and calls Replace when
 * the level differs from the one on display. Replace always restores the resting look before
 * applying new settings, so effects never build up on each other. Disabling returns the view to
 * level 0.
 */
#include "ui/alerts/welfare/WelfareAlertAnimationBehaviour.h"

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "values/Assert.h"

namespace GameView {

const WelfareAlertAnimationBehaviour::AnimationSettings WelfareAlertAnimationBehaviour::DefaultAnimation{
    1.0f, 1.1f, 0.5f, std::nullopt};

void WelfareAlertAnimationBehaviour::Init(di::Optional<WelfareAlertGroup> alertGroup) {
    m_AlertGroup = std::move(alertGroup);
    // Cleared first, so a repeated Init without a group does not keep the earlier alert.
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
    // Stop puts these recorded values back, so they must be read while the target and icon are in
    // their resting state.
    if (m_Target) {
        m_DefaultScale = m_Target->GetLocalScale();
    }
    if (m_Icon) {
        m_DefaultSprite = m_Icon->GetSprite();
    }
}

void WelfareAlertAnimationBehaviour::UpdateView(bool /*animated*/) {
    std::uint32_t level = 0;
    if (m_Alert) {
        // The result is ignored because it reports only rises; comparing levels below also catches
        // a fall, which must calm or end the pulse.
        m_Alert->Update();
        level = m_Alert->CurrentLevel();
    }
    if (level != m_CurrentAlertLevel) {
        Replace(level);
    }
}

const WelfareAlertAnimationBehaviour::AnimationSettings& WelfareAlertAnimationBehaviour::GetSettings(
    std::uint32_t level) const {
    DebugUtils::Assert::IsTrue(level != 0);
    if (m_Animations.empty()) {
        return DefaultAnimation;
    }
    // Levels count from 1 and the list from 0. With three entries, level 2 takes the second, and
    // level 5 falls through to the last.
    if (level >= 1 && m_Animations.size() >= level) {
        return m_Animations[level - 1];
    }
    return m_Animations.back();
}

void WelfareAlertAnimationBehaviour::Replace(std::uint32_t level) {
    m_CurrentAlertLevel = level;
    // Has to come before Apply: it ends the old tween, which would otherwise go on writing the
    // scale, and brings back the default sprite for settings that carry no icon.
    Stop();
    if (level != 0) {
        Apply(GetSettings(level));
    }
}

void WelfareAlertAnimationBehaviour::Stop() {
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
    // Done ahead of the target check, so an indicator with an icon but no target still changes its
    // sprite.
    if (m_Icon && settings.Icon) {
        m_Icon->SetSprite(*settings.Icon);
    }
    if (!m_Target) {
        return;
    }
    engine::RectTransform* target = m_Target;
    // The factor multiplies the resting scale, not the current one, so a target resting at 2
    // pulses between 2 and 2.2 with the default settings.
    const engine::Vector2 scale = m_DefaultScale;
    m_Factor = settings.StartScale;
    target->SetLocalScale(scale * m_Factor);
    auto& manager = engine::tween::TweenManager::For(GetEngine());
    // One leg takes half the duration and the yoyo loop plays it back, so 0.5 seconds covers a
    // full swell and return. The loop count of -1 repeats it until it is killed.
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

// Resetting the shown level to 0 makes the next UpdateView see a difference and restart the pulse
// if the alert still stands.
void WelfareAlertAnimationBehaviour::OnDisable() {
    if (m_CurrentAlertLevel != 0 || m_CurrentAnimation.IsActive()) {
        Replace(0);
    }
}

void WelfareAlertAnimationBehaviour::OnDestroy() {
    // The setter captures this object, so the tween must not outlive it. The target and icon are
    // left untouched here.
    m_CurrentAnimation.Kill();
}

// The type, target and icon set here are what Init reads, so Init has to run after them to pick
// the right alert and resting look. An object without an image only pulses.
WelfareAlertAnimationBehaviour* AddWelfareAlertIndicator(engine::GameObject& object,
                                                         GameCore::WelfareType type) {
    auto* indicator = object.AddComponent<WelfareAlertAnimationBehaviour>();
    indicator->m_Type = type;
    indicator->m_Target = &object.GetRectTransform();
    indicator->m_Icon = object.GetComponent<engine::widgets::Image>();
    // Faster and wider as the band gets worse.
    indicator->m_Animations = {{1.0f, 1.08f, 1.0f, std::nullopt},
                               {1.0f, 1.14f, 0.7f, std::nullopt},
                               {1.0f, 1.2f, 0.5f, std::nullopt}};
    object.AddComponent<ScreenUpdaterBehaviour>();
    return indicator;
}

}  // namespace GameView
