#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"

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

}  // namespace ProjectUtils
