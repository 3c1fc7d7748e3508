#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "rewards/stars/StarsDialogSettings.h"

namespace RewardSystem {

// The "StarsDialog" panel: "Title", "Icon", "Message" and the "Collect" button, which sends the
// stars to their counter and closes the dialog.
struct StarsDialogTemplate {
    static constexpr std::string_view Path = "Prefabs/StarsDialogPanel";
    static constexpr std::string_view TitleKey = "StarsDialog/Title";
    static constexpr std::string_view MessageKey = "StarsDialog/Received";
    static constexpr std::string_view CollectKey = "StarsDialog/Collect";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {StarsDialogSettings::DefaultDialogName, Path}};

    static void Register(engine::Templates& templates);
};

}  // namespace RewardSystem
