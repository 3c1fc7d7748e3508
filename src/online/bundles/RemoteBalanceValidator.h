#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/bundles/IAssetBundleValidator.h"
#include "util/bundles/IRemoteBalanceValidator.h"
#include "values/CSVTable.h"

namespace RemoteResourcesSystem {

// The balance bundle passes when every table it holds passes its table's check; a table it does
// not hold is read from the built-in copy and not checked. Any other bundle passes.
class RemoteBalanceValidator final : public IAssetBundleValidator {
public:
    static constexpr std::string_view RemoteBalanceBundleName = "remotebalance";

    RemoteBalanceValidator(std::vector<std::shared_ptr<IRemoteBalanceValidator>> validators,
                           std::string assetBundleName);

    bool ValidationResult() const override { return m_ValidationResult; }
    engine::Routine Validate(std::shared_ptr<const IAssetBundle> bundle) override;

    // The table of a text asset; none for a missing or empty text.
    static std::shared_ptr<const ProjectUtils::CSVTable> GetTable(const std::optional<std::string>& text);

private:
    std::vector<std::shared_ptr<IRemoteBalanceValidator>> m_Validators;
    std::string m_AssetBundleName;
    bool m_ValidationResult = true;
};

}  // namespace RemoteResourcesSystem
