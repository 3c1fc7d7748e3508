#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "shell/tutorial/IMarkerAnimation.h"

namespace Markers {

// A badge that wobbles now and then to catch the eye.
class MarkerAnimationBehaviour final : public engine::Behaviour, public Tutorial::IMarkerAnimation {
public:
    struct AnimationSettings {
        // Degrees either way.
        float Rotation = 0.0f;
        // Seconds of one swing there and back.
        float Duration = 0.0f;
        int RepeatsCount = 0;
        // Seconds of stillness before each round of swings.
        float RepeatCooldown = 0.0f;
    };
    static constexpr AnimationSettings DefaultAnimation{7.5f, 0.5f, 2, 2.5f};

    bool m_UseCustomAnimation = false;
    AnimationSettings m_CustomAnimation = DefaultAnimation;
    engine::RectTransform* m_Target = nullptr;

    // Nothing while it runs, without a target or while hidden.
    void RunAnimation() override;
    // Also puts the target straight again.
    void StopAnimation() override;
    bool IsRunning() const { return m_Animation.IsActive(); }

protected:
    void OnDisable() override { StopAnimation(); }
    void OnDestroy() override { m_Animation.Kill(); }

private:
    engine::tween::Sequence m_Animation;
};

}  // namespace Markers
