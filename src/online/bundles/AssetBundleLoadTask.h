#pragma once

#include <memory>

#include "frame/UpdateDispatcher.h"
#include "frame/session/ISessionTask.h"
#include "online/bundles/IAssetBundleLoader.h"

namespace RemoteResourcesSystem {

// Keeps asking the server, every cooldown seconds of real time, until the manifest's version of
// the bundle is cached; then tells the screens once.
class AssetBundleLoadTask final : public ProjectUtils::ISessionTask {
public:
    AssetBundleLoadTask(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                        std::shared_ptr<IAssetBundleLoader> loader, float cooldown);

    bool ShouldRestartOnResume() const override { return false; }
    engine::Routine Start() override;

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<IAssetBundleLoader> m_Loader;
    float m_Cooldown;
};

}  // namespace RemoteResourcesSystem
