#include "online/bundles/AssetBundleValidator.h"

#include <stdexcept>

namespace RemoteResourcesSystem {

AssetBundleValidator::AssetBundleValidator(std::shared_ptr<ProjectUtils::Worker> worker,
                                           std::vector<std::shared_ptr<IAssetBundleValidator>> validators)
    : m_Validators(std::move(validators)), m_Worker(std::move(worker)) {
    if (!m_Worker) {
        throw std::invalid_argument("AssetBundleValidator: the worker is required");
    }
}

engine::RoutineHandle AssetBundleValidator::Validate(std::shared_ptr<const IAssetBundle> bundle,
                                                     ValidationHandler handler) {
    return m_Worker->Start(Run(this, std::move(bundle), std::move(handler)));
}

engine::Routine AssetBundleValidator::Run(AssetBundleValidator* self,
                                          std::shared_ptr<const IAssetBundle> bundle,
                                          ValidationHandler handler) {
    self->m_ValidationResult = true;
    for (const auto& validator : self->m_Validators) {
        engine::Routine check = validator->Validate(bundle);
        co_yield std::move(check);
        if (!validator->ValidationResult()) {
            self->m_ValidationResult = false;
            break;
        }
    }
    if (handler) {
        handler(bundle, self->m_ValidationResult);
    }
}

}  // namespace RemoteResourcesSystem
