#include "online/bundles/AssetBundleHolder.h"

#include <stdexcept>
#include <utility>

namespace RemoteResourcesSystem {

ArchiveAssetBundle::ArchiveAssetBundle(std::shared_ptr<const platform::BundleArchive> archive)
    : m_Archive(std::move(archive)) {
    if (!m_Archive) {
        throw std::invalid_argument("ArchiveAssetBundle: the archive is required");
    }
}

AssetBundleHolder::AssetBundleHolder(std::string assetBundleName)
    : m_AssetBundleName(std::move(assetBundleName)) {
    if (m_AssetBundleName.empty()) {
        throw std::invalid_argument("AssetBundleHolder: the bundle name is required");
    }
}

void AssetBundleHolder::Set(std::shared_ptr<const platform::BundleArchive> bundle,
                            platform::BundleHash hash) {
    m_Bundle = std::move(bundle);
    m_Hash = m_Bundle ? hash : platform::BundleHash{};
    OnChanged();
}

void AssetBundleHolder::Clear(bool) {
    if (!m_Bundle) {
        return;
    }
    m_Bundle.reset();
    m_Hash = {};
    OnChanged();
}

std::optional<std::string> AssetBundleHolder::Load(platform::BundleArchive::Kind kind,
                                                   std::string_view assetName) const {
    if (!m_Bundle) {
        return std::nullopt;
    }
    return m_Bundle->Get(kind, assetName);
}

}  // namespace RemoteResourcesSystem
