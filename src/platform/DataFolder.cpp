/*
 * Works out where the application writes its data and where it reads its built-in resources. Both
 * searches try an environment variable first and fall back step by step, ending in a path even
 * when nothing suitable is found. Resolving the persistent folder creates nothing; that waits for
 * the first call of Path().
 */
#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path HomeFolder(const IEnvironment& environment) {
    if (auto home = environment.GetNonEmpty("HOME")) {
        return *home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // getpwuid_r also returns 0 when the user has no entry and reports that through a null result,
    // so both are checked.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
        result->pw_dir != nullptr && result->pw_dir[0] != '\0') {
        return result->pw_dir;
    }
    engine::Log::Warning("[DataFolder] No home folder, using the current folder");
    return fs::current_path();
}

fs::path Absolute(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // A path that can't be made absolute is returned as it came, without an exception.
    return error ? path : absolute;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path) : m_Path(std::move(path)) {}

// An atomic can't be copied, so the copy is written by hand. It takes the flag along, so a copy of
// a created folder doesn't create it again.
DataFolder::DataFolder(const DataFolder& other) : m_Path(other.m_Path), m_Created(other.m_Created.load()) {}

DataFolder& DataFolder::operator=(const DataFolder& other) {
    m_Path = other.m_Path;
    m_Created = other.m_Created.load();
    return *this;
}

DataFolder DataFolder::Resolve(const ApplicationInfo& application, const IEnvironment& environment) {
    return DataFolder(ResolvePath(application, environment));
}

fs::path DataFolder::ResolvePath(const ApplicationInfo& application, const IEnvironment& environment) {
    if (auto home = environment.GetNonEmpty(HomeVariable)) {
        return Absolute(*home);
    }
    // Relative XDG paths are invalid and must be ignored.
    if (auto xdg = environment.GetNonEmpty("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        return fs::path(*xdg) / application.Identifier;
    }
    return Absolute(HomeFolder(environment) / ".local" / "share" / application.Identifier);
}

// m_Created is set only on success: after a failure the path is still returned, and the next call
// tries and logs again. Threads that arrive together may both create the folder, which is harmless
// because an existing one is no error.
const fs::path& DataFolder::Path() const {
    if (!m_Created.load()) {
        std::error_code error;
        fs::create_directories(m_Path, error);
        if (!error && fs::is_directory(m_Path, error)) {
            m_Created = true;
        } else {
            engine::Log::Error("[DataFolder] Cannot create " + m_Path.string() +
                               (error ? ": " + error.message() : std::string(": not a folder")));
        }
    }
    return m_Path;
}

fs::path BuiltInDataFolder::Resolve(const IEnvironment& environment) {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // LIFESIM_DATA_DIR is here a macro with the path fixed at build time; the environment variable
    // of the same name is read in the other overload and wins over it.
    return Resolve(environment, LIFESIM_DATA_DIR, error ? fs::current_path(error) : executable.parent_path());
}

fs::path BuiltInDataFolder::Resolve(const IEnvironment& environment, const fs::path& compiledFolder,
                                    const fs::path& executableFolder) {
    if (auto folder = environment.GetNonEmpty(Variable)) {
        return Absolute(*folder);
    }
    std::error_code error;
    // The overload with an error code returns false for an unreadable path instead of throwing, so
    // the search goes on.
    if (!compiledFolder.empty() && fs::is_directory(compiledFolder, error)) {
        return compiledFolder;
    }
    return executableFolder / "data";
}

}  // namespace platform
