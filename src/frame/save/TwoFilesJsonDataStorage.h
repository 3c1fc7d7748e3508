#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "frame/save/IJsonDataStorage.h"

namespace SaveSystem {

// The save object in two files that take turns: odd revisions go to the first, even ones to the
// second, so the last good save is never the file being written. Every write replaces its file
// in one step (temporary file, flush, rename). Loading takes the readable file with the higher
// revision, a tie going to the one written later.
class TwoFilesJsonDataStorage final : public IJsonDataStorage {
public:
    static constexpr std::string_view SaveFilePath = "Save";
    static constexpr std::string_view BackupFilePath = "Save2";
    static constexpr std::string_view RevisionKey = "Revision";

    // The names are file names inside folder.
    TwoFilesJsonDataStorage(const std::filesystem::path& folder, std::string_view filePath = SaveFilePath,
                            std::string_view backupPath = BackupFilePath);

    std::vector<std::filesystem::path> GetSaveFilesPaths() const override;
    Json Load() override;
    void Save(Json state) override;

    // The revision last loaded or written; 0 before any.
    std::uint64_t CurrentRevision() const { return m_CurrentRevision.load(); }

    // "Revision" of a save object: 0 when missing, negative or not a whole number.
    static std::uint64_t ReadRevision(const Json& state);

private:
    const std::filesystem::path& PathOf(std::uint64_t revision) const;

    std::filesystem::path m_FilePath;
    std::filesystem::path m_BackupPath;
    std::atomic<std::uint64_t> m_CurrentRevision{0};
};

}  // namespace SaveSystem
