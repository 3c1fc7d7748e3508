#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "shell/scene/layers/IGameViewLayerAnimation.h"

namespace engine::widgets {
class CanvasGroup;
}

namespace GameView {

// Fades a layer through its canvas group: a full change takes FullFadeSeconds.
class GameViewLayerAnimationBehaviour final : public engine::Behaviour, public IGameViewLayerAnimation {
public:
    static constexpr float FullFadeSeconds = 0.2f;

    void SetVisible(bool isVisible) override;
    std::shared_ptr<engine::AsyncOperation> Show() override;
    std::shared_ptr<engine::AsyncOperation> Hide() override;

    // Taken from the own object on wake when left empty.
    engine::widgets::CanvasGroup* m_CanvasGroup = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::AsyncOperation> FadeTo(float alpha);

    engine::tween::Tween m_Animation;
};

}  // namespace GameView
