/*
 * Reads, writes and tidies files so that a crash or a foreign object at a path does little harm.
 * Writing goes through a temporary file that is renamed over the target; reading checks the kind
 * and size of a file before and after it is opened. What stands in a data file's place without
 * being one is renamed, not deleted, so the path is free for a new file. Failures come back as
 * results and are mostly logged here, with the text of errno taken at once, before a later call
 * can change it.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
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

// write may take fewer bytes than asked for, so the rest is offered again until none is left. On
// false, errno still holds the reason, which the caller reads. Empty content succeeds without a
// call.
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
    // A bare file name has an empty parent, which cannot be opened or listed as a folder; "." can.
    return path.parent_path().empty() ? fs::path(".") : path.parent_path();
}

// The name of a temporary file of path begins so; a random part follows.
std::string TemporaryPrefix(const fs::path& path) {
    // "data/device_id" gives ".device_id.tmp.". RemoveLeftoverTemporaryFiles finds files by this
    // same prefix, so both sides must keep using it.
    return "." + path.filename().string() + ".tmp.";
}

// 0, or the error of flushing the folder's entries.
int SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    // errno is saved before close can overwrite it.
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

// The order carries the guarantee: write, sync, close, rename, sync the folder. Up to the rename
// the old file is untouched, and each failure before that removes the temporary file. A reader of
// path sees the old content or the new, never a part.
bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::error_code& error) {
    error.clear();
    if (!path.has_filename()) {
        engine::Log::Error("[Files] Cannot write " + path.string() + ": no file name");
        error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    fs::path folder = FolderOf(path);
    // In the target's own folder, because rename cannot move a file to another file system.
    std::string temporary = (folder / (TemporaryPrefix(path) + "XXXXXX")).string();
    // Replaces the six X in the string itself, so temporary names the real file from here on. The
    // file is made with mode 0600 and keeps it after the rename.
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        engine::Log::Error("[Files] Cannot write " + path.string() + ": " + ErrorText(error.value()));
        return false;
    }
    // The code comes in as an argument, so errno is read before close and unlink can change it. An
    // fd of -1 means already closed.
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
    // Without this, a power cut after the rename could leave the new name on content that never
    // reached the disk.
    if (::fsync(fd) != 0) {
        return fail("sync", errno);
    }
    int closed = ::close(fd);
    // Linux gives the descriptor up even when close reports an error; a second close might hit a
    // file that another thread has just opened.
    fd = -1;
    if (closed != 0) {
        return fail("close", errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return fail("rename", errno);
    }
    // This error is a local of its own: the caller's stays clear, and the write counts as done.
    if (int error = SyncFolder(folder); error != 0) {
        // The new content is complete and in place; only its survival of a power cut is in doubt.
        engine::Log::Warning("[Files] Cannot sync the folder of " + path.string() + ": " + ErrorText(error));
    }
    return true;
}

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "no regular file";
}

std::string TooLargeText(std::uint64_t maxBytes) {
    return "larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace

FileRead ReadRegularFile(const fs::path& path, std::uint64_t maxBytes) {
    FileRead result;
    // Drops bytes read so far, so a refused file never hands out part of its content.
    auto refuse = [&result](FileReadOutcome outcome, std::string why) {
        result.Outcome = outcome;
        result.Why = std::move(why);
        result.Bytes.clear();
        return std::move(result);
    };
    auto refuseError = [&refuse](int error) {
        // ENOTDIR means that a parent in the path is a file, so nothing can exist below it.
        if (error == ENOENT || error == ENOTDIR) {
            return refuse(FileReadOutcome::Missing, "missing");
        }
        if (error == ELOOP) {
            return refuse(FileReadOutcome::NotRegular, "a loop of links");
        }
        return refuse(FileReadOutcome::Failed, ErrorText(error));
    };
    // Looked at before it is opened: opening a pipe or a device may block or act on it.
    struct stat named {};
    // stat follows links, so a link to a regular file is read like the file itself.
    if (::stat(path.c_str(), &named) != 0) {
        return refuseError(errno);
    }
    if (!S_ISREG(named.st_mode)) {
        return refuse(FileReadOutcome::NotRegular, KindOf(named.st_mode));
    }
    // Spares reading a file that is too large already; one of exactly maxBytes passes.
    if (static_cast<std::uint64_t>(named.st_size) > maxBytes) {
        return refuse(FileReadOutcome::TooLarge, TooLargeText(maxBytes));
    }
    // Non-blocking, and checked again once open, should a pipe have taken the file's place since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        return refuseError(errno);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse(FileReadOutcome::Failed, ErrorText(error));
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return refuse(FileReadOutcome::NotRegular, KindOf(opened.st_mode));
    }
    std::string& content = result.Bytes;
    // The size is a hint from the moment of opening, and capped so that a file that has grown
    // cannot ask for more than the limit.
    content.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(opened.st_size, maxBytes)));
    char buffer[65536];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            return refuse(FileReadOutcome::Failed, ErrorText(error));
        }
        if (count == 0) {
            break;
        }
        // The file may grow while it is read.
        if (static_cast<std::uint64_t>(count) > maxBytes - content.size()) {
            ::close(fd);
            return refuse(FileReadOutcome::TooLarge, TooLargeText(maxBytes));
        }
        // The bytes fit here, so content never exceeds maxBytes and the subtraction above cannot
        // wrap. With a limit of 10 and 8 bytes held, 2 more are taken and 3 are refused.
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    result.Outcome = FileReadOutcome::Read;
    return result;
}

// Only a failed read is logged; a file that is missing, too large or not regular gives none
// without a word.
std::optional<std::string> ReadFile(const fs::path& path, std::uint64_t maxBytes) {
    FileRead read = ReadRegularFile(path, maxBytes);
    if (read.Outcome == FileReadOutcome::Failed) {
        engine::Log::Warning("[Files] Cannot read " + path.string() + ": " + read.Why);
    }
    if (!read) {
        return std::nullopt;
    }
    return std::move(read.Bytes);
}

// Tries ".damaged", then ".damaged-2" up to ".damaged-9", and takes the first free name. Earlier
// finds are never overwritten; once all nine names are taken, path stays where it is and the
// result is false.
bool SetAside(const fs::path& path, std::string_view why) {
    constexpr int Names = 9;
    for (int n = 1; n <= Names; ++n) {
        fs::path aside = path;
        aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        struct stat taken {};
        // lstat also sees a link that leads nowhere; with stat its name would look free and the
        // rename would replace it.
        if (::lstat(aside.c_str(), &taken) == 0) {
            continue;
        }
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            engine::Log::Error("[Files] " + path.string() + " is " + std::string(why) +
                               " and cannot be set aside: " + ErrorText(errno));
            return false;
        }
        engine::Log::Warning("[Files] " + path.string() + " is " + std::string(why) + "; set aside as " +
                             aside.filename().string());
        return true;
    }
    engine::Log::Error("[Files] " + path.string() + " is " + std::string(why) +
                       " and cannot be set aside: " + std::to_string(Names) + " are already");
    return false;
}

// The result still tells of the refusal after the file was set aside; the caller gets no content
// and may write a new file at path.
FileRead ReadDataFile(const fs::path& path, std::uint64_t maxBytes) {
    FileRead read = ReadRegularFile(path, maxBytes);
    if (read.IsForeign()) {
        SetAside(path, read.Why);
    } else if (read.Outcome == FileReadOutcome::Failed) {
        engine::Log::Warning("[Files] Cannot read " + path.string() + ": " + read.Why);
    }
    return read;
}

// Clears the way, makes the folder, then opens. The caller owns the descriptor and must close it;
// on failure it is -1 and error says why.
int OpenDataFileForAppend(const fs::path& path, std::error_code& error) {
    error.clear();
    struct stat named {};
    if (::stat(path.c_str(), &named) == 0) {
        if (!S_ISREG(named.st_mode)) {
            SetAside(path, KindOf(named.st_mode));
        }
    } else if (errno == ELOOP) {
        SetAside(path, "a loop of links");
    } else if (errno == ENOTDIR && path.has_parent_path()) {
        // The folder of the file is a file.
        if (::stat(path.parent_path().c_str(), &named) == 0 && !S_ISDIR(named.st_mode)) {
            // Setting the parent aside lets create_directories put a real folder in its place
            // below.
            SetAside(path.parent_path(), KindOf(named.st_mode));
        }
    }
    if (path.has_parent_path()) {
        // Ignored because the open below fails too if the folder is not there, and that error is
        // reported.
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
    }
    // O_NONBLOCK keeps the open from waiting should path be a pipe after all; the check after it
    // refuses anything but a regular file.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return -1;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        // Changed since it was looked at; the next open sets it aside.
        error = std::make_error_code(std::errc::invalid_argument);
        ::close(fd);
        return -1;
    }
    return fd;
}

// Clears what writes of path left behind when they were cut off before the rename. The temporary
// file of a write still under way matches too, so none may be running for this path.
std::size_t RemoveLeftoverTemporaryFiles(const fs::path& path) {
    if (!path.has_filename()) {
        return 0;
    }
    const std::string prefix = TemporaryPrefix(path);
    // Collected first and removed afterwards, so the folder does not change while it is being
    // listed.
    std::vector<fs::path> leftovers;
    std::error_code error;
    for (fs::directory_iterator it(FolderOf(path), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Longer than the prefix, so that a random part follows: ".device_id.tmp.a1B2c3" matches,
        // ".device_id.tmp." does not.
        if (name.size() > prefix.size() && name.starts_with(prefix) && it->is_regular_file(error)) {
            leftovers.push_back(it->path());
        }
    }
    std::size_t removed = 0;
    for (const fs::path& leftover : leftovers) {
        // False without an error means that the file was already gone; it is neither counted nor
        // logged.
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
    // Skipping at the start puts begin on an existing file, or on the end if there is none.
    SkipMissing();
}

ExistingFiles::Iterator& ExistingFiles::Iterator::operator++() {
    ++m_Index;
    SkipMissing();
    return *this;
}

// Afterwards m_Index is the list's size or names a path that existed when it was checked. A path
// whose check fails with an error counts as missing, since exists then returns false.
void ExistingFiles::Iterator::SkipMissing() {
    std::error_code error;
    while (m_Index < m_Paths->size() && !fs::exists((*m_Paths)[m_Index], error)) {
        ++m_Index;
    }
}

// A snapshot: each path is checked as the loop reaches it and may be gone by the time it is used.
std::vector<fs::path> ExistingFiles::ToVector() const {
    std::vector<fs::path> paths;
    for (const fs::path& path : *this) {
        paths.push_back(path);
    }
    return paths;
}

}  // namespace platform
