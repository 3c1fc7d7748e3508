#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// Replaces the file's content as one step: the bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the target, then the folder is flushed.
// On failure the old content stays, no temporary file is left, a line is logged and false is
// returned; error then tells why.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::error_code& error);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Removes the temporary files that writes of path cut short (a kill, a power cut) left beside it.
// Only while no write of path runs. Gives how many went.
std::size_t RemoveLeftoverTemporaryFiles(const std::filesystem::path& path);

// Those of the given paths that name an existing entry, looked up anew each time the sequence is
// walked, so that a copy taken early still lists files made later.
class ExistingFiles {
public:
    class Iterator {
    public:
        using value_type = std::filesystem::path;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        const std::filesystem::path& operator*() const { return (*m_Paths)[m_Index]; }
        const std::filesystem::path* operator->() const { return &(*m_Paths)[m_Index]; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(std::default_sentinel_t) const {
            return m_Paths == nullptr || m_Index >= m_Paths->size();
        }

    private:
        friend class ExistingFiles;
        Iterator(const std::vector<std::filesystem::path>* paths, std::size_t index);
        void SkipMissing();

        const std::vector<std::filesystem::path>* m_Paths = nullptr;
        std::size_t m_Index = 0;
    };

    ExistingFiles() = default;
    explicit ExistingFiles(std::vector<std::filesystem::path> paths) : m_Paths(std::move(paths)) {}

    Iterator begin() const { return Iterator(&m_Paths, 0); }
    std::default_sentinel_t end() const { return {}; }
    // The paths that exist now, in the given order.
    std::vector<std::filesystem::path> ToVector() const;

private:
    std::vector<std::filesystem::path> m_Paths;
};

// The most a data file of the game may hold. No file the game writes comes near it; anything
// bigger (a link to a huge file, a file grown by something else) is not read.
inline constexpr std::uint64_t MaxDataFileBytes = std::uint64_t{64} << 20;

enum class FileReadOutcome {
    Read,
    Missing,
    // A folder, pipe, device or socket in the file's place.
    NotRegular,
    TooLarge,
    // The file is there but the read failed (permissions, an I/O error): it may be good.
    Failed,
};

struct FileRead {
    FileReadOutcome Outcome = FileReadOutcome::Missing;
    // The content, when read.
    std::string Bytes;
    // Why it was not read, in words for a log line.
    std::string Why;

    explicit operator bool() const { return Outcome == FileReadOutcome::Read; }
    // Nothing the game wrote stands there: it may be set aside.
    bool IsForeign() const {
        return Outcome == FileReadOutcome::NotRegular || Outcome == FileReadOutcome::TooLarge;
    }
};

// Reads a regular file of at most maxBytes. Nothing else is even opened (a pipe would block the
// reader, a device may never end), and the open cannot block either, should the entry change in
// between. Logs nothing.
FileRead ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes = MaxDataFileBytes);

// The whole content of a regular file of at most maxBytes, or none when it is missing, unreadable
// or anything else. Logs only failed reads.
std::optional<std::string> ReadFile(const std::filesystem::path& path,
                                    std::uint64_t maxBytes = MaxDataFileBytes);

// Renames what stands at path to a free name beside it ("notifications.json.damaged", then
// "...damaged-2" up to "-9"), so that the game makes a fresh one; says so in the log with why.
// False, logged, when it cannot.
bool SetAside(const std::filesystem::path& path, std::string_view why);

// Reads a file the game keeps in its data folder: as ReadRegularFile, but what is foreign in its
// place is logged and set aside, and a failed read is logged and left as it is.
FileRead ReadDataFile(const std::filesystem::path& path, std::uint64_t maxBytes = MaxDataFileBytes);

// Opens a file of the data folder for appending, making it and its folder when missing. Anything
// but a regular file in its place is set aside first; the open never blocks on a pipe. The
// descriptor, or -1 with error set.
int OpenDataFileForAppend(const std::filesystem::path& path, std::error_code& error);

}  // namespace platform
