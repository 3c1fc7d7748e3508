#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/routine/Routine.h"

namespace ProjectUtils {

// Lets the vertical layout group and the content-size fitter of a target arrange it for three
// frames after enabling, then switches them off, so layout does not run every frame.
class DisableAutolayoutBehaviour : public engine::Behaviour {
public:
    static constexpr int LayoutFrames = 3;

    // Set with the screen.
    engine::GameObject* m_Target = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLayoutEnabled(bool enabled);
    static engine::Routine SwitchOffRoutine(DisableAutolayoutBehaviour* self);
};

}  // namespace ProjectUtils
