#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "ui/items/timers/ITimer.h"

namespace TimerView {

// Every screen component that shows a timer.
class ITimerComponent {
public:
    virtual ~ITimerComponent() = default;
    virtual void SetTimer(std::shared_ptr<ITimer> timer) = 0;
};

// Hands a timer to every timer component of an object and its children, inactive ones included.
void SetTimer(engine::GameObject& object, const TimerPtr& timer);

}  // namespace TimerView
