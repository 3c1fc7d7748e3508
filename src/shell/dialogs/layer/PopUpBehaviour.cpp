/*
 * Runs the change from one dialog panel to the next as routines. Opening moves the shown panel to
 * a previous slot, waits for the start instruction if there is one, hides and removes the previous
 * panel and then shows the new one; closing does the same with no new panel. The hide has a
 * routine of its own, so a newer Open or Close can replace the main sequence without cutting the
 * hide short, and then waits for that same hide. The remove handler stays with the previous panel
 * until it is taken off.
 */
#include "shell/dialogs/layer/PopUpBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace GameView {

namespace {

// Null for a missing object as well as for one without an animation; callers then switch it at
// once.
IVisibilityAnimation* AnimationOf(engine::GameObject* object) {
    return object ? object->GetComponent<IVisibilityAnimation>() : nullptr;
}

}  // namespace

void PopUpBehaviour::SetInputBlocker(engine::GameObject* blocker) {
    m_InputBlocker = ProjectUtils::ObjectLink(blocker);
    if (blocker) {
        // A blocker handed over in the middle of a change is switched on right away.
        blocker->SetActive(m_IsAnimating);
    }
}

void PopUpBehaviour::SetAnimating(bool animating) {
    m_IsAnimating = animating;
    if (engine::GameObject* blocker = m_InputBlocker.Get()) {
        blocker->SetActive(animating);
        if (animating) {
            // Panels are parented to the layer after the blocker was made, so it has to move
            // behind them in the sibling order to lie on top.
            blocker->SetAsLastSibling();
        }
    }
}

// Stops only the open or close sequence. A running hide goes on, because it still has to remove
// the previous panel.
void PopUpBehaviour::StopAnimation() {
    if (m_Animation.IsRunning()) {
        StopRoutine(m_Animation);
    }
    m_Animation = {};
}

void PopUpBehaviour::Open(engine::GameObject* content, StartInstruction startInstruction,
                          RemoveHandler removeHandler) {
    StopAnimation();
    SetContent(content, std::move(removeHandler));
    m_Animation = StartRoutine(OpenSequence(std::move(startInstruction)));
}

void PopUpBehaviour::Close(RemoveHandler removeHandler) {
    if (!Content()) {
        return;
    }
    StopAnimation();
    SetContent(nullptr, std::move(removeHandler));
    m_Animation = StartRoutine(CloseSequence());
}

// The handler is for the panel that leaves, not for the one that comes. Say A is shown and B
// opens: A becomes the previous panel and keeps B's handler argument. If C opens while A is still
// hiding, B is removed at once with C's handler, and A keeps its own.
void PopUpBehaviour::SetContent(engine::GameObject* content, RemoveHandler removeHandler) {
    if (!m_PrevContent.Get()) {
        m_RemoveHandler = std::move(removeHandler);
        m_PrevContent = m_Content;
    } else if (engine::GameObject* current = Content()) {
        // Opened but never shown while an earlier panel is still being hidden.
        Remove(*current, removeHandler);
    }
    m_Content = ProjectUtils::ObjectLink(content);
    if (content) {
        content->SetParent(&GetGameObject(), false);
    }
}

engine::Routine PopUpBehaviour::OpenSequence(StartInstruction startInstruction) {
    SetAnimating(true);
    IVisibilityAnimation* animation = AnimationOf(Content());
    // Set to hidden first, so that the later Show starts from nothing.
    if (animation) {
        animation->SetVisible(false);
    }
    if (startInstruction) {
        if (engine::GameObject* content = Content()) {
            // Kept inactive through the wait; it is activated below, once the previous panel is
            // gone.
            content->SetActive(false);
        }
        co_yield startInstruction;
    }
    if (HideAndRemovePrevContent()) {
        if (engine::GameObject* content = Content()) {
            content->SetActive(false);
        }
        co_yield engine::WaitWhile{[this] { return IsHiding(); }};
    }
    ShowBackground(true, true);
    // Read again after the waits. With no content the showing is skipped, but the blocker is still
    // lifted.
    if (engine::GameObject* content = Content()) {
        content->SetActive(true);
        if (animation) {
            if (auto wait = animation->Show()) {
                co_yield wait;
            }
        }
    }
    SetAnimating(false);
}

engine::Routine PopUpBehaviour::CloseSequence() {
    SetAnimating(true);
    // Fades out together with the panel, whereas opening starts the background only after the
    // previous panel is gone.
    ShowBackground(false, true);
    if (HideAndRemovePrevContent()) {
        co_yield engine::WaitWhile{[this] { return IsHiding(); }};
    }
    SetAnimating(false);
}

bool PopUpBehaviour::HideAndRemovePrevContent() {
    engine::GameObject* previous = m_PrevContent.Get();
    if (!previous) {
        m_PrevContent.Reset();
        return false;
    }
    // A newer sequence joins the hide already under way instead of starting a second one.
    if (IsHiding()) {
        return true;
    }
    if (IVisibilityAnimation* animation = AnimationOf(previous)) {
        m_HideAnimation = StartRoutine(HideSequence(animation));
        // Asked rather than assumed, as a hide routine that has already ended leaves nothing to
        // wait for.
        return IsHiding();
    }
    RemovePrevContent();
    return false;
}

engine::Routine PopUpBehaviour::HideSequence(IVisibilityAnimation* animation) {
    if (auto wait = animation->Hide()) {
        co_yield wait;
    }
    RemovePrevContent();
}

void PopUpBehaviour::RemovePrevContent() {
    // Handler and slot are emptied before the call, so a handler that opens or closes a dialog
    // finds the previous slot free.
    RemoveHandler handler = std::move(m_RemoveHandler);
    m_RemoveHandler = nullptr;
    engine::GameObject* previous = m_PrevContent.Get();
    m_PrevContent.Reset();
    if (previous) {
        Remove(*previous, handler);
    }
}

void PopUpBehaviour::Remove(engine::GameObject& panel, const RemoveHandler& handler) {
    if (handler) {
        // With a handler the panel's fate is left to it: it is neither destroyed nor switched off
        // here.
        handler(panel);
    } else {
        panel.Destroy();
        panel.SetActive(false);
    }
}

void PopUpBehaviour::ShowBackground(bool isVisible, bool animated) {
    if (!m_Background) {
        return;
    }
    IVisibilityAnimation* animation = AnimationOf(&m_Background->GetGameObject());
    if (!animation) {
        m_Background->SetEnabled(isVisible);
    } else if (!animated) {
        animation->SetVisible(isVisible);
    } else if (isVisible) {
        // The operation is not waited for, so the background's fade never holds up a sequence.
        animation->Show();
    } else {
        animation->Hide();
    }
}

// Settles the layer without animation: a panel whose opening was cut off by disabling comes back
// fully shown.
void PopUpBehaviour::OnEnable() {
    ShowBackground(IsOpened(), false);
    if (engine::GameObject* content = Content()) {
        content->SetActive(true);
        if (IVisibilityAnimation* animation = AnimationOf(content)) {
            animation->SetVisible(true);
        }
    }
}

void PopUpBehaviour::OnDisable() {
    // The routines end with the object; what they would have finished is settled here.
    m_Animation = {};
    m_HideAnimation = {};
    // No sequence is left to lift the blocker, and the layer would otherwise come back covered.
    SetAnimating(false);
    if (engine::GameObject* previous = m_PrevContent.Get()) {
        previous->Destroy();
        previous->SetActive(false);
    }
    m_PrevContent.Reset();
    m_RemoveHandler = nullptr;
}

}  // namespace GameView
