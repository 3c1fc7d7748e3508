#pragma once

#include <vector>

#include "boosters/model/TimerStatus.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace GameBoosters {

// Shows the objects of one booster status and hides the others.
class GameBoosterStatusBehaviour final : public engine::Behaviour {
public:
    struct Target {
        TimerStatus Status = TimerStatus::Idle;
        engine::GameObject* Object = nullptr;
    };

    std::vector<Target> Targets;

    void UpdateStatus(TimerStatus status);
};

}  // namespace GameBoosters
