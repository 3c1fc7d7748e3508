#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/investments/InvestmentsInfoReader.h"
#include "util/bundles/IRemoteBalanceValidator.h"

namespace InvestmentsSystem {

// A downloaded "Investments" passes only when every row reads, though the game reads its own.
class InvestmentsRemoteBalanceValidator final : public RemoteResourcesSystem::IRemoteBalanceValidator {
public:
    explicit InvestmentsRemoteBalanceValidator(std::string fileName) : m_FileName(std::move(fileName)) {}

    const std::string& FileName() const override { return m_FileName; }
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override {
        std::vector<InvestmentInfoPtr> scratch;
        return table != nullptr && InvestmentsInfoReader(table).Read(scratch);
    }

private:
    std::string m_FileName;
};

}  // namespace InvestmentsSystem
