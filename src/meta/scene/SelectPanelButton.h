#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"

namespace Meta::UI {

// The grade panel's apply or cancel button, sliding in when shown and out when hidden.
class SelectPanelButton final : public engine::Behaviour {
public:
    static constexpr float MoveSeconds = 0.3f;

    engine::widgets::Button* m_Button = nullptr;
    engine::Vector2 m_StartPosition{};
    engine::Vector2 m_EndPosition{};

    void ShowButton() { MoveTo(m_EndPosition); }
    void HideButton() { MoveTo(m_StartPosition); }

    engine::Event<> OnClick;

protected:
    void Awake() override;

private:
    void MoveTo(engine::Vector2 position);

    engine::tween::Tween m_Move;
};

}  // namespace Meta::UI
