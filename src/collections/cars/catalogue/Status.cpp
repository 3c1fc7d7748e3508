/*
 * Converts a status to its name and back; the way back compares against StatusName, so both
 * directions share one spelling.
 */
#include "collections/cars/catalogue/Status.h"

namespace GameCollection {

std::string_view StatusName(Status status) {
    switch (status) {
        case Status::Collected:
            return "Collected";
        case Status::Sold:
            return "Sold";
        case Status::Idle:
            break;
    }
    return "Idle";
}

Status StatusFromName(std::string_view name) {
    // A new status must join this list, or its name reads as Idle.
    for (const Status status : {Status::Idle, Status::Collected, Status::Sold}) {
        if (StatusName(status) == name) {
            return status;
        }
    }
    return Status::Idle;
}

}  // namespace GameCollection
