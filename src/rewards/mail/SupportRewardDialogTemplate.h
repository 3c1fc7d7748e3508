#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"

namespace SupportSystem {

// The "SupportReward" panel: "Title", "Message", the "Rewards" list and the "Claim" button,
// whose flights start from the list.
struct SupportRewardDialogTemplate {
    static constexpr std::string_view Name = "SupportReward";
    static constexpr std::string_view Path = "Prefabs/SupportRewardDialog";
    static constexpr std::string_view TitleKey = "SupportReward/Title";
    static constexpr std::string_view MessageKey = "SupportReward/Message";
    static constexpr std::string_view ClaimKey = "SupportReward/Claim";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{Name, Path}};

    static void Register(engine::Templates& templates);
};

}  // namespace SupportSystem
