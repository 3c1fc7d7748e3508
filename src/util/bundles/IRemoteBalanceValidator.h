#pragma once

#include <memory>
#include <string>

#include "values/CSVTable.h"

namespace RemoteResourcesSystem {

// The check of one downloaded balance table: the feature that reads the table binds it, the
// downloads run it. A bundle whose table fails is not used.
class IRemoteBalanceValidator {
public:
    virtual ~IRemoteBalanceValidator() = default;
    // The table's asset name in the bundle.
    virtual const std::string& FileName() const = 0;
    virtual bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) = 0;
};

}  // namespace RemoteResourcesSystem
