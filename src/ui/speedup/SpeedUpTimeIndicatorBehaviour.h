#pragma once

#include <functional>

#include "core/speedup/GameSpeed.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"

namespace GameView {

// One speed button of the panel: its look says whether that speed may be chosen now.
class SpeedUpTimeIndicatorBehaviour final : public engine::Behaviour {
public:
    struct State {
        float m_Scale = 1.0f;
        engine::Rgba m_Color;
    };

    GameSpeed m_Speed = GameSpeed::Normal;
    engine::widgets::Graphic* m_Target = nullptr;
    State m_NormalState;
    State m_ActiveState;
    engine::widgets::Button* m_Button = nullptr;
    std::function<void(GameSpeed)> m_Action;

    void SetActive(bool active);
    void SetInteractable(bool interactable);
    void Activate();

protected:
    void Awake() override;

private:
    engine::Subscription m_Clicked;
};

}  // namespace GameView
