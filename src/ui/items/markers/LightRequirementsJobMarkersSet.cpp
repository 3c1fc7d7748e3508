#include "ui/items/markers/LightRequirementsJobMarkersSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/Requirement.h"
#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "values/Assert.h"

namespace Markers {

using ItemsDefinition::ItemsCategory;

LightRequirementsJobMarkersSet::LightRequirementsJobMarkersSet(
    std::shared_ptr<const GameCore::NextJobDetector> nextJob,
    std::shared_ptr<const GameCore::IExperience> experience,
    std::shared_ptr<const CoreItems::JobLibrary> jobs)
    : m_NextJob(std::move(nextJob)), m_Experience(std::move(experience)), m_Jobs(std::move(jobs)) {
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

bool LightRequirementsJobMarkersSet::Follows(std::string_view name, ProjectUtils::UpdateScope scope) const {
    if (scope != ProjectUtils::UpdateScope::Experience) {
        return scope == ProjectUtils::UpdateScope::Anything;
    }
    // Only a category other than the jobs' can never be the next job's: a name that is no job now
    // may be one in another table.
    return name == ItemsCategory::Job || ItemsDefinition::FindCategory(name) == nullptr;
}

MarkerPtr LightRequirementsJobMarkersSet::Resolve(std::string_view name) const {
    const std::string_view sectionPrefix = "JobSection";
    if (m_Jobs == nullptr || name == ItemsCategory::Job || name.starts_with(sectionPrefix)) {
        return IMarkersSet::Resolve(name);
    }
    // Any other name can only be the next job's own: most names asked are no job at all, and for
    // them the next job is not worked out. Whether the name is a job is known again once the table
    // changes.
    struct JobName {
        std::uint64_t Revision;
        bool IsJob;
    };
    return MakeMarker([this, name = std::string(name), known = std::optional<JobName>()]() mutable {
        const std::uint64_t revision = m_Jobs->GetRevision();
        if (!known || known->Revision != revision) {
            known = JobName{revision, m_Jobs->HasItem(name)};
        }
        return known->IsJob && IsMarked(name);
    });
}

}  // namespace Markers
