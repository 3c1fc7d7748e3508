#pragma once

#include <functional>
#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "shell/dialogs/StartInstruction.h"
#include "shell/dialogs/layer/IVisibilityAnimation.h"
#include "util/ui/ObjectLink.h"

namespace engine::widgets {
class Image;
class CanvasGroup;
}  // namespace engine::widgets

namespace GameView {

// The layer that shows one dialog panel at a time: the shown panel is hidden and removed before
// the next grows in, and the background fades in under it. While it opens or closes a blocker
// over the whole layer takes every pointer.
class PopUpBehaviour : public engine::Behaviour {
public:
    // Disposes of a panel taken off the layer; none destroys it.
    using RemoveHandler = std::function<void(engine::GameObject& panel)>;

    // Both may be absent.
    void SetBackground(engine::widgets::Image* background) { m_Background = background; }
    void SetInputBlocker(engine::GameObject* blocker);

    void Open(engine::GameObject* content, StartInstruction startInstruction, RemoveHandler removeHandler);
    void Close(RemoveHandler removeHandler);

    bool IsOpened() const { return Content() != nullptr; }
    engine::GameObject* Content() const { return m_Content.Get(); }
    bool IsAnimating() const { return m_IsAnimating; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetContent(engine::GameObject* content, RemoveHandler removeHandler);
    engine::Routine OpenSequence(StartInstruction startInstruction);
    engine::Routine CloseSequence();
    engine::Routine HideSequence(IVisibilityAnimation* animation);
    // True when a hide is running that the caller has to wait for.
    bool HideAndRemovePrevContent();
    bool IsHiding() const { return m_HideAnimation.IsRunning(); }
    void RemovePrevContent();
    void Remove(engine::GameObject& panel, const RemoveHandler& handler);
    void ShowBackground(bool isVisible, bool animated);
    void SetAnimating(bool animating);
    void StopAnimation();

    engine::widgets::Image* m_Background = nullptr;
    ProjectUtils::ObjectLink m_InputBlocker;
    ProjectUtils::ObjectLink m_Content;
    ProjectUtils::ObjectLink m_PrevContent;
    engine::RoutineHandle m_HideAnimation;
    engine::RoutineHandle m_Animation;
    RemoveHandler m_RemoveHandler;
    bool m_IsAnimating = false;
};

}  // namespace GameView
