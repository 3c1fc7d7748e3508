/*
 * Wires a plain button to a guard tag by adding components to its object: one switches the lock
 * object, the other turns a click into the open action or a hint.
 */
#include "shell/guards/views/GuardedButton.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "shell/guards/views/GuardButtonBehaviour.h"
#include "shell/guards/views/GuardStateBehaviour.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"

namespace GameView {

void GuardButton(engine::widgets::Button& button, const std::string& tag, engine::GameObject& lock,
                 PopUpHintLocation hintLocation, std::function<void()> onOpen) {
    engine::GameObject& object = button.GetGameObject();
    auto* state = object.AddComponent<GuardStateBehaviour>();
    state->m_Tag = tag;
    state->m_LockedState = &lock;
    object.AddComponent<ScreenUpdaterBehaviour>();
    auto* guard = object.AddComponent<GuardButtonBehaviour>();
    guard->m_Tag = tag;
    guard->m_HintLocation = hintLocation;
    guard->OnAvailable().AddListener(object.GetLifetime(), std::move(onOpen));
    // Activate decides at the tap between opening and explaining, so the button is not disabled
    // here.
    button.OnClick.AddListener(object.GetLifetime(), [guard] { guard->Activate(); });
}

}  // namespace GameView
