#pragma once

#include <string>

namespace TimedBonusSystem {

// Which dialogs the button opens: the reward dialog when due, the waiting one (when named) before.
struct TimedBonusUserActionSettings {
    std::string RewardDialogName;
    std::string ProgressDialogName;

    bool ShowProgressDialog() const { return !ProgressDialogName.empty(); }
};

}  // namespace TimedBonusSystem
