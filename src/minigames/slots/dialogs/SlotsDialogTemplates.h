#pragma once

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/TemplateSource.h"

namespace SlotsIntegration {

// The slot machine's dialogs: the doubled-win offer, the big win, the cash back on the way out,
// the lost coins and the largest bet.
struct SlotsDialogTemplates {
    static constexpr ProjectUtils::DialogTemplate RewardModificator{"SlotsRewardModificator",
                                                                    "Prefabs/SlotsX2RewardDialog"};
    static constexpr ProjectUtils::DialogTemplate BigWin{"SlotsBigWin", "Prefabs/SlotsBigWinDialog"};
    static constexpr ProjectUtils::DialogTemplate CashBack{"SlotsCashBack", "Prefabs/SlotsCashBackDialog"};
    static constexpr ProjectUtils::DialogTemplate Lose{"SlotsLose", "Prefabs/SlotsLoseDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate MaxBet{"SlotsMaxBet", "Prefabs/SlotsMaxBetDialogPanel"};
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {RewardModificator, BigWin, CashBack, Lose,
                                                               MaxBet};

    static void Register(engine::Templates& templates);
};

}  // namespace SlotsIntegration
