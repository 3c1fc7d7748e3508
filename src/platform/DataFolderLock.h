#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// An exclusive lock on a data folder, held while the object lives, so that a second copy of the
// game cannot write over the first one's saves. It is a flock on a file in the folder: the system
// lets it go when the process ends, however it ends.
class DataFolderLock {
public:
    static constexpr std::string_view FileName = ".lock";

    enum class Status {
        Held,
        // Another holder has it: another copy of the game runs on the folder.
        TakenByAnother,
        // The lock file cannot be made or locked (a folder that cannot be written to, a file
        // system without locks); logged.
        Unavailable,
    };

    // Tries once, at once.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Status GetStatus() const { return m_Status; }

private:
    int m_File = -1;
    Status m_Status = Status::Unavailable;
};

}  // namespace platform
