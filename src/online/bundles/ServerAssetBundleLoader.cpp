/*
 * Brings one bundle into its holder, from the cache or from the server, as routines run by the
 * worker. A public load call creates a request and starts a sequence, which yields to the
 * manifest, load and cache steps in turn and ends in Finish. One sequence runs at a time: while
 * m_LoadRequest is set, further calls get that same request. Failure is not reported by the
 * request; callers look at the holder.
 */
#include "online/bundles/ServerAssetBundleLoader.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace RemoteResourcesSystem {

// Gives 0 before and between operations, the operation's own value while one runs, and 1 once
// finished, even if nothing was loaded.
float ServerAssetBundleLoader::LoadRequest::GetProgress() const {
    if (m_LoadOperation) {
        return m_LoadOperation->GetProgress();
    }
    return m_IsFinished ? 1.0f : 0.0f;
}

ServerAssetBundleLoader::ServerAssetBundleLoader(
    std::shared_ptr<AssetBundleServerManifestLoader> manifestLoader,
    std::shared_ptr<AssetBundleValidator> validator, std::shared_ptr<AssetBundleHolder> holder,
    std::shared_ptr<ProjectUtils::Worker> worker, std::shared_ptr<platform::BundleCache> cache)
    : m_ManifestLoader(std::move(manifestLoader)),
      m_Validator(std::move(validator)),
      m_Holder(std::move(holder)),
      m_Worker(std::move(worker)),
      m_Cache(std::move(cache)) {
    if (!m_ManifestLoader || !m_Validator || !m_Holder || !m_Worker || !m_Cache) {
        throw std::invalid_argument("ServerAssetBundleLoader: every collaborator is required");
    }
}

ServerAssetBundleLoader::~ServerAssetBundleLoader() {
    // The sequences reach this loader; none may outlive it.
    if (m_Running.IsRunning()) {
        m_Worker->Stop(m_Running);
    }
}

bool ServerAssetBundleLoader::HasCachedVersion() const {
    return !m_Cache->List(AssetBundleName()).empty();
}

bool ServerAssetBundleLoader::HasLatestVersion() const {
    const auto& manifest = m_ManifestLoader->GetManifest();
    if (!manifest) {
        return false;
    }
    const platform::BundleHash hash = manifest->GetHash(AssetBundleName());
    // A manifest without a usable hash for this bundle offers nothing newer, so that counts as up
    // to date. Being in the cache is enough; the version need not be held or valid.
    return !hash.IsValid() || m_Cache->Has(AssetBundleName(), hash);
}

std::shared_ptr<ILoadRequest> ServerAssetBundleLoader::LoadFromCache() {
    if (m_LoadRequest) {
        return m_LoadRequest;
    }
    auto request = std::make_shared<LoadRequest>();
    // Set before the start, so that a sequence ending early would find its own request to clear;
    // the local pointer keeps the returned request valid.
    m_LoadRequest = request;
    m_Running = m_Worker->Start(CacheSequence(request));
    return request;
}

std::shared_ptr<ILoadRequest> ServerAssetBundleLoader::LoadFromServerIfNeeded() {
    // May be a load from the cache already under way, in which case the server is not asked.
    if (m_LoadRequest) {
        return m_LoadRequest;
    }
    auto request = std::make_shared<LoadRequest>();
    m_LoadRequest = request;
    m_Running = m_Worker->Start(ServerSequence(request));
    return request;
}

void ServerAssetBundleLoader::Finish(const std::shared_ptr<LoadRequest>& request) {
    // The request is cleared and marked finished before the listeners run, so a listener sees the
    // final state and can start another load.
    if (m_LoadRequest == request) {
        m_LoadRequest.reset();
    }
    request->m_LoadOperation.reset();
    request->m_IsFinished = true;
    request->m_OnFinished.Invoke();
}

// Kept apart from CacheSteps so that ServerSequence can use the same steps and still finish its
// request only once.
engine::Routine ServerAssetBundleLoader::CacheSequence(std::shared_ptr<LoadRequest> request) {
    co_yield CacheSteps(request);
    Finish(request);
}

engine::Routine ServerAssetBundleLoader::CacheSteps(std::shared_ptr<LoadRequest> request) {
    std::vector<platform::BundleHash> versions = m_Cache->List(AssetBundleName());
    if (versions.empty()) {
        co_return;
    }
    // A single version leaves no order to decide, so the manifest is not waited for.
    if (versions.size() >= 2) {
        co_yield ManifestStep(CacheManifestTimeout);
        if (m_Manifest) {
            auto latest = std::find(versions.begin(), versions.end(), m_Manifest->GetHash(AssetBundleName()));
            if (latest != versions.end() && latest != versions.begin()) {
                // A swap, not a shift: with c the latest, a, b, c becomes c, b, a.
                std::iter_swap(versions.begin(), latest);
            }
        }
    }
    for (const platform::BundleHash& version : versions) {
        if (m_InvalidVersionHashes.contains(version)) {
            continue;
        }
        co_yield LoadStep(request, std::nullopt, version);
        if (m_Holder->IsAvailable()) {
            break;
        }
    }
}

