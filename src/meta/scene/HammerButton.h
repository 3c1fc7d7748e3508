#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace Meta::UI {

// A hammer over a part that can be started: each time it comes up it holds still for a moment
// of its own, so hammers side by side do not swing in step, then swings until it goes.
class HammerButton final : public engine::Behaviour {
public:
    static constexpr float MinStartDelay = 0.3f;
    static constexpr float MaxStartDelay = 2.0f;
    static constexpr float SwingDegrees = 25.0f;
    static constexpr float SwingSeconds = 0.35f;

    // What swings: the hammer's picture.
    engine::RectTransform* Swing = nullptr;

    bool IsSwinging() const { return m_Tween.IsActive(); }
    float StartDelay() const { return m_StartDelay; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopSwing();
    engine::Routine SwingAfterDelay();

    float m_StartDelay = MinStartDelay;
    engine::tween::Tween m_Tween;
};

}  // namespace Meta::UI
