/*
 * Chooses the tab a toggle group opens on, judging by the next job the detector reports. Each
 * controller answers for its own Tag and passes other tags along a chain: the job controller
 * first, then the marital one, with -1 at the end. The job controller goes by job level, the
 * marital one by the first category whose required level exceeds the held one. Everything is read
 * anew on each call, so the answer follows the player's progress.
 */
#include "shell/layers/navigation/ToggleGroupControllers.h"

#include <utility>

#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace GameView {

namespace {

// Lies outside the tab indexes, which start at 0.
constexpr int NoChoice = -1;
// The catalogue entry naming the car a job asks for, 1-based in the cars collection.
constexpr std::string_view CollectionRequirement = ItemsDefinition::ItemsCategory::Collection;

// A null controller is a valid end of the chain.
int Chained(const std::shared_ptr<IToggleGroupController>& chained, const std::string& tag) {
    return chained ? chained->GetActiveToggleIndex(tag) : NoChoice;
}

// Levels count from 1 and tabs from 0, so a job of level 1 is on tab 0.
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
    // The cars and the chained controller are not asserted, because null is allowed for both.
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
}

int JobToggleGroupController::GetActiveToggleIndex(const std::string& tag) {
    return tag == Tag ? GetFocusedSection() : Chained(m_ChainedController, tag);
}

int JobToggleGroupController::GetFocusedSection() const {
    const CoreItems::JobItemPtr next = m_NextJobDetector->GetNextJob();
    if (!next) {
        // No next job means the last tab: a highest level of 5 gives tab 4.
        return static_cast<int>(m_JobLibrary->GetMaxLevel()) - 1;
    }
    const int order = m_NextJobDetector->GetNextJobOrder();
    // The check on order keeps order - 1 from going below zero, so the first job keeps its own tab
    // even if it needs a car. If a job of level 3 waits for a car and the one before it is of
    // level 2, the answer is tab 1 instead of 2.
    if (order > 0 && NeedsCarNotCollected(*next)) {
        return SectionOf(*m_JobLibrary->GetItem(static_cast<std::size_t>(order - 1)));
    }
    return SectionOf(*next);
}

bool JobToggleGroupController::NeedsCarNotCollected(const CoreItems::JobItem& job) const {
    // The value is 1-based and 0 means that no car is asked for. With 10 cars, a value of 3 checks
    // index 2, while 11 is ignored.
    const std::uint32_t car = job.Requirements.GetRequiredValue(CollectionRequirement);
    // A car the collection does not have is no requirement.
    if (!m_Cars || car == 0 || car > m_Cars->TotalItemsCount()) {
        return false;
    }
    return !m_Cars->IsCollected(car - 1);
}

MaritalToggleGroupController::MaritalToggleGroupController(
    std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
    std::shared_ptr<const GameCore::Inventory> inventory,
    std::shared_ptr<IToggleGroupController> chainedController)
    : m_NextJobDetector(std::move(nextJobDetector)),
      m_Inventory(std::move(inventory)),
      m_ChainedController(std::move(chainedController)) {
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

// Its own tag also falls through to the chain when there is no next job or no category falls
// short.
int MaritalToggleGroupController::GetActiveToggleIndex(const std::string& tag) {
    if (tag == Tag) {
        if (const CoreItems::JobItemPtr next = m_NextJobDetector->GetNextJob()) {
            using ItemsDefinition::ItemsCategory;
            // The comparison is strict: a required level of 2 with 2 held is met, while 3 with 2
            // held selects the tab.
            const auto above = [&](std::string_view category) {
                return next->Requirements.GetRequiredValue(category) >
                       m_Inventory->GetLevelInCategory(category);
            };
            // The first tab whose category the next job asks higher than held.
            const std::vector<std::string> tabs = ItemsCategory::GetGroup(Tag);
            // The position in the group is returned as the tab index, so the layer's tabs must
            // stand in the group's order.
            for (std::size_t i = 0; i < tabs.size(); ++i) {
                if (above(tabs[i])) {
                    return static_cast<int>(i);
                }
            }
        }
    }
    return Chained(m_ChainedController, tag);
}

void ToggleGroupInstaller::InstallBindings(di::Container& container) {
    container.Bind<IToggleGroupController>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IToggleGroupController> {
            // Built first because the job controller takes it as its chained controller. Its own
            // chain is null, so a tag neither of them handles gets -1.
            auto marital = std::make_shared<MaritalToggleGroupController>(
                context.Resolve<GameCore::NextJobDetector>(), context.Resolve<GameCore::Inventory>(),
                nullptr);
            return std::make_shared<JobToggleGroupController>(
                context.Resolve<GameCore::NextJobDetector>(), context.Resolve<CoreItems::JobLibrary>(),
                context.TryResolve<GameCollection::ICarsCollection>(), std::move(marital));
        })
        .AsSingle();
}

}  // namespace GameView
