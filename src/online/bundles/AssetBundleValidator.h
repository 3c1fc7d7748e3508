#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "di/Deps.h"
#include "engine/routine/RoutineRunner.h"
#include "frame/Worker.h"
#include "online/bundles/IAssetBundleValidator.h"

namespace RemoteResourcesSystem {

// Runs every bound bundle check in binding order, stopping at the first that fails.
class AssetBundleValidator {
public:
    using ValidationHandler =
        std::function<void(const std::shared_ptr<const IAssetBundle>& bundle, bool result)>;
    using Inject = di::Deps<ProjectUtils::Worker, std::vector<std::shared_ptr<IAssetBundleValidator>>>;

    AssetBundleValidator(std::shared_ptr<ProjectUtils::Worker> worker,
                         std::vector<std::shared_ptr<IAssetBundleValidator>> validators);

    // Starts the checks on the worker; the caller may wait on the handle.
    engine::RoutineHandle Validate(std::shared_ptr<const IAssetBundle> bundle,
                                   ValidationHandler handler = {});
    bool ValidationResult() const { return m_ValidationResult; }

private:
    static engine::Routine Run(AssetBundleValidator* self, std::shared_ptr<const IAssetBundle> bundle,
                               ValidationHandler handler);

    std::vector<std::shared_ptr<IAssetBundleValidator>> m_Validators;
    std::shared_ptr<ProjectUtils::Worker> m_Worker;
    bool m_ValidationResult = true;
};

}  // namespace RemoteResourcesSystem
