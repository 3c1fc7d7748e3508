#pragma once

#include <string>

namespace ExtraBonusSystem {

// Which dialogs the button opens: the reward dialog when due, the waiting one (when named) before.
struct ExtraBonusUserActionSettings {
    std::string RewardDialogName;
    std::string ProgressDialogName;

    bool ShowProgressDialog() const { return !ProgressDialogName.empty(); }
};

}  // namespace ExtraBonusSystem
