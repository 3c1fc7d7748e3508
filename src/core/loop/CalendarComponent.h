#pragma once

#include "core/loop/GameLoop.h"

namespace GameCore {

// Moves the date on; the first component of every day.
class CalendarComponent final : public GameLoop::IComponent {
public:
    void NextDay(Calendar& calendar) override { calendar.NextDay(); }
};

}  // namespace GameCore
