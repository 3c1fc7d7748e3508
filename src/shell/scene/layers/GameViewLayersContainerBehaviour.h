/*
 * Declares a component that tracks a current and a previous layer object, a blocker object and one
 * routine handle. Show and Hide are the public entry points, and each has a private routine of the
 * matching name that is given the previous layer. IsAnimating reads the handle, so it tells
 * whether a change is still playing.
 */
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "shell/scene/layers/IGameViewLayerAnimation.h"

namespace GameView {

// Shows one child object at a time with a fade; while a change plays, a transparent blocker over
// the whole container takes every pointer event.
class GameViewLayersContainerBehaviour final : public engine::Behaviour {
public:
    static constexpr const char* BlockerName = "Blocker";

    // The completion handler is taken by value, so it can outlive the caller's own copy while the
    // change plays.
    void Show(engine::GameObject& layer, std::function<void()> completionHandler);
    void Hide();

    bool PlayHideAnimationOnReplacingLayers() const { return m_PlayHideAnimationOnReplacingLayers; }
    // Only stores the flag; setting it starts no animation.
    void SetPlayHideAnimationOnReplacingLayers(bool value) { m_PlayHideAnimationOnReplacingLayers = value; }

    // Null until a first layer has been taken.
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

}  // namespace GameView
