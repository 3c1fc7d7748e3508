#include "frame/save/TwoFilesJsonDataStorage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Workers.h"
#include "platform/Files.h"

namespace SaveSystem {

namespace fs = std::filesystem;

namespace {

constexpr const char* LogPrefix = "[TwoFilesJsonDataStorage] ";

bool HoldsNoValue(const std::string& bytes) {
    return bytes.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The entry itself: a link that leads nowhere or to itself is there all the same.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

struct Candidate {
    const fs::path* Path = nullptr;
    Json State;
    std::uint64_t Revision = 0;
    fs::file_time_type Time = fs::file_time_type::min();
};

// The newer revision first; a tie goes to the later write, then to the file visited later.
bool ComesFirst(const Candidate& a, const Candidate& b) {
    if (a.Revision != b.Revision) {
        return TwoFilesJsonDataStorage::IsNewerRevision(a.Revision, b.Revision);
    }
    return a.Time > b.Time;
}

}  // namespace

TwoFilesJsonDataStorage::TwoFilesJsonDataStorage(const fs::path& folder, std::string_view filePath,
                                                 std::string_view backupPath,
                                                 std::shared_ptr<const platform::ILocalClock> clock)
    : m_FilePath(folder / filePath),
      m_BackupPath(folder / backupPath),
      m_Clock(clock ? std::move(clock) : std::make_shared<platform::SystemLocalClock>()) {}

platform::ExistingFiles TwoFilesJsonDataStorage::GetSaveFilesPaths() const {
    return platform::ExistingFiles({m_FilePath, m_BackupPath});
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

std::uint64_t TwoFilesJsonDataStorage::NextRevision(std::uint64_t revision) {
    return revision == std::numeric_limits<std::uint64_t>::max() ? 2 : revision + 1;
}

bool TwoFilesJsonDataStorage::IsNewerRevision(std::uint64_t a, std::uint64_t b) {
    if (a == b || a == 0) {
        return false;
    }
    if (b == 0) {
        return true;
    }
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    const std::uint64_t ahead = a - b;  // modulo 2^64
    return ahead == Half ? a > b : ahead < Half;
}

Json TwoFilesJsonDataStorage::Load(const ReadableCheck& isReadable) {
    // No write runs at a load: what a cut-short one left is garbage.
    for (const fs::path* path : {&m_FilePath, &m_BackupPath}) {
        if (const std::size_t removed = platform::RemoveLeftoverTemporaryFiles(*path); removed > 0) {
            engine::Log::Info(std::string(LogPrefix) + "Removed " + std::to_string(removed) +
                              " temporary file(s) of interrupted writes of " + path->filename().string());
        }
    }

    // Both files are read and parsed side by side; what is said of them, on this thread.
    struct Read {
        const fs::path* Path = nullptr;
        platform::FileRead File;
        Json State;
    };
    std::vector<Read> reads;
    for (const fs::path* path : {&m_FilePath, &m_BackupPath}) {
        if (Exists(*path)) {
            reads.push_back({path, platform::FileRead(), Json()});
        }
    }
    engine::RunOnWorkers(reads.size(), [&reads](std::size_t worker, std::size_t workers) {
        for (std::size_t i = worker; i < reads.size(); i += workers) {
            reads[i].File = platform::ReadRegularFile(*reads[i].Path);
            if (reads[i].File && !HoldsNoValue(reads[i].File.Bytes)) {
                reads[i].State = ParseText(reads[i].File.Bytes);
            }
        }
    });
    std::vector<Candidate> candidates;
    for (Read& read : reads) {
        const fs::path* path = read.Path;
        if (read.File.IsForeign()) {
            // A folder, a pipe or a file no save comes near: the saves write a fresh one.
            KeepAside(*path, read.File.Why, false);
            continue;
        }
        if (read.File.Outcome == platform::FileReadOutcome::Missing) {
            continue;  // a link to nothing: the next write replaces it
        }
        if (!read.File) {
            // Not damage but a failed read: the file may be good, so it stays.
            engine::Log::Warning(std::string(LogPrefix) + "Cannot read " + path->string() + ", passed over");
            continue;
        }
        if (HoldsNoValue(read.File.Bytes)) {
            continue;  // an interrupted write of old; the next write to it replaces it
        }
        Json state = std::move(read.State);
        if (!state.is_object()) {
            KeepAside(*path, "not a JSON object", false);
            continue;
        }
        Candidate candidate{path, std::move(state), 0, fs::file_time_type::min()};
        candidate.Revision = ReadRevision(candidate.State);
        std::error_code error;
        candidate.Time = fs::last_write_time(*path, error);
        if (error) {
            candidate.Time = fs::file_time_type::min();
        }
        candidates.push_back(std::move(candidate));
    }
    // Stable: of two equal ones the one visited later ("Save2") goes first.
    std::reverse(candidates.begin(), candidates.end());
    std::stable_sort(candidates.begin(), candidates.end(), ComesFirst);

    // A file with a record that does not convert would load that feature afresh, and the saves
    // would then write it over the older file's good life: the first readable one wins.
    auto chosen = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& candidate) {
        return !isReadable || isReadable(candidate.State);
    });
    const bool noneReadable = chosen == candidates.end();
    for (auto it = candidates.begin(); it != chosen; ++it) {
        if (!(noneReadable && it == candidates.begin())) {
            KeepAside(*it->Path, "its records cannot be read", false);
        }
    }
    if (candidates.empty()) {
        m_CurrentRevision = 0;
        return Json::object();
    }
    if (noneReadable) {
        // Nothing better: the newest loads as it is, its unreadable records at their defaults. The
        // saves will write over it, so a copy of it is kept.
        chosen = candidates.begin();
        KeepAside(*chosen->Path, "some of its records cannot be read; it loads all the same", true);
    }
    m_CurrentRevision = chosen->Revision;
    return std::move(chosen->State);
}

std::error_code TwoFilesJsonDataStorage::Save(Json state) {
    // The revision advances only once its file is written: after a failed write the next one
    // goes to the same file again, never over the file that holds the last good save.
    const std::uint64_t revision = NextRevision(m_CurrentRevision.load());
    state[std::string(RevisionKey)] = revision;
    // A text that is not valid UTF-8 must not stop every save from then on.
    return Write(revision, state.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::error_code TwoFilesJsonDataStorage::SaveRecords(const DictionaryWriteValueContainer& records) {
    const std::uint64_t revision = NextRevision(m_CurrentRevision.load());
    WriteRecords(m_Bytes, records, revision);
    return Write(revision, m_Bytes.View());
}

void TwoFilesJsonDataStorage::WriteRecords(SaveBytes& bytes, const DictionaryWriteValueContainer& records,
                                           std::uint64_t revision) {
    // As the whole object's compact text: members in order, the revision in place of a stored one
    // or last.
    bytes.Clear();
    bytes += '{';
    const auto member = [&bytes](std::string_view key) {
        if (bytes.Size() > 1) {
            bytes += ',';
        }
        detail::AppendText(bytes, key);
        bytes += ':';
    };
    bool revisionWritten = false;
    for (const auto& entry : records.GetValues()) {
        member(entry.Key);
        if (entry.Key == RevisionKey) {
            WriteText(bytes, revision);
            revisionWritten = true;
        } else if (entry.Value) {
            entry.Value->WriteText(bytes);
        } else {
            bytes += "null";
        }
    }
    if (!revisionWritten) {
        member(RevisionKey);
        WriteText(bytes, revision);
    }
    bytes += '}';
}

std::error_code TwoFilesJsonDataStorage::Write(std::uint64_t revision, std::string_view bytes) {
    const fs::path& path = PathOf(revision);
    std::error_code error;
    if (!platform::WriteFileAtomically(path, bytes, error)) {
        engine::Log::Error(std::string(LogPrefix) + "Revision " + std::to_string(revision) + " not written");
        return error;
    }
    m_CurrentRevision = revision;
    return {};
}

const fs::path& TwoFilesJsonDataStorage::PathOf(std::uint64_t revision) const {
    return revision % 2 == 1 ? m_FilePath : m_BackupPath;
}

std::string TwoFilesJsonDataStorage::TimeText() const {
    const platform::LocalDateTime now = m_Clock->Now();
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year, now.Month, now.Day, now.Hour, now.Minute,
                       now.Second);
}

void TwoFilesJsonDataStorage::KeepAside(const fs::path& path, std::string_view why, bool copy) {
    const fs::path folder = path.parent_path();
    const std::string stem = path.filename().string() + std::string(DamagedInfix) + TimeText();
    fs::path kept = folder / stem;
    for (int n = 2; Exists(kept) && n < 100; ++n) {
        kept = folder / (stem + "-" + std::to_string(n));
    }
    std::error_code error;
    if (copy) {
        fs::copy_file(path, kept, error);
    } else {
        fs::rename(path, kept, error);
    }
    if (error) {
        engine::Log::Error(std::string(LogPrefix) + "The save file " + path.string() + " is damaged (" +
                           std::string(why) + ") and cannot be kept aside: " + error.message());
        return;
    }
    engine::Log::Warning(std::string(LogPrefix) + "The save file " + path.string() + " is damaged (" +
                         std::string(why) + "); kept as " + kept.string());

    // The newest few are enough to recover a life by hand.
    std::vector<std::pair<std::string, fs::path>> keptFiles;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        for (const fs::path* save : {&m_FilePath, &m_BackupPath}) {
            const std::string prefix = save->filename().string() + std::string(DamagedInfix);
            if (name.starts_with(prefix)) {
                keptFiles.emplace_back(name.substr(prefix.size()), it->path());
            }
        }
    }
    if (keptFiles.size() <= KeptDamagedFiles) {
        return;
    }
    std::sort(keptFiles.begin(), keptFiles.end(), [](const auto& a, const auto& b) { return a > b; });
    for (std::size_t i = KeptDamagedFiles; i < keptFiles.size(); ++i) {
        fs::remove(keptFiles[i].second, error);
    }
}

}  // namespace SaveSystem
