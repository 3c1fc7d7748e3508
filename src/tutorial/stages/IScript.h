#pragma once

#include "engine/routine/Routine.h"

namespace Tutorial {

class TutorialLayer;

// What a stage does: its own start condition and its steps on the overlay.
class IScript {
public:
    virtual ~IScript() = default;
    // Asked at every location report, for each stage that accepts it, until one is chosen.
    virtual bool IsReady() = 0;
    virtual engine::Routine GetSteps(TutorialLayer& layer) = 0;
};

}  // namespace Tutorial
