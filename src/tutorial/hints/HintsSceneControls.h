#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "frame/objects/Injectable.h"
#include "tutorial/hints/HintsLaunchManager.h"

namespace Tutorial {

// Starts one hint on demand from a control of a screen, whatever the scheduler waits for. No
// screen carries one today.
class HintsSequenceLaunchBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<HintsSequenceLaunchBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IHintsSequenceLauncher>>;
    void Init(di::Optional<IHintsSequenceLauncher> launcher) { m_Launcher = std::move(launcher); }

    // Set with the screen.
    std::string Hint;

    void Launch() { Launch(Hint); }
    void Launch(const std::string& hint);

private:
    std::shared_ptr<IHintsSequenceLauncher> m_Launcher;
};

// Bobs its target up and back, rests, and again, for as long as it runs. No screen runs it today.
class HintsAttentionAnimationBehaviour final : public engine::Behaviour {
public:
    engine::RectTransform* Target = nullptr;
    float Duration = 0.3f;
    float OffsetY = 12.0f;
    float Cooldown = 1.0f;

    void Run();
    void Stop();
    bool IsRunning() const { return m_Animation.IsActive(); }

protected:
    void OnEnable() override { ResetTarget(); }
    void OnDisable() override { Stop(); }

private:
    void ResetTarget();

    engine::tween::Tween m_Animation;
};

}  // namespace Tutorial
