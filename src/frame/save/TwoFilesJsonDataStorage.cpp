#include "frame/save/TwoFilesJsonDataStorage.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "engine/Log.h"
#include "platform/Files.h"

namespace SaveSystem {

namespace fs = std::filesystem;

namespace {

constexpr const char* LogPrefix = "[TwoFilesJsonDataStorage] ";

bool HoldsNoValue(const std::string& bytes) {
    return bytes.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

TwoFilesJsonDataStorage::TwoFilesJsonDataStorage(const fs::path& folder, std::string_view filePath,
                                                 std::string_view backupPath)
    : m_FilePath(folder / filePath), m_BackupPath(folder / backupPath) {}

std::vector<fs::path> TwoFilesJsonDataStorage::GetSaveFilesPaths() const {
    std::vector<fs::path> paths;
    for (const fs::path* path : {&m_FilePath, &m_BackupPath}) {
        if (Exists(*path)) {
            paths.push_back(*path);
        }
    }
    return paths;
}

std::uint64_t TwoFilesJsonDataStorage::ReadRevision(const Json& state) {
    if (!state.is_object()) {
        return 0;
    }
    auto it = state.find(std::string(RevisionKey));
    if (it == state.end()) {
        return 0;
    }
    if (it->is_number_unsigned()) {
        return it->get<std::uint64_t>();
    }
    if (it->is_number_float()) {
        const double value = it->get<double>();
        // 2^64 is the first double past the range.
        if (value >= 0 && value < 18446744073709551616.0 && std::floor(value) == value) {
            return static_cast<std::uint64_t>(value);
        }
    }
    return 0;
}

Json TwoFilesJsonDataStorage::Load() {
    Json candidate = Json::object();
    std::uint64_t candidateRevision = 0;
    fs::file_time_type candidateTime = fs::file_time_type::min();

    for (const fs::path* path : {&m_FilePath, &m_BackupPath}) {
        if (!Exists(*path)) {
            continue;
        }
        std::optional<std::string> bytes = platform::ReadFile(*path);
        if (!bytes) {
            // Not damage but a failed read: the file may be good, so it stays.
            engine::Log::Warning(std::string(LogPrefix) + "Cannot read " + path->string() + ", passed over");
            continue;
        }
        if (HoldsNoValue(*bytes)) {
            continue;  // an interrupted write of old; the next write to it replaces it
        }
        Json state = ParseText(*bytes);
        if (!state.is_object()) {
            std::error_code error;
            fs::remove(*path, error);
            engine::Log::Warning(std::string(LogPrefix) + "Deleted the damaged save file " + path->string() +
                                 (error ? " (failed: " + error.message() + ")" : ""));
            continue;
        }
        const std::uint64_t revision = ReadRevision(state);
        if (revision < candidateRevision) {
            continue;
        }
        std::error_code error;
        fs::file_time_type time = fs::last_write_time(*path, error);
        if (error) {
            time = fs::file_time_type::min();
        }
        if (revision == candidateRevision && time < candidateTime) {
            continue;
        }
        candidate = std::move(state);
        candidateRevision = revision;
        candidateTime = time;
    }
    m_CurrentRevision = candidateRevision;
    return candidate;
}

void TwoFilesJsonDataStorage::Save(Json state) {
    // The revision advances only once its file is written: after a failed write the next one
    // goes to the same file again, never over the file that holds the last good save.
    const std::uint64_t revision = m_CurrentRevision.load() + 1;
    state[std::string(RevisionKey)] = revision;
    // A text that is not valid UTF-8 must not stop every save from then on.
    const std::string bytes = state.dump(-1, ' ', false, Json::error_handler_t::replace);
    const fs::path& path = PathOf(revision);
    if (!platform::WriteFileAtomically(path, bytes)) {
        engine::Log::Error(std::string(LogPrefix) + "Revision " + std::to_string(revision) + " not written");
        return;
    }
    m_CurrentRevision = revision;
}

const fs::path& TwoFilesJsonDataStorage::PathOf(std::uint64_t revision) const {
    return revision % 2 == 1 ? m_FilePath : m_BackupPath;
}

}  // namespace SaveSystem
