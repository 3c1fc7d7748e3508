/*
 * Drives the gate's retry loop. Constructing the task already closes the gate, before Start runs;
 * Start then loads until the manager's comparison passes, and LoadOnce hands over only a version
 * from a finished load.
 */
#include "ads/gate/StoreVersionLoadTask.h"

#include <algorithm>
#include <utility>

#include "engine/routine/Instruction.h"

namespace Ads {

StoreVersionLoadTask::StoreVersionLoadTask(std::shared_ptr<IStoreVersionLoader> loader,
                                           std::shared_ptr<VersionManager> manager, float loadCooldown)
    : m_VersionLoader(std::move(loader)),
      m_VersionManager(std::move(manager)),
      m_LoadCooldown(std::max(0.0f, loadCooldown)) {
    m_VersionManager->SetIgnoreStoreVersion(false);
}

engine::Routine StoreVersionLoadTask::LoadOnce() {
    co_yield m_VersionLoader->Load();
    if (m_VersionLoader->IsLoaded()) {
        const std::string version = m_VersionLoader->GetVersion();
        if (!version.empty()) {
            m_VersionManager->SetStoreVersion(version);
        }
    }
}

engine::Routine StoreVersionLoadTask::Start() {
    // A version the manager already holds may be enough; then no request is sent.
    if (m_VersionManager->IsOlderOrEqualToStoreVersion()) {
        co_return;
    }
    co_yield LoadOnce();
    // A failed or empty load leaves the manager unchanged, so the loop waits and tries again.
    while (!m_VersionManager->IsOlderOrEqualToStoreVersion()) {
        co_yield engine::WaitForSecondsRealtime{m_LoadCooldown};
        co_yield LoadOnce();
    }
}

}  // namespace Ads
