#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A place text resources come from: the built-in data folder, or a downloaded bundle that
// replaces some of its tables. Paths are relative and carry no extension ("Balance/Job").
class ITextSource {
public:
    virtual ~ITextSource() = default;

    virtual std::optional<std::string> LoadText(std::string_view path) const = 0;
    // Every text resource under the folder and its subfolders, as paths without extension.
    // An empty folder lists everything.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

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

// The game's text resources: override sources (downloaded bundles) are searched first, the
// most recently added first, then the built-in source. Paths are checked; an unsafe one is
// refused with a log line and gives nothing. Used on the main thread.
class Resources {
public:
    explicit Resources(std::shared_ptr<const ITextSource> builtIn);
    // The built-in data folder.
    explicit Resources(const std::filesystem::path& root);

    std::optional<std::string> LoadText(std::string_view path) const;
    // The union of every source's resources under the folder, sorted, without duplicates.
    std::vector<std::string> ListTexts(std::string_view folder) const;

    void AddOverride(std::shared_ptr<const ITextSource> source);
    void RemoveOverride(const ITextSource* source);

private:
    std::shared_ptr<const ITextSource> m_BuiltIn;
    std::vector<std::shared_ptr<const ITextSource>> m_Overrides;  // searched from the back
};

}  // namespace engine
