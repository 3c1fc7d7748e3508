#pragma once

#include <functional>
#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/tween/Tween.h"
#include "util/ui/ObjectLink.h"

namespace engine::widgets {
class Image;
class CanvasGroup;
}  // namespace engine::widgets

namespace GameView {

// What a caller may give an opening dialog to wait for before it replaces the shown one; none
// shows it at once.
using StartInstruction = std::shared_ptr<engine::AsyncOperation>;

struct AnimationSettings {
    // A full show or hide of a panel, a dialog background or a layer.
    static constexpr float DefaultDuration = 0.2f;
};

// Instant or animated visibility of a panel or a background. Show and Hide give what ends with
// their animation, or none when there is nothing to wait for.
class IVisibilityAnimation {
public:
    virtual ~IVisibilityAnimation() = default;
    virtual void SetVisible(bool isVisible) = 0;
    virtual std::shared_ptr<engine::AsyncOperation> Show() = 0;
    virtual std::shared_ptr<engine::AsyncOperation> Hide() = 0;
};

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
