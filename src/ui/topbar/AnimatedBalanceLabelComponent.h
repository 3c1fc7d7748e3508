/*
 * Declares a label counter that keeps the target and the visible amount apart and brings the
 * second to the first frame by frame. m_label must be set before Start, since otherwise no
 * animation is created and Update does nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/topbar/LabelAnimation.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "values/BigNumber.h"

namespace GameTopBar {

// The coins counter: counts to a new amount over one second instead of jumping.
class AnimatedBalanceLabelComponent final : public engine::Behaviour,
                                            public ProjectUtils::Injectable<AnimatedBalanceLabelComponent> {
public:
    static constexpr float AnimationDuration = 1.0f;
    static constexpr float LabelUpdatePeriod = 0.15f;

    using Inject = di::Deps<di::Optional<TextUtils::IFormatContext>>;
    void Init(di::Optional<TextUtils::IFormatContext> formatContext) {
        m_FormatContext = std::move(formatContext);
    }

    void Set(ProjectUtils::BigNumber value, bool animated);
    // Rounds the value first, and returns an empty string without a format context.
    std::string FormatBalance(const ProjectUtils::BigNumber& value) const;

    engine::widgets::Text* m_label = nullptr;

    // Lags behind the amount last set while the counter is running.
    ProjectUtils::BigNumber GetVisibleValue() const { return m_visibleValue; }
    // Null before Start, and afterwards too if there is no label.
    const LabelAnimation<ProjectUtils::BigNumber>* GetAnimation() const { return m_animation.get(); }

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    ProjectUtils::BigNumber m_currentValue;
    ProjectUtils::BigNumber m_visibleValue;
    // Change per second, negative when counting down.
    ProjectUtils::BigNumber m_valueChangeVelocity;
    std::unique_ptr<LabelAnimation<ProjectUtils::BigNumber>> m_animation;
    std::shared_ptr<TextUtils::IFormatContext> m_FormatContext;
};

}  // namespace GameTopBar
