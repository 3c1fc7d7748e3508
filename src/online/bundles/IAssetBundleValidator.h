#pragma once

#include <memory>

#include "engine/routine/Routine.h"
#include "online/bundles/IAssetBundle.h"

namespace RemoteResourcesSystem {

// One check of a downloaded bundle; its result is read once the sequence has ended.
class IAssetBundleValidator {
public:
    virtual ~IAssetBundleValidator() = default;
    virtual bool ValidationResult() const = 0;
    virtual engine::Routine Validate(std::shared_ptr<const IAssetBundle> bundle) = 0;
};

}  // namespace RemoteResourcesSystem
