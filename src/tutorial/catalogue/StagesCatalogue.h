#pragma once

#include <string_view>
#include <vector>

#include "tutorial/catalogue/StageDefinition.h"

namespace Tutorial {

// The scripted tutorial's stages in the order they are tried: the list order is the only
// tie-break between stages ready at once.
struct StagesCatalogue {
    // A build switch of the rocket game: off, so the "TimeMachine" stage is not listed.
    static constexpr bool TimeMachineCanBeActivated = false;
    static constexpr std::string_view VizoradoRequiredJobName = "Job1.3";
    static constexpr std::string_view BusinessRequiredJobName = "AdditionalJob1.2";
    static constexpr std::string_view BankTriggerItem = "Marital1";

    static const std::vector<NewItemGroup>& NewItemGroups();
    // The listed stages, the new-item groups in their places.
    static std::vector<StageDefinition> Stages(bool timeMachine = TimeMachineCanBeActivated);
    // Stages that have a definition and a script but are never listed in this game.
    static std::vector<StageDefinition> NotInstalledStages();
};

}  // namespace Tutorial
