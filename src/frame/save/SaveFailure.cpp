/*
 * Sorts the system error of a failed save into the few reasons of SaveFailure and gives each a
 * fixed name; an error outside the listed groups becomes Other.
 */
#include "frame/save/SaveFailure.h"

#include <cerrno>

namespace SaveSystem {

SaveFailure ToSaveFailure(std::error_code error) {
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
        error == std::error_code(EDQUOT, std::generic_category())) {
        return SaveFailure::DiskFull;
    }
    if (error == std::errc::is_a_directory || error == std::errc::directory_not_empty ||
        error == std::errc::file_exists) {
        return SaveFailure::FileInTheWay;
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system || error == std::errc::no_such_file_or_directory ||
        error == std::errc::not_a_directory) {
        return SaveFailure::FolderUnusable;
    }
    // A zero error code, which means success, would land here too, so ask only after a failure.
    return SaveFailure::Other;
}

std::string_view ToString(SaveFailure failure) {
    switch (failure) {
        case SaveFailure::DiskFull:
            return "DiskFull";
        case SaveFailure::FileInTheWay:
            return "FileInTheWay";
        case SaveFailure::FolderUnusable:
            return "FolderUnusable";
        case SaveFailure::Other:
            // Leaves the switch for the shared return, which also covers a number cast to
            // SaveFailure that names none of its values.
            break;
    }
    return "Other";
}

}  // namespace SaveSystem
