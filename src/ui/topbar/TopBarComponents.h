/*
 * Declares the top bar's counters, bars and immortal switch. The engine-driven components own
 * their animation helpers through unique_ptr and create them in Start, so the public pointers to
 * labels and bars have to be filled in before that. Callers then use Set with a flag for animating
 * or snapping, while Update and OnDisable keep the helpers running or stop them. Injected services
 * are held by shared_ptr and may be null.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/speedup/IBoosterManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/topbar/LabelAnimation.h"
#include "util/text/IFormatContext.h"
#include "util/views/IUpdateComponent.h"
#include "values/BigNumber.h"

namespace GameTopBar {

// The coins counter: counts to a new amount over one second instead of jumping.
class AnimatedBalanceLabelComponent final : public engine::Behaviour,
                                            public ProjectUtils::Injectable<AnimatedBalanceLabelComponent> {
public:
    // In seconds, whatever the size of the change; Set divides the difference by it to get the
    // speed.
    static constexpr float AnimationDuration = 1.0f;
    static constexpr float LabelUpdatePeriod = 0.15f;

    using Inject = di::Deps<di::Optional<TextUtils::IFormatContext>>;
    // A missing context is tolerated: FormatBalance then returns an empty text.
    void Init(di::Optional<TextUtils::IFormatContext> formatContext) {
        m_FormatContext = std::move(formatContext);
    }

    void Set(ProjectUtils::BigNumber value, bool animated);
    std::string FormatBalance(const ProjectUtils::BigNumber& value) const;

    engine::widgets::Text* m_label = nullptr;

    // The amount reached by the count so far, which differs from the target until the count ends.
    // The text may lag behind it by up to a label step.
    ProjectUtils::BigNumber GetVisibleValue() const { return m_visibleValue; }
    const LabelAnimation<ProjectUtils::BigNumber>* GetAnimation() const { return m_animation.get(); }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    ProjectUtils::BigNumber m_currentValue;
    ProjectUtils::BigNumber m_visibleValue;
    // Signed amount per second, negative when the balance falls; Update multiplies it by the frame
    // time.
    ProjectUtils::BigNumber m_valueChangeVelocity;
    std::unique_ptr<LabelAnimation<ProjectUtils::BigNumber>> m_animation;
    std::shared_ptr<TextUtils::IFormatContext> m_FormatContext;
};

// A whole-number counter (the stars): a change by n counts for n tenths of a second, at most one.
class AnimatedValueLabelComponent final : public engine::Behaviour {
public:
    static constexpr float LabelUpdatePeriod = 0.15f;

    // Animates only when the visible value is at least one away from the new one; otherwise it
    // snaps even if animated is true.
    void Set(std::uint32_t value, bool animated);
    static std::string Format(const double& value);

    engine::widgets::Text* m_label = nullptr;

    double GetVisibleValue() const { return m_visibleValue; }
    const LabelAnimation<double>* GetAnimation() const { return m_animation.get(); }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    // The target. The visible value is a double because it passes through fractions on the way
    // there.
    std::uint32_t m_currentValue = 0;
    double m_visibleValue = 0.0;
    double m_valueChangeVelocity = 0.0;
    std::unique_ptr<LabelAnimation<double>> m_animation;
};

// Two bars over one track: the one that leads moves first and the other trails it by half the
// leader's time, so a loss shows the front shrinking and a gain the back growing.
class ProgressBarAnimation {
public:
    ProgressBarAnimation(engine::RectTransform* frontBar, engine::RectTransform* backBar, float maxDuration);
    // Stops the sequence, whose setters hold raw pointers to the bars.
    ~ProgressBarAnimation() { Reset(); }

    void Set(float fraction);
    // Replaces any run in progress and starts from the widths the bars have at that moment.
    void Animate(float fraction);
    // The trailing bar's share of the track.
    float Get() const;
    void Reset();

    float TargetWidth(float fraction) const;
    // The width of the front bar's parent, or zero when it has none. It is read afresh on each
    // call, so a resized track is picked up.
    float TrackWidth() const;
    static float Width(const engine::RectTransform& bar);
    static void SetWidth(engine::RectTransform& bar, float width);
    engine::RectTransform* Leading() const { return m_leadingBar; }
    engine::RectTransform* Lagging() const { return m_laggingBar; }
    // Half the maximum for no movement, rising to the full maximum for the whole track.
    float BarDuration(float from, float to) const;

private:
    float m_maxDuration;
    engine::RectTransform* m_frontBar;
    engine::RectTransform* m_backBar;
    // These two point at the same bars as the pair above, in the order chosen by the latest
    // Animate.
    engine::RectTransform* m_leadingBar;
    engine::RectTransform* m_laggingBar;
    engine::tween::Sequence m_tween;
};

// A bar with an optional percentage that counts along with the trailing bar.
class ProgressBarComponent final : public engine::Behaviour {
public:
    static constexpr float MaxAnimationDuration = 1.0f;
    static constexpr float LabelUpdatePeriod = 0.15f;

    // Takes a fraction, not a percentage, and clamps it to the range from 0 to 1.
    void Set(float value, bool animated);
    static std::string FormatPercents(const double& value);

    engine::RectTransform* m_frontBar = nullptr;
    engine::RectTransform* m_backBar = nullptr;
    engine::widgets::Text* m_label = nullptr;

    float GetValue() const { return m_currentValue; }
    const ProgressBarAnimation* GetBarAnimation() const { return m_barAnimation.get(); }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    float m_currentValue = 1.0f;
    float m_prevValue = 1.0f;
    // Stays null if either bar is missing, in which case Update does nothing.
    std::unique_ptr<ProgressBarAnimation> m_barAnimation;
    std::unique_ptr<LabelAnimation<double>> m_labelAnimation;
};

// Swaps a bar's look while the character cannot die.
class ProgressBarImmortalBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::IUpdateComponent,
                                           public ProjectUtils::Injectable<ProgressBarImmortalBehaviour> {
public:
    static constexpr std::string_view ImmortalBooster = "Immortal";

    using Inject = di::Deps<di::Optional<GameView::IBoosterManager>>;
    void Init(di::Optional<GameView::IBoosterManager> boosters) { m_BoosterManager = std::move(boosters); }

    // The flag is ignored: the switch is immediate either way.
    void UpdateView(bool animated) override;

    engine::GameObject* m_EnableObject = nullptr;
    engine::GameObject* m_DisableObject = nullptr;

private:
    std::shared_ptr<GameView::IBoosterManager> m_BoosterManager;
};

}  // namespace GameTopBar
