#pragma once

#include <string>
#include <string_view>

#include "frame/save/ValueContainers.h"

namespace SaveSystem {

// The version of the running build, and the version of the build that wrote the loaded save,
// so that handlers can migrate older records.
class VersionInfo {
public:
    static constexpr std::string_view VersionKey = "Version";

    explicit VersionInfo(std::string applicationVersion);

    const std::string& ApplicationVersion() const { return m_ApplicationVersion; }
    // The version found in the loaded save; the running build's before a load and when the save
    // has none.
    const std::string& Version() const { return m_Version; }

    void Save(IWriteValueContainer& container) const;
    void Load(const IReadValueContainer& container);

    // Whether the save was written by a build older than this one, or than the given version.
    bool IsOlderVersion() const;
    bool IsOlderVersion(std::string_view version) const;

private:
    std::string m_ApplicationVersion;
    std::string m_Version;
};

}  // namespace SaveSystem
