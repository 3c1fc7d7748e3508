#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/routine/Routine.h"

namespace ProjectUtils {

// Keeps a panel as tall as its content plus a margin, never below a least height.
class PanelResizerBehaviour : public engine::Behaviour {
public:
    // Set with the screen.
    engine::RectTransform* m_Content = nullptr;
    engine::RectTransform* m_Panel = nullptr;
    float m_DeltaHeight = 0.0f;
    float m_MinHeight = 0.0f;

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    void Resize();

    float m_PrevContentHeight = 0.0f;
};

// Lets the vertical layout group and the content-size fitter of a target arrange it for three
// frames after enabling, then switches them off, so layout does not run every frame.
class DisableAutolayoutBehaviour : public engine::Behaviour {
public:
    static constexpr int LayoutFrames = 3;

    // Set with the screen.
    engine::GameObject* m_Target = nullptr;

protected:
    void OnEnable() override;

private:
    void SetLayoutEnabled(bool enabled);
    static engine::Routine SwitchOffRoutine(DisableAutolayoutBehaviour* self);
};

}  // namespace ProjectUtils
