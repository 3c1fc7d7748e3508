/*
 * Runs the goals hint: the marker's own animation plays while a hint step points at it, and stops
 * when that step ends. Only a tap marks the hint as fully performed.
 */
#include "tutorial/hints/GoalsHint.h"

#include <utility>

#include "engine/GameObject.h"
#include "values/Assert.h"

namespace Tutorial {

GoalsHintLaunchInfo::GoalsHintLaunchInfo(std::shared_ptr<const GameCore::Guard> guard)
    : m_Guard(std::move(guard)) {
    DebugUtils::Assert::IsNotNull(m_Guard);
}

GoalsHintsSequence::GoalsHintsSequence(std::shared_ptr<TargetsPool> targetsPool)
    : HintsSequenceBase(std::move(targetsPool)) {}

void GoalsHintsSequence::RunAnimation() {
    const std::optional<Pointer> target = GetTargetsPool().GetPointer(Marker);
    if (!target || !target->Target || target->Target->GetGameObject().IsDestroyed()) {
        return;
    }
    engine::GameObject& object = target->Target->GetGameObject();
    // The animation may sit on the target itself or on a child, where inactive ones count too.
    auto* animation = object.GetComponent<IMarkerAnimation>();
    if (!animation) {
        animation = object.GetComponentInChildren<IMarkerAnimation>(true);
    }
    if (animation) {
        m_Animation = animation;
        m_AnimationLifetime = object.GetLifetime();
        m_Animation->RunAnimation();
    }
}

// The raw pointer is called only while its object's lifetime holds, and cleared either way, so a
// second call does nothing.
void GoalsHintsSequence::StopAnimation() {
    if (m_Animation && !m_AnimationLifetime.expired()) {
        m_Animation->StopAnimation();
    }
    m_Animation = nullptr;
}

engine::Routine GoalsHintsSequence::GetSteps() {
    RunAnimation();
    co_yield PerformStep(std::string(Marker), true, 0.0f);
    if (IsTriggerFired()) {
        SetFullyPerformed();
    }
    StopAnimation();
}

}  // namespace Tutorial
