#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace TimedBonusSystem {

// The free bonuses' screens:
//   "Prefabs/DailyBonusButton", "Prefabs/SpecialBonusButton"  a button each on the main view's
//       content: "Holder" with the face, "Glow" and "Label"
//   "Prefabs/BonusButtonsChange"  the two buttons' flip in one place: "Button", "Window" (masked)
//       with the "StateTop" and "StateBottom" slots, and "BottomTarget"
//   "Prefabs/DailyBonusDialogPanel"  the dialog "DailyBonus": fourteen cells "Day1" to "Day14"
//       (each "Day", "Icon", "Reward"), "Timer" and the "Collect" button
//   "Prefabs/SpecialBonusDialogPanel"  the dialog "SpecialBonus": "Timer", "Tickets", "StarLine"
//       with "Stars", and the "Collect" button
//   "Prefabs/SpecialBonusDialog"  the dialog "SpecialBonusReward": "Icon" and "Label"
struct BonusesTemplates {
    static constexpr std::string_view DailyButtonPath = "Prefabs/DailyBonusButton";
    static constexpr std::string_view ExtraButtonPath = "Prefabs/SpecialBonusButton";
    static constexpr std::string_view FlipPath = "Prefabs/BonusButtonsChange";
    static constexpr std::string_view DailyDialogPath = "Prefabs/DailyBonusDialogPanel";
    static constexpr std::string_view ExtraWaitingPath = "Prefabs/SpecialBonusDialogPanel";
    static constexpr std::string_view ExtraRewardPath = "Prefabs/SpecialBonusDialog";
    static constexpr std::string_view ExtraTitleKey = "GUI/SpecialBonusTitle";
    static constexpr std::string_view ContentPath = "Content";
    static constexpr std::string_view TitleKey = "GUI/DailyBonusTitle";
    // Narrow enough to stand beside the character.
    static constexpr float ButtonWidth = 104.0f;
    static constexpr float ButtonHeight = 60.0f;
    static constexpr int CellsCount = 14;
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{"DailyBonus", DailyDialogPath},
                                                               {"SpecialBonusReward", ExtraRewardPath},
                                                               {"SpecialBonus", ExtraWaitingPath}};

    static void Register(engine::Templates& templates);
};

}  // namespace TimedBonusSystem
