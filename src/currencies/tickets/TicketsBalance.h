#pragma once

#include "currencies/CountBalance.h"

namespace Tickets {

// The player's tickets, one count for the whole run. Credits and spends instead of a video go
// through ITicketsProcessor, so that the observers hear of them; cars, bank deposits, business
// rewards and card-game bets change it directly.
class TicketsBalance final : public Currencies::CountBalance {};

}  // namespace Tickets
