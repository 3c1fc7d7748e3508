#pragma once

#include <string>

namespace SpecialBonusSystem {

// Which dialogs the button opens: the reward dialog when due, the waiting one (when named) before.
struct SpecialBonusUserActionSettings {
    std::string RewardDialogName;
    std::string ProgressDialogName;

    bool ShowProgressDialog() const { return !ProgressDialogName.empty(); }
};

}  // namespace SpecialBonusSystem
