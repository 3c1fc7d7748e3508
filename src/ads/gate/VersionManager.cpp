/*
 * Compares the build with the store's version and keeps empty strings out of the stored one.
 */
#include "ads/gate/VersionManager.h"

#include "values/VersionComparer.h"

namespace Ads {

bool VersionManager::IsOlderOrEqualToStoreVersion() const {
    if (!HasStoreVersion()) {
        return false;
    }
    // With 1.3 in the store, builds 1.2 and 1.3 pass and 1.4 does not.
    return ProjectUtils::VersionComparer::Compare(m_ApplicationVersion, *m_StoreVersion) <= 0;
}

void VersionManager::SetStoreVersion(const std::string& version) {
    if (!version.empty()) {
        m_StoreVersion = version;
    }
}

void VersionManager::ResetStoreVersion(const std::string& version) {
    if (!HasStoreVersion() && !version.empty()) {
        m_StoreVersion = version;
    }
}

}  // namespace Ads
