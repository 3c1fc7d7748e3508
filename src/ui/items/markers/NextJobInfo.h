#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/queries/NextJobDetector.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/Library.h"
#include "di/Deps.h"

namespace Markers {

// The next job and whether it can be taken now. Its whole condition is built once per job name
// and kept until the job table changes.
class NextJobInfo {
public:
    static constexpr int NotFound = -1;

    using Inject = di::Deps<ItemsRequirements::Library, GameCore::NextJobDetector>;
    NextJobInfo(std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
                std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector);

    // False after the last job.
    bool IsActive() const;
    // Empty after the last job.
    std::string GetNextJobName() const;
    // The next job itself, or null; cheaper than its name when the item is wanted.
    CoreItems::JobItemPtr GetNextJob() const;
    // The next job's level - 1.
    int GetNextJobSection() const;
    void ClearCash();

private:
    std::shared_ptr<const ItemsRequirements::Library> m_RequirementsLibrary;
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    mutable std::map<std::string, ItemsRequirements::RequirementPtr, std::less<>> m_RequirementsTable;
};

}  // namespace Markers
