#pragma once

#include <optional>
#include <string>

namespace Ads {

// Holds the version the app store offers and, once a load task has closed it, keeps
// interstitials back in a build newer than that (a build under review). Open by default.
class VersionManager {
public:
    explicit VersionManager(std::string applicationVersion)
        : m_ApplicationVersion(std::move(applicationVersion)) {}

    const std::optional<std::string>& StoreVersion() const { return m_StoreVersion; }
    bool IgnoreStoreVersion() const { return m_IgnoreStoreVersion; }
    void SetIgnoreStoreVersion(bool ignore) { m_IgnoreStoreVersion = ignore; }

    // False while no store version is known; 1.2 is equal to 1.2.0.
    bool IsOlderOrEqualToStoreVersion() const;
    bool CouldShowInterstitials() const { return m_IgnoreStoreVersion || IsOlderOrEqualToStoreVersion(); }
    bool HideUnusedInApps() const { return CouldShowInterstitials(); }
    bool InProduction() const { return IsOlderOrEqualToStoreVersion(); }
    bool HasStoreVersion() const { return m_StoreVersion && !m_StoreVersion->empty(); }

    // An empty version changes nothing.
    void SetStoreVersion(const std::string& version);
    // Only while none is known.
    void ResetStoreVersion(const std::string& version);

private:
    std::string m_ApplicationVersion;
    std::optional<std::string> m_StoreVersion;
    bool m_IgnoreStoreVersion = true;
};

}  // namespace Ads
