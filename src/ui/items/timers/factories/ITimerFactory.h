#pragma once

#include <string_view>

#include "ui/items/timers/ITimer.h"

namespace TimerView {

class ITimerFactory {
public:
    virtual ~ITimerFactory() = default;
    // An item name or a category tag; null when nothing counts for it.
    virtual TimerPtr Create(std::string_view name) = 0;
};

}  // namespace TimerView
