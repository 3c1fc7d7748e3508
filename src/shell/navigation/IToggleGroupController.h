#pragma once

#include <memory>
#include <string>

#include "util/buttons/ToggleGroupBehaviour.h"

namespace GameView {

// What picks the tab a tab group opens on.
using IToggleGroupController = ProjectUtils::ToggleGroupBehaviour::IController;

// An answer outside the toggles: no preference.
inline constexpr int NoToggleChoice = -1;

// The chained controller's answer; no preference without one.
inline int AskChained(const std::shared_ptr<IToggleGroupController>& chained, const std::string& tag) {
    return chained ? chained->GetActiveToggleIndex(tag) : NoToggleChoice;
}

}  // namespace GameView
