#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace InviteSystem {

// "Prefabs/InviteDialogPanel" (the count, five milestone rows, the "Invite" button) and
// "Prefabs/InviteRewardDialogPanel" (the message, "TicketsReward" and "Collect").
struct InviteTemplates {
    static constexpr std::string_view InvitePath = "Prefabs/InviteDialogPanel";
    static constexpr std::string_view RewardPath = "Prefabs/InviteRewardDialogPanel";
    // In the reward dialog: "Icon" and "Label" of the tickets waiting.
    static constexpr std::string_view TicketsRewardPath = "TicketsReward";
    static constexpr int RowsCount = 5;
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{"Invite", InvitePath},
                                                               {"InviteReward", RewardPath}};

    static void Register(engine::Templates& templates);
};

}  // namespace InviteSystem