engine::Routine ServerAssetBundleLoader::ServerSequence(std::shared_ptr<LoadRequest> request) {
    co_yield ManifestStep(ServerManifestTimeout);
    const platform::BundleHash latest =
        m_Manifest ? m_Manifest->GetHash(AssetBundleName()) : platform::BundleHash{};
    // The latest is already held, so all that is left is to clear older files.
    if (latest.IsValid() && latest == m_Holder->Hash()) {
        RemoveOtherVersions(latest);
    }
    if (latest.IsValid() && latest != m_Holder->Hash() && !m_InvalidVersionHashes.contains(latest)) {
        co_yield LoadStep(request, m_Manifest->GetDownloadURL(AssetBundleName()), latest);
    }
    // Reached when nothing was held and the server gave nothing, or when the new version failed
    // validation after the old one was let go. A failed download leaves the held bundle, and this
    // is skipped.
    if (!m_Holder->IsAvailable()) {
        co_yield CacheSteps(request);
    }
    Finish(request);
}

engine::Routine ServerAssetBundleLoader::ManifestStep(int timeout) {
    // Once obtained, the manifest is kept for the life of this loader; after a failure it stays
    // empty and the next load asks again.
    if (m_Manifest) {
        co_return;
    }
    // Another loader sharing the manifest loader may have fetched it already.
    if (!m_ManifestLoader->GetManifest()) {
        co_yield m_ManifestLoader->Load(timeout);
    }
    m_Manifest = m_ManifestLoader->GetManifest();
}

engine::Routine ServerAssetBundleLoader::LoadStep(std::shared_ptr<LoadRequest> request,
                                                  std::optional<std::string> url, platform::BundleHash hash) {
    engine::WaitUntil ready{[cache = m_Cache] { return cache->IsReady(); }};
    co_yield std::move(ready);
    // A held bundle stays in use while the new version only downloads.
    const bool holding = m_Holder->IsAvailable();
    auto operation = m_Cache->Get(AssetBundleName(), hash, url.value_or(std::string()), !holding);
    request->m_LoadOperation = operation;
    engine::WaitUntil downloaded{[operation] { return operation->IsDone(); }};
    co_yield std::move(downloaded);
    request->m_LoadOperation.reset();
    if (!operation->Succeeded()) {
        co_return;
    }
    // Comes only after a successful download, so a failed one costs nothing; from here until Set
    // the holder is empty.
    m_Holder->Clear(false);
    std::shared_ptr<const platform::BundleArchive> archive = operation->Archive();
    // The operation may bring no archive, as when it was told only to download; it is then read
    // from the cache.
    if (!archive) {
        archive = m_Cache->Load(AssetBundleName(), hash);
    }
    if (!archive) {
        co_return;
    }
    // Shared with the callback, so an answer that arrives after this routine was stopped still has
    // a place to go. No value means not answered yet, false means refused.
    auto validated = std::make_shared<std::optional<bool>>();
    m_Validator->Validate(std::make_shared<ArchiveAssetBundle>(archive),
                          [validated](const auto&, bool valid) { *validated = valid; });
    engine::WaitUntil checked{[validated] { return validated->has_value(); }};
    co_yield std::move(checked);
    if (**validated) {
        m_Holder->Set(archive, hash);
        // An older version held as a fallback must not delete the others; only the manifest's own
        // version may.
        if (m_Manifest && m_Manifest->GetHash(AssetBundleName()) == hash) {
            RemoveOtherVersions(hash);
        }
    } else {
        engine::Log::Warning("Bundle " + AssetBundleName() + " " + hash.ToString() + " is not valid");
        // The holder stays empty here, which sends the caller on to the next cached version.
        m_InvalidVersionHashes.insert(hash);
    }
}

// Removes every version but the kept one, so callers pass the hash of the bundle now held.
void ServerAssetBundleLoader::RemoveOtherVersions(const platform::BundleHash& kept) {
    for (const platform::BundleHash& version : m_Cache->List(AssetBundleName())) {
        if (version != kept) {
            m_Cache->Remove(AssetBundleName(), version);
        }
    }
}

}  // namespace RemoteResourcesSystem
