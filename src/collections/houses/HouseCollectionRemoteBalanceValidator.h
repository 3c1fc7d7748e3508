#pragma once

#include <memory>
#include <string>

#include "util/bundles/IRemoteBalanceValidator.h"
#include "values/CSVTable.h"

namespace GameCollection {

// A downloaded "HouseCollection" passes only when the game's reader keeps every row of it.
class HouseCollectionRemoteBalanceValidator final : public RemoteResourcesSystem::IRemoteBalanceValidator {
public:
    explicit HouseCollectionRemoteBalanceValidator(std::string fileName);

    const std::string& FileName() const override { return m_FileName; }
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override;

private:
    std::string m_FileName;
};

}  // namespace GameCollection
