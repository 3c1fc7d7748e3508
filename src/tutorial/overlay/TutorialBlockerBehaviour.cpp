/*
 * Receives pointer events in place of a target control and relays them to it. A press that hits
 * the target arms the blocker, enter and exit are relayed while it is armed, and a release over
 * the target ends the wait: the target is clicked if that was asked for, then the completion runs.
 * With no target set, a press and release anywhere will do.
 */
#include "tutorial/overlay/TutorialBlockerBehaviour.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Raycast.h"
#include "engine/widgets/pointer/ExecutePointerEvents.h"

namespace Tutorial {

void TutorialBlockerBehaviour::SetTarget(engine::widgets::Selectable* target,
                                         std::function<void()> completion, bool activateTarget) {
    m_Target = target;
    // The raw pointer cannot tell that its object is gone, so the object's lifetime is watched
    // beside it.
    m_TargetLifetime = target ? target->GetGameObject().GetLifetime() : std::weak_ptr<void>{};
    m_Completion = std::move(completion);
    m_ActivateTarget = activateTarget;
}

void TutorialBlockerBehaviour::Reset() {
    SetTarget(nullptr, nullptr, false);
    m_Pressed = false;
}

engine::widgets::Selectable* TutorialBlockerBehaviour::Target() const {
    // The lifetime is tested before the pointer is followed; the other way round would read a
    // freed control.
    if (!m_Target || m_TargetLifetime.expired() || m_Target->GetGameObject().IsDestroyed()) {
        return nullptr;
    }
    return m_Target;
}

bool TutorialBlockerBehaviour::IsHit(const engine::widgets::PointerEventData& e) const {
    // Tests the stored pointer, not Target(): no target means every point hits, while a target
    // since destroyed is hit nowhere.
    if (!m_Target) {
        return true;
    }
    engine::widgets::Selectable* target = Target();
    if (!target) {
        return false;
    }
    // The control's own graphic, or else the graphic it shows its state on.
    engine::GameObject* hitting = &target->GetGameObject();
    if (!hitting->GetComponent<engine::widgets::Graphic>() && target->GetTargetGraphic()) {
        hitting = &target->GetTargetGraphic()->GetGameObject();
    }
    const std::vector<engine::GameObject*> under =
        engine::widgets::RaycastAll(GetGameObject().GetEngine().GetScenes(), e.Position);
    // Any place in the list counts, so graphics lying above the target do not hide it.
    return std::find(under.begin(), under.end(), hitting) != under.end();
}

void TutorialBlockerBehaviour::OnPointerDown(const engine::widgets::PointerEventData& e) {
    if (!IsHit(e)) {
        return;
    }
    m_Pressed = true;
    if (engine::widgets::Selectable* target = Target()) {
        engine::widgets::ExecutePointerDown(&target->GetGameObject(), e);
    }
}

void TutorialBlockerBehaviour::OnPointerEnter(const engine::widgets::PointerEventData& e) {
    if (engine::widgets::Selectable* target = m_Pressed ? Target() : nullptr) {
        engine::widgets::ExecutePointerEnter(&target->GetGameObject(), e);
    }
}

void TutorialBlockerBehaviour::OnPointerExit(const engine::widgets::PointerEventData& e) {
    if (engine::widgets::Selectable* target = m_Pressed ? Target() : nullptr) {
        engine::widgets::ExecutePointerExit(&target->GetGameObject(), e);
    }
}

void TutorialBlockerBehaviour::OnPointerUp(const engine::widgets::PointerEventData& e) {
    if (!m_Pressed) {
        return;
    }
    // Cleared before the hit test: a release off the target ends the press but keeps the target
    // and completion for another try.
    m_Pressed = false;
    engine::widgets::Selectable* target = Target();
    if (target) {
        engine::widgets::ExecutePointerUp(&target->GetGameObject(), e);
    }
    if (!IsHit(e)) {
        return;
    }
    // Taken before the calls, so that a wait set by them is not dropped.
    std::function<void()> completion = std::exchange(m_Completion, nullptr);
    const bool activate = m_ActivateTarget;
    m_Target = nullptr;
    m_TargetLifetime.reset();
    m_ActivateTarget = false;
    // A target that is not interactable gets no click, yet the completion still runs.
    if (activate && target && target->IsInteractable()) {
        engine::widgets::ExecutePointerClick(&target->GetGameObject(), e);
    }
    if (completion) {
        completion();
    }
}

}  // namespace Tutorial
