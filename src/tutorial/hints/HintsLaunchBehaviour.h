#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/routine/RoutineHandle.h"
#include "tutorial/hints/HintsLaunchManager.h"

namespace Tutorial {

// The hints' clock on the game screen: each time it is shown it starts the waits over, then ticks
// the manager once a second with exactly one second.
class HintsLaunchBehaviour final : public engine::Behaviour {
public:
    static constexpr float TickSeconds = 1.0f;

    void SetManager(std::shared_ptr<HintsLaunchManager> manager);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    engine::Routine Ticks();

    std::shared_ptr<HintsLaunchManager> m_Manager;
    engine::RoutineHandle m_Ticks;
};

}  // namespace Tutorial
