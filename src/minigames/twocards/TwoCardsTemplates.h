#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace MiniGames::Cards {

// The four two-cards layers and the coins reward dialog.
struct TwoCardsTemplates {
    static constexpr ProjectUtils::DialogTemplate RewardCoins{"RewardCoins", "Prefabs/RewardCoinsPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {RewardCoins};
    static constexpr int RoundsToWin = 3;
    // One winning and one losing card, both on the table in every round.
    static constexpr int CardsOnTable = 2;

    static void Register(engine::Templates& templates);
};

}  // namespace MiniGames::Cards
