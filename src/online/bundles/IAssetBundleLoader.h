#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"

namespace RemoteResourcesSystem {

// A load in progress; finished once for good.
class ILoadRequest {
public:
    virtual ~ILoadRequest() = default;
    virtual engine::EventListeners<>& OnFinished() = 0;
    virtual float GetProgress() const = 0;
    virtual bool IsFinished() const = 0;
};

// Loads one downloaded bundle into its holder: from the cache at start-up, from the server later.
// A second caller during a load gets the same request.
class IAssetBundleLoader {
public:
    virtual ~IAssetBundleLoader() = default;
    virtual const std::string& AssetBundleName() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool HasCachedVersion() const = 0;
    virtual std::shared_ptr<ILoadRequest> LoadFromCache() = 0;
    virtual bool HasLatestVersion() const = 0;
    virtual std::shared_ptr<ILoadRequest> LoadFromServerIfNeeded() = 0;
};

}  // namespace RemoteResourcesSystem
