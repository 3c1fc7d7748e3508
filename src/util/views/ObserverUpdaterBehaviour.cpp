/*
 * Finds one component at the start and forwards refreshes to it, if there is one.
 */
#include "util/views/ObserverUpdaterBehaviour.h"

#include "util/views/IUpdateComponent.h"
#include "util/views/ObserverBehaviour.h"

namespace ProjectUtils {

void ObserverUpdaterBehaviour::Start() {
    // Before the base Start, whose first refresh needs it.
    m_UpdateComponent = GetComponent<IUpdateComponent>();
    ObserverBehaviour::Start();
}

void ObserverUpdaterBehaviour::UpdateView(bool animated) {
    if (m_UpdateComponent != nullptr) {
        m_UpdateComponent->UpdateView(animated);
    }
}

}  // namespace ProjectUtils
