/*
 * Works out a zero-based job tab from the detector's next job on each call and hands a different
 * tag to the chained controller. A car the next job requires is checked against the collection
 * before that job's own level is used. The tab is not stored, so the answer follows the detector's
 * state at the time of the call.
 */
#include "shell/navigation/JobToggleGroupController.h"

#include <utility>

#include "values/Assert.h"

namespace GameView {

namespace {

// The catalogue entry naming the car a job asks for, 1-based in the cars collection.
constexpr std::string_view CollectionRequirement = ItemsDefinition::ItemsCategory::Collection;

// Levels start at 1 and tabs at 0, so a job of level 4 gives tab 3 even when no job has level 3.
int SectionOf(const CoreItems::JobItem& job) {
    return static_cast<int>(job.Level) - 1;
}

}  // namespace

JobToggleGroupController::JobToggleGroupController(
    std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
    std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
    std::shared_ptr<const GameCollection::ICarsCollection> cars,
    std::shared_ptr<IToggleGroupController> chainedController)
    : m_NextJobDetector(std::move(nextJobDetector)),
      m_JobLibrary(std::move(jobLibrary)),
      m_Cars(std::move(cars)),
      m_ChainedController(std::move(chainedController)) {
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
}

int JobToggleGroupController::GetActiveToggleIndex(const std::string& tag) {
    return tag == Tag ? GetFocusedSection() : AskChained(m_ChainedController, tag);
}

int JobToggleGroupController::GetFocusedSection() const {
    const CoreItems::JobItemPtr next = m_NextJobDetector->GetNextJob();
    if (!next) {
        return static_cast<int>(m_JobLibrary->GetMaxLevel()) - 1;
    }
    const int order = m_NextJobDetector->GetNextJobOrder();
    // Order 0 has no job before it; testing it first also keeps order - 1 from wrapping round as
    // an unsigned index.
    if (order > 0 && NeedsCarNotCollected(*next)) {
        return SectionOf(*m_JobLibrary->GetItem(static_cast<std::size_t>(order - 1)));
    }
    return SectionOf(*next);
}

bool JobToggleGroupController::NeedsCarNotCollected(const CoreItems::JobItem& job) const {
    const std::uint32_t car = job.Requirements.GetRequiredValue(CollectionRequirement);
    // A car the collection does not have is no requirement.
    if (!m_Cars || car == 0 || car > m_Cars->TotalItemsCount()) {
        return false;
    }
    // Requirements count cars from 1 and the collection from 0, so a required 2 asks about index
    // 1.
    return !m_Cars->IsCollected(car - 1);
}

}  // namespace GameView
