#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/routine/Routine.h"
#include "frame/Worker.h"
#include "online/bundles/AssetBundleHolder.h"
#include "online/bundles/AssetBundleServerManifestLoader.h"
#include "online/bundles/AssetBundleValidator.h"
#include "online/bundles/IAssetBundleLoader.h"
#include "platform/bundles/BundleCache.h"

namespace RemoteResourcesSystem {

// One bundle from the bundle server through the versioned cache. A version is held only once it
// passed validation; one that failed is never loaded again in this run.
class ServerAssetBundleLoader final : public IAssetBundleLoader {
public:
    // The manifest is asked for with these time-outs: briefly when only the order of cached
    // versions depends on it, else long enough for a slow line but never for ever.
    static constexpr int CacheManifestTimeout = 2;
    static constexpr int ServerManifestTimeout = 10;

    class LoadRequest final : public ILoadRequest {
    public:
        engine::EventListeners<>& OnFinished() override { return m_OnFinished; }
        float GetProgress() const override;
        bool IsFinished() const override { return m_IsFinished; }

    private:
        friend class ServerAssetBundleLoader;
        std::shared_ptr<platform::BundleRequest> m_LoadOperation;
        bool m_IsFinished = false;
        engine::Event<> m_OnFinished;
    };

    ServerAssetBundleLoader(std::shared_ptr<AssetBundleServerManifestLoader> manifestLoader,
                            std::shared_ptr<AssetBundleValidator> validator,
                            std::shared_ptr<AssetBundleHolder> holder,
                            std::shared_ptr<ProjectUtils::Worker> worker,
                            std::shared_ptr<platform::BundleCache> cache);
    ~ServerAssetBundleLoader() override;

    const std::string& AssetBundleName() const override { return m_Holder->AssetBundleName(); }
    bool IsLoaded() const override { return m_Holder->IsAvailable(); }
    bool HasCachedVersion() const override;
    std::shared_ptr<ILoadRequest> LoadFromCache() override;
    bool HasLatestVersion() const override;
    std::shared_ptr<ILoadRequest> LoadFromServerIfNeeded() override;

    bool IsInvalid(const platform::BundleHash& hash) const { return m_InvalidVersionHashes.contains(hash); }

private:
    engine::Routine CacheSequence(std::shared_ptr<LoadRequest> request);
    engine::Routine CacheSteps(std::shared_ptr<LoadRequest> request);
    engine::Routine ServerSequence(std::shared_ptr<LoadRequest> request);
    engine::Routine ManifestStep(int timeout);
    engine::Routine LoadStep(std::shared_ptr<LoadRequest> request, std::optional<std::string> url,
                             platform::BundleHash hash);
    void RemoveOtherVersions(const platform::BundleHash& kept);
    void Finish(const std::shared_ptr<LoadRequest>& request);

    std::set<platform::BundleHash> m_InvalidVersionHashes;
    std::shared_ptr<AssetBundleServerManifestLoader> m_ManifestLoader;
    std::shared_ptr<AssetBundleValidator> m_Validator;
    std::shared_ptr<AssetBundleHolder> m_Holder;
    std::shared_ptr<ProjectUtils::Worker> m_Worker;
    std::shared_ptr<platform::BundleCache> m_Cache;
    std::optional<AssetBundleServerManifest> m_Manifest;
    std::shared_ptr<LoadRequest> m_LoadRequest;
    engine::RoutineHandle m_Running;
};

}  // namespace RemoteResourcesSystem
