#pragma once

#include <memory>
#include <string>

#include "util/bundles/IRemoteBalanceValidator.h"

namespace GameCore {

// A downloaded "WelfareDecay" passes when the periods of health, happiness and life energy all
// read, in that order.
class WelfareDecayRemoteBalanceValidator final : public RemoteResourcesSystem::IRemoteBalanceValidator {
public:
    explicit WelfareDecayRemoteBalanceValidator(std::string fileName);

    const std::string& FileName() const override { return m_FileName; }
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override;

private:
    std::string m_FileName;
};

}  // namespace GameCore
