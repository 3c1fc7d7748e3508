#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/Sequence.h"

namespace engine {
namespace widgets {
class CanvasGroup;
}  // namespace widgets
}  // namespace engine

namespace GameView {

// The hint's fade: in, a stay, out; the object is inactive whenever no fade plays.
class PopUpHintAnimationBehaviour final : public engine::Behaviour {
public:
    void Show();
    void Hide();
    bool CouldShow() const;
    bool IsAnimating() const { return m_Animation.IsActive(); }

    engine::widgets::CanvasGroup* m_Target = nullptr;
    float m_ShowDuration = 0.2f;
    float m_StayVisibleDuration = 2.5f;
    bool m_DoNotShowUntilFinish = true;

protected:
    void OnDisable() override;

private:
    engine::tween::Sequence m_Animation;
};

}  // namespace GameView
