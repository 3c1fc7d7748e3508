#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "frame/objects/Injectable.h"
#include "shell/tutorial/Targets.h"
#include "shell/tutorial/TargetsPool.h"

namespace Tutorial {

// Nudges the hand towards what it points at, along its own pointing direction, for as long as
// it shows.
class TutorialPointerAnimationBehaviour final : public engine::Behaviour {
public:
    engine::RectTransform* Moving = nullptr;
    float SwingDistance = 16.0f;
    float Duration = 0.8f;

    void Restart();
    void Stop();

protected:
    void OnDestroy() override { Stop(); }

private:
    engine::tween::Tween m_Tween;
};

// The pointing hand: it stays on its target's side every frame, since the target may move.
class TutorialPointerBehaviour final : public engine::Behaviour {
public:
    engine::RectTransform* Hand = nullptr;
    TutorialPointerAnimationBehaviour* Animation = nullptr;

    void Point(engine::RectTransform* target, PointerLocation location);
    engine::RectTransform* GetTarget() const;

protected:
    void LateUpdate(float deltaTime) override;

private:
    void Place();

    engine::RectTransform* m_Target = nullptr;
    std::weak_ptr<void> m_TargetLifetime;
    engine::Vector2 m_Pivot{0.5f, 0.5f};
};

// Points its hand at the control of its marker whenever it is shown.
class TutorialPointerSetterBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<TutorialPointerSetterBehaviour> {
public:
    using Inject = di::Deps<TargetsPool>;
    void Init(std::shared_ptr<TargetsPool> pool) { m_Pool = std::move(pool); }

    TutorialPointerBehaviour* PointerBehaviour = nullptr;
    std::string Marker;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<TargetsPool> m_Pool;
};

}  // namespace Tutorial
