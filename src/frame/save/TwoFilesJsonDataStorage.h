#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "frame/save/IJsonDataStorage.h"
#include "frame/save/SaveText.h"
#include "platform/Clocks.h"

namespace SaveSystem {

// The save object in two files that take turns: odd revisions go to the first, even ones to the
// second, so the last good save is never the file being written. Every write replaces its file
// in one step (temporary file, flush, rename). Loading takes the readable file with the newer
// revision, a tie going to the one written later. A damaged file is kept aside under a name with
// the time, never deleted, so that a life can still be recovered by hand. A file with records that
// do not convert counts as damaged while a readable one is there; when none is, the newest loads
// with those records at their defaults, and a copy of it is kept aside.
class TwoFilesJsonDataStorage final : public IJsonDataStorage {
public:
    static constexpr std::string_view SaveFilePath = "Save";
    static constexpr std::string_view BackupFilePath = "Save2";
    static constexpr std::string_view RevisionKey = "Revision";
    // A damaged "Save" becomes "Save.damaged-20250131-120000" (local time).
    static constexpr std::string_view DamagedInfix = ".damaged-";
    // Kept aside files beyond these, the oldest first, are deleted.
    static constexpr std::size_t KeptDamagedFiles = 5;

    // The names are file names inside folder; the clock names the files kept aside (the system's
    // when none).
    TwoFilesJsonDataStorage(const std::filesystem::path& folder, std::string_view filePath = SaveFilePath,
                            std::string_view backupPath = BackupFilePath,
                            std::shared_ptr<const platform::ILocalClock> clock = nullptr);

    platform::ExistingFiles GetSaveFilesPaths() const override;
    Json Load() override { return Load(ReadableCheck()); }
    // The newest object isReadable accepts, else the newest one (see above). Also removes what
    // interrupted writes left behind.
    Json Load(const ReadableCheck& isReadable) override;
    std::error_code Save(Json state) override;
    // The same bytes as the object of the records would give, each record converted and written
    // out on its own.
    std::error_code SaveRecords(const DictionaryWriteValueContainer& records) override;

    // What SaveRecords writes for revision, in place of what bytes held.
    static void WriteRecords(SaveBytes& bytes, const DictionaryWriteValueContainer& records,
                             std::uint64_t revision);

    // The revision last loaded or written; 0 before any.
    std::uint64_t CurrentRevision() const { return m_CurrentRevision.load(); }

    // "Revision" of a save object: 0 when missing, negative or not a whole number.
    static std::uint64_t ReadRevision(const Json& state);
    // The revision after revision. Past 2^64-1 the count goes on at 2, so the files keep their
    // turns (the last one is odd) and 0, which stands for none, is never written.
    static std::uint64_t NextRevision(std::uint64_t revision);
    // Whether revision a was written after b. Revisions compare as serial numbers, so that the
    // count going on past its limit still wins: a is newer when it lies less than half the range
    // ahead of b. 0 (none) is older than every revision.
    static bool IsNewerRevision(std::uint64_t a, std::uint64_t b);

private:
    const std::filesystem::path& PathOf(std::uint64_t revision) const;
    std::error_code Write(std::uint64_t revision, std::string_view bytes);
    // Renames (or copies) a damaged file beside the saves and drops the oldest kept beyond
    // KeptDamagedFiles.
    void KeepAside(const std::filesystem::path& path, std::string_view why, bool copy);
    std::string TimeText() const;

    std::filesystem::path m_FilePath;
    std::filesystem::path m_BackupPath;
    std::shared_ptr<const platform::ILocalClock> m_Clock;
    std::atomic<std::uint64_t> m_CurrentRevision{0};
    // The text of the records, kept between saves; the save thread's alone.
    SaveBytes m_Bytes;
};

}  // namespace SaveSystem
