/*
 * Maps the statuses to the names used in saves and back.
 */
#include "meta/spaceport/SpacePortStatus.h"

namespace SpacePortDialog {

std::string_view NameOf(SpacePortStatus status) {
    switch (status) {
        case SpacePortStatus::Building:
            return "Building";
        case SpacePortStatus::Built:
            return "Built";
        case SpacePortStatus::Idle:
            break;
    }
    // Also the answer for a value outside the enum.
    return "Idle";
}

std::optional<SpacePortStatus> ParseStatus(std::string_view name) {
    // Compares against NameOf, so the names are spelled in one place. The match is exact,
    // "building" is not found, and a new status must join this list as well as the switch.
    for (const SpacePortStatus status :
         {SpacePortStatus::Idle, SpacePortStatus::Building, SpacePortStatus::Built}) {
        if (NameOf(status) == name) {
            return status;
        }
    }
    return std::nullopt;
}

}  // namespace SpacePortDialog
