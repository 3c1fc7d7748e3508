#pragma once

#include <string_view>

#include "engine/Templates.h"

namespace CalendarAnimation {

// "Prefabs/Calendar": the calendar ("Top", "Sheet/Text", the leaving "Paper/Text") with its
// state machine; "Calendar_Active" lifts the paper with y + 1 off the sheet.
struct CalendarTemplates {
    static constexpr std::string_view CalendarPath = "Prefabs/Calendar";
    static constexpr float ActiveLength = 0.8f;

    static void Register(engine::Templates& templates);
};

}  // namespace CalendarAnimation
