#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "util/ui/ObjectLink.h"

namespace RewardSystem {

// The component a flight's template carries: it places the template's start point on the source
// and its finish point on the target, every frame while it plays so that flights follow moving
// screens, and reports each landed icon and then the end.
class RewardAnimationBehaviour : public engine::Behaviour {
public:
    using Completion = std::function<void(bool isFinished, engine::GameObject& object)>;

    engine::RectTransform* m_StartPoint = nullptr;
    engine::RectTransform* m_FinishPoint = nullptr;

    void Play(engine::RectTransform* source, engine::RectTransform* target, float intensity,
              Completion completion);
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    virtual bool HasAnimation() const = 0;
    // The kind's tween; step(true) once after the last icon.
    virtual void Play(engine::RectTransform& target, float intensity,
                      std::function<void(bool isLast)> step) = 0;

    void Update(float) override;
    // For kinds that tell the landing and the end apart: false when the item reaches its target,
    // true when the flight is over (nothing more is told after it).
    void Report(bool isFullyCompleted);

private:
    void PlacePoints();
    void OnStep(bool isLast);

    Completion m_CompletionHandler;
    ProjectUtils::ObjectLink m_Source;
    ProjectUtils::ObjectLink m_Target;
    float m_Intensity = 0.0f;
    bool m_IsPlaying = false;
};

}  // namespace RewardSystem
