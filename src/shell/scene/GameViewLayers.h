#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tween.h"
#include "shell/scene/GameLayers.h"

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

// Shows one child object at a time with a fade; while a change plays, a transparent blocker over
// the whole container takes every pointer event.
class GameViewLayersContainerBehaviour final : public engine::Behaviour {
public:
    static constexpr const char* BlockerName = "Blocker";

    void Show(engine::GameObject& layer, std::function<void()> completionHandler);
    void Hide();

    bool PlayHideAnimationOnReplacingLayers() const { return m_PlayHideAnimationOnReplacingLayers; }
    void SetPlayHideAnimationOnReplacingLayers(bool value) { m_PlayHideAnimationOnReplacingLayers = value; }

    engine::GameObject* GetCurrentLayer() const { return m_CurrentLayer; }
    engine::GameObject* GetInteractionBlocker() const { return m_InteractionBlocker; }
    bool IsAnimating() const { return m_Animation.IsRunning(); }

protected:
    void Awake() override;

private:
    static IGameViewLayerAnimation* Prepare(engine::GameObject& layer);
    void Settle();
    engine::Routine ShowSequence(engine::GameObject* layer, engine::GameObject* previous,
                                 std::function<void()> completionHandler);
    engine::Routine HideSequence(engine::GameObject* previous);
    void SetBlocked(bool blocked);

    engine::GameObject* m_InteractionBlocker = nullptr;
    engine::RoutineHandle m_Animation;
    engine::GameObject* m_CurrentLayer = nullptr;
    engine::GameObject* m_PrevLayer = nullptr;
    bool m_PlayHideAnimationOnReplacingLayers = false;
};

// On the game scene's root: the main view, and the container the layers open in over it.
class GameViewLayersManagerBehaviour final : public engine::Behaviour {
public:
    void OpenLayer(engine::GameObject& layer);
    void OnOpen();
    void CloseLayer();
    void WillClose();

    GameViewLayersContainerBehaviour* GetContainer() const { return m_ContainerBehaviour; }

    engine::GameObject* m_MainLayer = nullptr;
    engine::GameObject* m_LayersContainer = nullptr;
    engine::EventListeners<>& OnOpenLayer() { return m_OnOpenLayer; }
    engine::EventListeners<>& OnCloseLayer() { return m_OnCloseLayer; }

protected:
    void Awake() override;

private:
    GameViewLayersContainerBehaviour* m_ContainerBehaviour = nullptr;
    engine::Event<> m_OnOpenLayer;
    engine::Event<> m_OnCloseLayer;
};

}  // namespace GameView
