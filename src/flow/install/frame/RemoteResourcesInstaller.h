#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "online/bundles/IAssetBundleLoader.h"

namespace ProjectUtils {

// Balance tables through the resources, the downloaded bundles (their cache, the manifest, one
// loader and one session task per bundle) and the checks a downloaded bundle must pass; the art
// bundle serves the rigged character and extra item pictures.
class RemoteResourcesInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view ServerURLSetting = "BundleServerHost";
    static constexpr float ResourcesLoadCooldown = 60.0f;

    // The two loaders, balance first: the order of the loader list.
    struct Loaders {
        std::shared_ptr<RemoteResourcesSystem::IAssetBundleLoader> RemoteBalance;
        std::shared_ptr<RemoteResourcesSystem::IAssetBundleLoader> RemoteResources;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
