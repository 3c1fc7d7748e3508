#include "online/bundles/AssetBundleLoadTask.h"

#include <stdexcept>
#include <utility>

namespace RemoteResourcesSystem {

AssetBundleLoadTask::AssetBundleLoadTask(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                                         std::shared_ptr<IAssetBundleLoader> loader, float cooldown)
    : m_Dispatcher(std::move(dispatcher)), m_Loader(std::move(loader)), m_Cooldown(cooldown) {
    if (!m_Loader || m_Cooldown < 0.0f) {
        throw std::invalid_argument("AssetBundleLoadTask: a loader and a cooldown of 0 or more are required");
    }
}

engine::Routine AssetBundleLoadTask::Start() {
    if (m_Loader->HasLatestVersion()) {
        co_return;
    }
    while (true) {
        std::shared_ptr<ILoadRequest> request = m_Loader->LoadFromServerIfNeeded();
        engine::WaitUntil finished{[request] { return request->IsFinished(); }};
        co_yield std::move(finished);
        if (m_Loader->HasLatestVersion()) {
            break;
        }
        co_yield engine::WaitForSecondsRealtime{m_Cooldown};
    }
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

}  // namespace RemoteResourcesSystem
