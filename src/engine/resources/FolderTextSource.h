#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ITextSource.h"

namespace engine {

// Text resources stored as files under a root folder. "Balance/Job" is looked for as
// Balance/Job.csv, then Balance/Job.json, then Balance/Job.txt; the first that exists wins.
class FolderTextSource final : public ITextSource {
public:
    static constexpr std::string_view Extensions[] = {".csv", ".json", ".txt"};

    explicit FolderTextSource(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_Root; }

    std::optional<std::string> LoadText(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::filesystem::path m_Root;
};

}  // namespace engine
