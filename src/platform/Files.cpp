#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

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

fs::path FolderOf(const fs::path& path) {
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// The name of a temporary file of path begins so; a random part follows.
std::string TemporaryPrefix(const fs::path& path) {
    return "." + path.filename().string() + ".tmp.";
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
    std::error_code error;
    return WriteFileAtomically(path, bytes, error);
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::error_code& error) {
    error.clear();
    if (!path.has_filename()) {
        engine::Log::Error("[Files] Cannot write " + path.string() + ": no file name");
        error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    fs::path folder = FolderOf(path);
    std::string temporary = (folder / (TemporaryPrefix(path) + "XXXXXX")).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        engine::Log::Error("[Files] Cannot write " + path.string() + ": " + ErrorText(error.value()));
        return false;
    }
    auto fail = [&](const char* step, int code) {
        if (fd >= 0) {
            ::close(fd);
        }
        ::unlink(temporary.c_str());
        error = std::error_code(code, std::generic_category());
        engine::Log::Error("[Files] Cannot write " + path.string() + " (" + step + "): " + ErrorText(code));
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

std::size_t RemoveLeftoverTemporaryFiles(const fs::path& path) {
    if (!path.has_filename()) {
        return 0;
    }
    const std::string prefix = TemporaryPrefix(path);
    std::vector<fs::path> leftovers;
    std::error_code error;
    for (fs::directory_iterator it(FolderOf(path), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() > prefix.size() && name.starts_with(prefix) && it->is_regular_file(error)) {
            leftovers.push_back(it->path());
        }
    }
    std::size_t removed = 0;
    for (const fs::path& leftover : leftovers) {
        if (fs::remove(leftover, error)) {
            ++removed;
        } else if (error) {
            engine::Log::Warning("[Files] Cannot remove " + leftover.string() + ": " + error.message());
        }
    }
    return removed;
}

ExistingFiles::Iterator::Iterator(const std::vector<fs::path>* paths, std::size_t index)
    : m_Paths(paths), m_Index(index) {
    SkipMissing();
}

ExistingFiles::Iterator& ExistingFiles::Iterator::operator++() {
    ++m_Index;
    SkipMissing();
    return *this;
}

void ExistingFiles::Iterator::SkipMissing() {
    std::error_code error;
    while (m_Index < m_Paths->size() && !fs::exists((*m_Paths)[m_Index], error)) {
        ++m_Index;
    }
}

std::vector<fs::path> ExistingFiles::ToVector() const {
    std::vector<fs::path> paths;
    for (const fs::path& path : *this) {
        paths.push_back(path);
    }
    return paths;
}

}  // namespace platform
