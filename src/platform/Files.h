#pragma once

#include <cstddef>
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

// The whole content of a regular file, or none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace platform
