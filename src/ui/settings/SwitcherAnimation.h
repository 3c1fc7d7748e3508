#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"

namespace GameView {

// An on/off switch drawn as a fill that slides between a small width (off) and its track's width.
class SwitcherAnimation final : public engine::Behaviour {
public:
    engine::RectTransform* m_Target = nullptr;
    float m_MinimizedWidth = 0.0f;
    // 0 or less: no slide.
    float m_AnimationDuration = 0.2f;

    void Set(bool isOn);
    void Switch();
    bool IsOn() const { return m_IsOn; }

protected:
    void OnDestroy() override { m_Animation.Kill(); }

private:
    float Width(bool isOn) const;
    void SetWidth(float width);

    bool m_IsOn = false;
    engine::tween::Tween m_Animation;
};

}  // namespace GameView
