/*
 * The saved pair of best balances, one for this life and one over all lives.
 */
#pragma once

#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"

namespace GameCore {

struct BestBalanceState {
    ProjectUtils::BigNumber BestBalanceInCurrentGame;
    ProjectUtils::BigNumber BestBalanceInAllGames;
};

SAVE_RECORD(BestBalanceState, BestBalanceInCurrentGame, BestBalanceInAllGames)

}  // namespace GameCore
