#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// std::strerror is not safe on the save thread; the error category is.
std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// 0, or the error of flushing the folder's entries.
int SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems cannot sync a folder; that is not a failed write.
    return error == EINVAL || error == EROFS ? 0 : error;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    if (!path.has_filename()) {
        engine::Log::Error("[Files] Cannot write " + path.string() + ": no file name");
        return false;
    }
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::string temporary = (folder / ("." + path.filename().string() + ".tmp.XXXXXX")).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        engine::Log::Error("[Files] Cannot write " + path.string() + ": " + ErrorText(errno));
        return false;
    }
    auto fail = [&](const char* step, int error) {
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temporary.c_str());
        engine::Log::Error("[Files] Cannot write " + path.string() + " (" + step + "): " + ErrorText(error));
        return false;
    };
    if (!WriteAll(fd, bytes)) {
        return fail("write", errno);
    }
    if (::fsync(fd) != 0) {
        return fail("sync", errno);
    }
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) {
        return fail("close", errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("rename", errno);
    }
    if (int error = SyncFolder(folder); error != 0) {
        // The new content is complete and in place; only its survival of a power cut is in doubt.
        engine::Log::Warning("[Files] Cannot sync the folder of " + path.string() + ": " + ErrorText(error));
    }
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    // Non-blocking so that a pipe put in the file's place cannot hang the reader.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            engine::Log::Warning("[Files] Cannot read " + path.string() + ": " + ErrorText(errno));
        }
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    while (true) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            engine::Log::Warning("[Files] Cannot read " + path.string() + ": " + ErrorText(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return content;
}

}  // namespace platform
