/*
 * Finds the injected guard whose tag equals m_Tag, forwards each enabling and disabling to its
 * counter, then posts to the dispatcher if there is one.
 */
#include "shell/guards/GuardLocationBehaviour.h"

#include <utility>

#include "engine/GameObject.h"
#include "shell/guards/LocationGuard.h"

namespace GameView {

void GuardLocationBehaviour::Init(di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
                                  std::vector<std::shared_ptr<LocationGuard>> guards) {
    m_Dispatcher = std::move(dispatcher);
    m_Guard = nullptr;
    // The first match wins. With no match m_Guard stays null, and SetAvailable then only posts.
    for (auto& guard : guards) {
        if (guard && guard->Tag() == m_Tag) {
            m_Guard = guard;
            break;
        }
    }
    // An enabling before the injection moved nothing; this one counts for it.
    if (IsActiveAndEnabled()) {
        SetAvailable(m_IsAvailable);
    }
}

void GuardLocationBehaviour::SetAvailable(bool value) {
    if (m_Guard) {
        m_Guard->SetAvailable(value);
    }
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

}  // namespace GameView
