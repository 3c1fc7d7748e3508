/*
 * Answers questions about the next job by passing them to the detector, and works out whether that
 * job can be taken from a requirement kept per job name.
 */
#include "ui/items/markers/NextJobInfo.h"

#include <utility>

#include "values/Assert.h"

namespace Markers {

NextJobInfo::NextJobInfo(std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
                         std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector)
    : m_RequirementsLibrary(std::move(requirementsLibrary)), m_NextJobDetector(std::move(nextJobDetector)) {
    DebugUtils::Assert::IsNotNull(m_RequirementsLibrary);
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
}

bool NextJobInfo::IsActive() const {
    const std::string name = GetNextJobName();
    if (name.empty() || m_RequirementsLibrary == nullptr) {
        return false;
    }
    // The requirement object is kept, not its verdict, so IsFullFilled is asked afresh on each
    // call. A null requirement is kept too and is not looked up again until ClearCash.
    auto found = m_RequirementsTable.find(name);
    if (found == m_RequirementsTable.end()) {
        found = m_RequirementsTable.emplace(name, m_RequirementsLibrary->GetAggregateRequirement(name)).first;
    }
    // A job with no requirement counts as not active here.
    return found->second != nullptr && found->second->IsFullFilled();
}

std::string NextJobInfo::GetNextJobName() const {
    return m_NextJobDetector != nullptr ? m_NextJobDetector->GetNextJobName() : std::string();
}

CoreItems::JobItemPtr NextJobInfo::GetNextJob() const {
    return m_NextJobDetector != nullptr ? m_NextJobDetector->GetNextJob() : nullptr;
}

int NextJobInfo::GetNextJobSection() const {
    return m_NextJobDetector != nullptr ? m_NextJobDetector->GetNextJobSection() : NotFound;
}

void NextJobInfo::ClearCash() {
    m_RequirementsTable.clear();
}

}  // namespace Markers
