#pragma once

#include <memory>
#include <string>

#include "util/bundles/IRemoteBalanceValidator.h"
#include "values/CSVTable.h"

namespace WelfareItems {

// A downloaded "Welfare" passes only when the game's own reader keeps every row of it.
class WelfareRemoteBalanceValidator final : public RemoteResourcesSystem::IRemoteBalanceValidator {
public:
    explicit WelfareRemoteBalanceValidator(std::string fileName);

    const std::string& FileName() const override { return m_FileName; }
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override;

private:
    std::string m_FileName;
};

}  // namespace WelfareItems
