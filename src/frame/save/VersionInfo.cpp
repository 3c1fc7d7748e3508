#include "frame/save/VersionInfo.h"

#include "values/VersionComparer.h"

namespace SaveSystem {

VersionInfo::VersionInfo(std::string applicationVersion)
    : m_ApplicationVersion(std::move(applicationVersion)), m_Version(m_ApplicationVersion) {}

void VersionInfo::Save(IWriteValueContainer& container) const {
    container.SetValue(std::string(VersionKey), m_ApplicationVersion);
}

void VersionInfo::Load(const IReadValueContainer& container) {
    std::string version = container.GetValue<std::string>(VersionKey);
    // A first launch, or a save without a version, is never older than the running build.
    m_Version = version.empty() ? m_ApplicationVersion : std::move(version);
}

bool VersionInfo::IsOlderVersion() const {
    return IsOlderVersion(m_ApplicationVersion);
}

bool VersionInfo::IsOlderVersion(std::string_view version) const {
    return ProjectUtils::VersionComparer::Compare(m_Version, version) < 0;
}

}  // namespace SaveSystem
