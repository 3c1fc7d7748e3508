#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/catalogue/JobLibrary.h"
#include "core/items/IExperience.h"
#include "core/queries/NextJobDetector.h"
#include "di/Deps.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// The next job, "Job" and its level's "JobSection<level>" as soon as the months in the previous
// job are enough; money, education and items are not asked.
class LightRequirementsJobMarkersSet final : public IMarkersSet {
public:
    using Inject = di::Deps<GameCore::NextJobDetector, GameCore::IExperience>;
    // With the detector's job table, a name that is no job is resolved to be asked no further.
    LightRequirementsJobMarkersSet(std::shared_ptr<const GameCore::NextJobDetector> nextJob,
                                   std::shared_ptr<const GameCore::IExperience> experience,
                                   std::shared_ptr<const CoreItems::JobLibrary> jobs = nullptr);
    bool IsMarked(std::string_view name) const override;
    MarkerPtr Resolve(std::string_view name) const override;
    // The next job's names, lit by the months it asks for.
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJob;
    std::shared_ptr<const GameCore::IExperience> m_Experience;
    std::shared_ptr<const CoreItems::JobLibrary> m_Jobs;
    // The section name of the job last asked about, made once per job rather than per question.
    mutable CoreItems::JobItemPtr m_SectionJob;
    mutable std::string m_SectionName;
};

}  // namespace Markers
