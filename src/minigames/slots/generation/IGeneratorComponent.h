#pragma once

#include "minigames/slots/model/SpinController.h"

namespace SlotsIntegration {

// A generator that takes part in the root generator's choice of who makes a spin.
class IGeneratorComponent : public SlotsView::SpinController::IGenerator {
public:
    virtual bool IsForced() const = 0;
    virtual float GetWeight() const = 0;
    // After every spin, whoever made it; true for the one that did.
    virtual void NextStep(bool wasGenerated) = 0;
};

}  // namespace SlotsIntegration
