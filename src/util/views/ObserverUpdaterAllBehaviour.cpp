/*
 * Collects the subtree's components once and passes each refresh on to them.
 */
#include "util/views/ObserverUpdaterAllBehaviour.h"

#include "util/views/IUpdateComponent.h"
#include "util/views/ObserverBehaviour.h"

namespace ProjectUtils {

void ObserverUpdaterAllBehaviour::Start() {
    // Must come before the base Start, which may refresh through this list at once.
    m_UpdateComponents = GetGameObject().GetComponentsInChildren<IUpdateComponent>(true);
    ObserverBehaviour::Start();
}

void ObserverUpdaterAllBehaviour::UpdateView(bool animated) {
    for (IUpdateComponent* component : m_UpdateComponents) {
        component->UpdateView(animated);
    }
}

}  // namespace ProjectUtils
