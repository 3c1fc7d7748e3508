#pragma once

#include <string_view>
#include <system_error>

namespace SaveSystem {

// Why a save could not be stored, in the terms the player is told.
enum class SaveFailure {
    DiskFull = 0,
    // Something else stands where a save file goes, such as a folder named like it.
    FileInTheWay = 1,
    // The data folder is missing, read-only or not the player's to write.
    FolderUnusable = 2,
    Other = 3,
};

SaveFailure ToSaveFailure(std::error_code error);
std::string_view ToString(SaveFailure failure);

}  // namespace SaveSystem
