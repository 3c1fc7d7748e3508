#include "ui/items/markers/LightRequirementsJobMarkersSet.h"

#include <utility>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/Requirement.h"
#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace Markers {

using ItemsDefinition::ItemsCategory;

LightRequirementsJobMarkersSet::LightRequirementsJobMarkersSet(
    std::shared_ptr<const GameCore::NextJobDetector> nextJob,
    std::shared_ptr<const GameCore::IExperience> experience)
    : m_NextJob(std::move(nextJob)), m_Experience(std::move(experience)) {
    DebugUtils::Assert::IsNotNull(m_NextJob);
    DebugUtils::Assert::IsNotNull(m_Experience);
}

bool LightRequirementsJobMarkersSet::IsMarked(std::string_view name) const {
    const CoreItems::JobItemPtr job = m_NextJob != nullptr ? m_NextJob->GetNextJob() : nullptr;
    if (job == nullptr) {
        return false;
    }
    // The name first: most names asked are not the job's, and the experience is a look-up.
    if (m_SectionJob != job) {
        m_SectionJob = job;
        m_SectionName = ItemsCategory::JobSection(static_cast<int>(job->Level) - 1);
    }
    if (name != job->Name && name != ItemsCategory::Job && name != m_SectionName) {
        return false;
    }
    const CoreItems::Requirement& experience = job->Experience;
    return experience.Value == 0 ||
           (m_Experience != nullptr && m_Experience->GetPeriods(experience.Name) >= experience.Value);
}

}  // namespace Markers
