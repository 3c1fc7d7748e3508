#pragma once

#include "core/guards/Guard.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/guards/views/GuardViewBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace GameView {

// Shows one of two objects: the available or the locked state.
class GuardStateBehaviour final : public GuardViewBase, public ProjectUtils::Injectable<GuardStateBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    using Inject = di::Deps<di::Optional<GameCore::Guard>>;
    void Init(di::Optional<GameCore::Guard> guard) { m_Guard = std::move(guard); }
    void UpdateView(bool animated) override;

    engine::GameObject* m_AvailableState = nullptr;
    engine::GameObject* m_LockedState = nullptr;
};

}  // namespace GameView
