#pragma once

#include "engine/Templates.h"

namespace SlotsView {

// The slot machine's own reward flights, which replace the plain ones of the same paths:
//   coins    "Burst" (a particle burst), "StartPoint", "FinishPoint"
//   tickets  "Background" (the dimming), "StartPos/StartEffect", "TicketTarget/EndEffect", "Ticket"
//            with "Glow" and "Trail"
//   stars    the same with "StarTarget" and "Star"
struct SlotsFlightTemplates {
    static constexpr float ItemSize = 80.0f;

    static void Register(engine::Templates& templates);
};

}  // namespace SlotsView
