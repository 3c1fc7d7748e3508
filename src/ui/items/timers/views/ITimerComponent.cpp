/*
 * Passes one shared timer to each timer component found under an object.
 */
#include "ui/items/timers/views/ITimerComponent.h"

namespace TimerView {

void SetTimer(engine::GameObject& object, const TimerPtr& timer) {
    for (ITimerComponent* component : object.GetComponentsInChildren<ITimerComponent>(true)) {
        component->SetTimer(timer);
    }
}

}  // namespace TimerView
