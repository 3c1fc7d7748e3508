/*
 * Judges a downloaded table by a trial read with BusinessReader and keeps none of the configs.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/catalogue/BusinessReader.h"
#include "util/bundles/IRemoteBalanceValidator.h"

namespace BusinessSystem {

// A downloaded "Business" passes only when every row of it reads.
class BusinessRemoteBalanceValidator final : public RemoteResourcesSystem::IRemoteBalanceValidator {
public:
    explicit BusinessRemoteBalanceValidator(std::string fileName) : m_FileName(std::move(fileName)) {}

    const std::string& FileName() const override { return m_FileName; }
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override {
        std::vector<BusinessConfig> scratch;
        // Stricter than the loading in BusinessInstaller: one row with an unlock time of 24:00:00
        // refuses the whole table, where loading would only leave that row out.
        return table != nullptr && BusinessReader(table).Read(scratch);
    }

private:
    std::string m_FileName;
};

}  // namespace BusinessSystem
