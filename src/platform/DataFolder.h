#pragma once

#include <atomic>
#include <filesystem>

#include "platform/ApplicationInfo.h"
#include "platform/Environment.h"

namespace platform {

// The persistent data folder: saves, settings, the device id and logs live here. Resolved from
// $LIFESIM_DATA_HOME, else $XDG_DATA_HOME/<identifier>, else ~/.local/share/<identifier>.
class DataFolder {
public:
    static constexpr std::string_view HomeVariable = "LIFESIM_DATA_HOME";

    // A fixed folder (tests, tools).
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder& other);
    DataFolder& operator=(const DataFolder& other);

    static DataFolder Resolve(const ApplicationInfo& application, const IEnvironment& environment);
    static std::filesystem::path ResolvePath(const ApplicationInfo& application,
                                             const IEnvironment& environment);

    // The folder, created the first time it is asked for (an error is logged if that fails).
    const std::filesystem::path& Path() const;

private:
    std::filesystem::path m_Path;
    mutable std::atomic<bool> m_Created{false};
};

// The built-in resources root: $LIFESIM_DATA_DIR, else the data folder the build was made
// from when it exists, else data/ beside the executable.
class BuiltInDataFolder {
public:
    static constexpr std::string_view Variable = "LIFESIM_DATA_DIR";

    static std::filesystem::path Resolve(const IEnvironment& environment);
    static std::filesystem::path Resolve(const IEnvironment& environment,
                                         const std::filesystem::path& compiledFolder,
                                         const std::filesystem::path& executableFolder);
};

}  // namespace platform
