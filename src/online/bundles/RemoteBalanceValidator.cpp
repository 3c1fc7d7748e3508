#include "online/bundles/RemoteBalanceValidator.h"

#include <stdexcept>

namespace RemoteResourcesSystem {

RemoteBalanceValidator::RemoteBalanceValidator(
    std::vector<std::shared_ptr<IRemoteBalanceValidator>> validators, std::string assetBundleName)
    : m_Validators(std::move(validators)), m_AssetBundleName(std::move(assetBundleName)) {
    if (m_AssetBundleName.empty()) {
        throw std::invalid_argument("RemoteBalanceValidator: the bundle's name is required");
    }
}

std::shared_ptr<const ProjectUtils::CSVTable> RemoteBalanceValidator::GetTable(
    const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return nullptr;
    }
    return std::make_shared<const ProjectUtils::CSVTable>(*text, ',');
}

engine::Routine RemoteBalanceValidator::Validate(std::shared_ptr<const IAssetBundle> bundle) {
    m_ValidationResult = true;
    if (!bundle || bundle->Name() != m_AssetBundleName) {
        co_return;
    }
    for (const auto& validator : m_Validators) {
        if (!bundle->HasAsset(validator->FileName())) {
            continue;
        }
        const auto table = GetTable(bundle->GetText(validator->FileName()));
        if (!table || !validator->Validate(table)) {
            m_ValidationResult = false;
            co_return;
        }
        // One table a frame: a big bundle never costs one frame all its checks.
        co_yield engine::NextFrame{};
    }
}

}  // namespace RemoteResourcesSystem
