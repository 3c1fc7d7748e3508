#pragma once

#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "shell/dialogs/layer/IVisibilityAnimation.h"

namespace engine::widgets {
class Image;
}  // namespace engine::widgets

namespace GameView {

// The dimming image behind a dialog fades between 0 and its opacity; it is switched off when
// hidden so that it stops taking pointers.
class DialogLayerBackgroundAnimationBehaviour : public engine::Behaviour, public IVisibilityAnimation {
public:
    void SetTarget(engine::widgets::Image* target) { m_Target = target; }
    void SetOpacity(float opacity) { m_Opacity = opacity; }
    float GetOpacity() const { return m_Opacity; }

    void SetVisible(bool isVisible) override;
    std::shared_ptr<engine::AsyncOperation> Show() override;
    std::shared_ptr<engine::AsyncOperation> Hide() override;

protected:
    void OnDestroy() override;

private:
    bool Works() const { return m_Target != nullptr && m_Opacity > 0.0f; }
    float Alpha() const;
    void SetAlpha(float alpha);
    std::shared_ptr<engine::AsyncOperation> FadeTo(float target, bool disableAtEnd);

    engine::widgets::Image* m_Target = nullptr;
    float m_Opacity = 0.0f;
    engine::tween::Tween m_Animation;
};

}  // namespace GameView
