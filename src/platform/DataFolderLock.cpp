/*
 * Takes an exclusive lock on a file in the data folder without waiting, and keeps the file open
 * for the object's life, because closing it releases the lock.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace platform {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, which
    // would hold the lock after this process ends.
    m_File = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_File < 0) {
        engine::Log::Warning("[DataFolderLock] Cannot open " + path.string() + ": " +
                             std::error_code(errno, std::generic_category()).message());
        return;
    }
    int result = 0;
    do {
        result = ::flock(m_File, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_Status = Status::Held;
        return;
    }
    // Saved first, since close may overwrite errno.
    const int error = errno;
    ::close(m_File);
    // Marks the file as closed, so the destructor doesn't close it again.
    m_File = -1;
    if (error == EWOULDBLOCK) {
        m_Status = Status::TakenByAnother;
        return;
    }
    engine::Log::Warning("[DataFolderLock] Cannot lock " + path.string() + ": " +
                         std::error_code(error, std::generic_category()).message());
}

DataFolderLock::~DataFolderLock() {
    if (m_File >= 0) {
        ::close(m_File);
    }
}

}  // namespace platform
