#pragma once

#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "shell/dialogs/layer/IVisibilityAnimation.h"

namespace GameView {

// A panel grows and fades in, and shrinks and fades out: one state in 0..1 is its canvas group's
// opacity and its scale. The panel takes no pointer input while it moves.
class DialogPanelAnimationBehaviour : public engine::Behaviour, public IVisibilityAnimation {
public:
    void SetVisible(bool isVisible) override;
    std::shared_ptr<engine::AsyncOperation> Show() override;
    std::shared_ptr<engine::AsyncOperation> Hide() override;

    float State() const;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::AsyncOperation> AnimateTo(float target);
    void SetState(float state);
    void SetTakesInput(bool takesInput);

    engine::tween::Tween m_Animation;
};

}  // namespace GameView
