#pragma once

#include <memory>

#include "ads/gate/StoreVersionLoaders.h"
#include "ads/gate/VersionManager.h"
#include "frame/session/ISessionTask.h"

namespace Ads {

// Closes the store-version gate and reloads the store's version, one load per cooldown, until it
// is at least this build's.
class StoreVersionLoadTask final : public ProjectUtils::ISessionTask {
public:
    StoreVersionLoadTask(std::shared_ptr<IStoreVersionLoader> loader, std::shared_ptr<VersionManager> manager,
                         float loadCooldown);

    bool ShouldRestartOnResume() const override { return false; }
    engine::Routine Start() override;

private:
    engine::Routine LoadOnce();

    std::shared_ptr<IStoreVersionLoader> m_VersionLoader;
    std::shared_ptr<VersionManager> m_VersionManager;
    float m_LoadCooldown;
};

}  // namespace Ads
