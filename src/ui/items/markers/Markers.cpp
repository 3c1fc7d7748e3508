/*
 * Decides which attention badges are on, through a tree of sets that each answer yes or no for a
 * name. A question enters at the hard-mode gate, goes on to the aggregate and from there to its
 * branches in turn until one says yes: first the next job itself, then the things that job still
 * asks for. The decorators on the way can turn a yes into a no, but not the reverse. The sets
 * store no answers, so each question sees the present state; what is kept is NextJobInfo's table
 * of built conditions, which must be cleared when the job table changes.
 */
#include "ui/items/markers/Markers.h"

#include <algorithm>
#include <utility>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/RequirementsSet.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/items/ItemsSections.h"
#include "core/requirements/IRequirement.h"
#include "values/Assert.h"

namespace Markers {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsNames;
using ItemsDefinition::ItemsSections;

void AggregateMarkersSet::Add(MarkersSetPtr set) {
    // A null set is dropped here because IsMarked calls each member without a check.
    if (set != nullptr) {
        m_Sets.push_back(std::move(set));
    }
}

bool AggregateMarkersSet::IsMarked(std::string_view name) const {
    // Stops at the first yes, so a later set is not asked once an earlier one has lit the name;
    // with no sets the answer is off.
    return std::any_of(m_Sets.begin(), m_Sets.end(),
                       [name](const MarkersSetPtr& set) { return set->IsMarked(name); });
}

GuardMarkersSetDecorator::GuardMarkersSetDecorator(std::shared_ptr<const GameCore::Guard> guard,
                                                   MarkersSetPtr markers, std::optional<Names> filter)
    : m_Guard(std::move(guard)), m_MarkersSet(std::move(markers)), m_Filter(std::move(filter)) {
    DebugUtils::Assert::IsNotNull(m_Guard);
    DebugUtils::Assert::IsNotNull(m_MarkersSet);
}

bool GuardMarkersSetDecorator::IsMarked(std::string_view name) const {
    if (m_MarkersSet == nullptr) {
        return false;
    }
    // The filter picks the names to be checked, not the names that may light. With a filter
    // holding just the job category, a job's own name skips the guard and goes straight to the
    // inner set.
    const bool guarded = !m_Filter || m_Filter->contains(name);
    // A missing guard closes the guarded names but leaves the others to the inner set.
    if (guarded && (m_Guard == nullptr || !m_Guard->IsAvailable(name))) {
        return false;
    }
    return m_MarkersSet->IsMarked(name);
}

MarkersBlocker::MarkersBlocker(di::Optional<GameView::IHintsSettings> hintsSettings,
                               di::Optional<ProjectUtils::GameState> gameState)
    : m_HintsSettings(std::move(hintsSettings)), m_GameState(std::move(gameState)) {}

bool MarkersBlocker::IsMarkersAllowed() const {
    // When the settings are there, their answer is final and the game state is not looked at; hard
    // mode is read here just as the fallback.
    if (m_HintsSettings != nullptr) {
        return m_HintsSettings->WillShowMarkers();
    }
    return m_GameState == nullptr || !m_GameState->HardMode;
}

MarkersHardModeBlockerDecorator::MarkersHardModeBlockerDecorator(
    std::shared_ptr<const MarkersBlocker> blocker, MarkersSetPtr markers)
    : m_Blocker(std::move(blocker)), m_Markers(std::move(markers)) {
    DebugUtils::Assert::IsNotNull(m_Blocker);
    DebugUtils::Assert::IsNotNull(m_Markers);
}

bool MarkersHardModeBlockerDecorator::IsMarked(std::string_view name) const {
    // The blocker comes first, so while markers are not allowed none of the inner sets does any
    // work.
    return m_Blocker != nullptr && m_Blocker->IsMarkersAllowed() && m_Markers != nullptr &&
           m_Markers->IsMarked(name);
}

CooldownMarkersSetDecorator::CooldownMarkersSetDecorator(
    MarkersSetPtr markers, std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
    std::shared_ptr<const ItemsCooldown::Cooldown> cooldown)
    : m_Markers(std::move(markers)), m_Info(std::move(info)), m_Cooldown(std::move(cooldown)) {
    DebugUtils::Assert::IsNotNull(m_Markers);
    DebugUtils::Assert::IsNotNull(m_Info);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

bool CooldownMarkersSetDecorator::IsInCooldown(std::string_view name) const {
    if (m_Cooldown == nullptr || m_Info == nullptr || !m_Cooldown->IsActive()) {
        return false;
    }
    // The name may be an item's or a category's, so both look-ups are tried; either one is enough
    // to hold the badge back.
    return m_Info->HasCooldownForItem(name) || m_Info->HasCooldownForCategory(name);
}

bool CooldownMarkersSetDecorator::IsMarked(std::string_view name) const {
    return m_Markers != nullptr && !IsInCooldown(name) && m_Markers->IsMarked(name);
}

NextJobInfo::NextJobInfo(std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
                         std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector)
    : m_RequirementsLibrary(std::move(requirementsLibrary)), m_NextJobDetector(std::move(nextJobDetector)) {
    DebugUtils::Assert::IsNotNull(m_RequirementsLibrary);
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
}

// Keeps the built condition, not its result: IsFullFilled is asked afresh on each call, so
// progress shows without clearing the table. Entries are kept by job name, and those of earlier
// jobs stay until ClearCash.
bool NextJobInfo::IsActive() const {
    const std::string name = GetNextJobName();
    if (name.empty() || m_RequirementsLibrary == nullptr) {
        return false;
    }
    auto found = m_RequirementsTable.find(name);
    if (found == m_RequirementsTable.end()) {
        // A null condition is stored too, so it is not requested again; it counts as a job that
        // cannot be taken.
        found = m_RequirementsTable.emplace(name, m_RequirementsLibrary->GetAggregateRequirement(name)).first;
    }
    return found->second != nullptr && found->second->IsFullFilled();
}

std::string NextJobInfo::GetNextJobName() const {
    return m_NextJobDetector != nullptr ? m_NextJobDetector->GetNextJobName() : std::string();
}

int NextJobInfo::GetNextJobSection() const {
    return m_NextJobDetector != nullptr ? m_NextJobDetector->GetNextJobSection() : NotFound;
}

// Must run whenever the job table changes, or IsActive goes on judging a job by the condition
// built from the old table.
void NextJobInfo::ClearCash() {
    m_RequirementsTable.clear();
}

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
    // A required value of 0 passes without asking for experience, so a job with no such demand
    // lights even when m_Experience is null. Otherwise the bound is inclusive: with 12 periods
    // asked, 11 leave the badge off and 12 light it.
    const CoreItems::Requirement& experience = job->Experience;
    const bool experienceHolds =
        experience.Value == 0 ||
        (m_Experience != nullptr && m_Experience->GetPeriods(experience.Name) >= experience.Value);
    if (!experienceHolds) {
        return false;
    }
    // One answer serves three names: the job, the jobs' category and the section of its level.
    // Sections count from 0, so a job of level 3 lights section 2.
    return name == job->Name || name == ItemsCategory::Job ||
           name == ItemsCategory::JobSection(static_cast<int>(job->Level) - 1);
}

RequirementMarkersSet::RequirementMarkersSet(
    std::shared_ptr<const NextJobInfo> nextJob, std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
    std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
    std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
    std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
    std::shared_ptr<const GameCore::ItemsStateResolver> itemsStateResolver, bool itemsShouldBeAvailable)
    : m_NextJob(std::move(nextJob)),
      m_JobLibrary(std::move(jobLibrary)),
      m_InventoryLibrary(std::move(inventoryLibrary)),
      m_EducationLibrary(std::move(educationLibrary)),
      m_RequirementsLibrary(std::move(requirementsLibrary)),
      m_ItemsStateResolver(std::move(itemsStateResolver)),
      m_ItemsShouldBeAvailable(itemsShouldBeAvailable) {
    DebugUtils::Assert::IsNotNull(m_NextJob);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
    DebugUtils::Assert::IsNotNull(m_InventoryLibrary);
    DebugUtils::Assert::IsNotNull(m_EducationLibrary);
    DebugUtils::Assert::IsNotNull(m_RequirementsLibrary);
    DebugUtils::Assert::IsNotNull(m_ItemsStateResolver);
}

// A missing requirement counts as fulfilled, so a category and level the library has no condition
// for lights no badge. NextJobInfo::IsActive treats a missing condition the opposite way.
bool RequirementMarkersSet::IsFulfilled(std::string_view category, std::uint32_t level) const {
    const ItemsRequirements::RequirementPtr requirement =
        m_RequirementsLibrary->GetRequirement(CoreItems::Requirement{std::string(category), level});
    return requirement == nullptr || requirement->IsFullFilled();
}

// Just education can be in progress; other categories answer false. Levels start at 1 and name
// indexes at 0, so level 3 asks about the name at index 2. The level > 0 test keeps index -1 from
// being asked for.
bool RequirementMarkersSet::IsInProgress(std::string_view category, std::uint32_t level) const {
    return category == ItemsCategory::Education && level > 0 &&
           m_ItemsStateResolver->IsInProgress(ItemsNames::GetName(category, static_cast<int>(level) - 1));
}

bool RequirementMarkersSet::IsAvailable(std::string_view name) const {
    // With the flag off, an item is lit even if its own conditions do not hold yet; with it on,
    // the badge waits until the item can be had.
    if (!m_ItemsShouldBeAvailable) {
        return true;
    }
    const auto requirement = m_RequirementsLibrary->GetAggregateRequirement(name);
    return requirement == nullptr || requirement->IsFullFilled();
}

bool RequirementMarkersSet::IsMarked(std::string_view name) const {
    // Once the next job can be taken as a whole there is nothing left to point at, so these badges
    // all go off together.
    if (m_NextJob == nullptr || m_NextJob->IsActive()) {
        return false;
    }
    const std::string jobName = m_NextJob->GetNextJobName();
    const CoreItems::JobItemPtr job = jobName.empty() ? nullptr : m_JobLibrary->GetItem(jobName);
    if (job == nullptr) {
        return false;
    }
    const CoreItems::RequirementsSet& requirements = job->Requirements;

    if (const CoreItems::InventoryItemPtr item = m_InventoryLibrary->GetItem(name)) {
        // The required value is 0 when the job asks nothing of this category. The level has to
        // match exactly: if the job asks for level 3, the items of levels 2 and 4 stay dark, and
        // the level 3 item is lit until the requirement is fulfilled. Premium items are left out
        // even at the right level.
        const std::uint32_t level = requirements.GetRequiredValue(item->Category);
        return item->Section != ItemsSections::Premium && level != 0 && level == item->Level &&
               !IsFulfilled(item->Category, level) && IsAvailable(name);
    }
    // Same rule as for inventory, with one more condition: a course already being studied stays
    // dark, since its level remains unfulfilled until it is finished.
    if (const CoreItems::EducationItemPtr item = m_EducationLibrary->GetItem(name)) {
        const std::uint32_t level = requirements.GetRequiredValue(ItemsCategory::Education);
        return item->Section != ItemsSections::Premium && level != 0 && level == item->Level &&
               !IsFulfilled(ItemsCategory::Education, level) &&
               !IsInProgress(ItemsCategory::Education, level) && IsAvailable(name);
    }
    // A category tab; the experience entries name jobs and are left to the job markers.
    const std::uint32_t level = requirements.GetRequiredValue(name);
    // The requirements also hold entries under job names, which is why a name found in the job
    // table is refused here. IsAvailable is not asked, so a tab can be lit while its item is held
    // back by the availability flag.
    return level != 0 && !m_JobLibrary->HasItem(name) && !IsFulfilled(name, level) &&
           !IsInProgress(name, level);
}

JobMarkersSet::JobMarkersSet(std::shared_ptr<const NextJobInfo> nextJob,
                             std::shared_ptr<const CoreItems::JobLibrary> jobLibrary)
    : m_NextJob(std::move(nextJob)), m_JobLibrary(std::move(jobLibrary)) {
    DebugUtils::Assert::IsNotNull(m_NextJob);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
}

bool JobMarkersSet::IsMarked(std::string_view name) const {
    // The reverse of the test in RequirementMarkersSet: given the same NextJobInfo, the two sets
    // are not lit at the same moment. An active next job also has a name that is not empty, so
    // jobName needs no check.
    if (m_NextJob == nullptr || !m_NextJob->IsActive()) {
        return false;
    }
    const std::string jobName = m_NextJob->GetNextJobName();
    return name == jobName || name == ItemsCategory::Job ||
           name == ItemsCategory::JobSection(m_NextJob->GetNextJobSection());
}

MarkersJobBlockerDecorator::MarkersJobBlockerDecorator(std::shared_ptr<const NextJobInfo> nextJob,
                                                       MarkersSetPtr markers)
    : m_NextJob(std::move(nextJob)), m_Markers(std::move(markers)) {
    DebugUtils::Assert::IsNotNull(m_NextJob);
    DebugUtils::Assert::IsNotNull(m_Markers);
}

bool MarkersJobBlockerDecorator::IsMarked(std::string_view name) const {
    // Section 0 is level 1. The NotFound value of -1 fails the test as well, so the inner set is
    // off when there is no detector.
    return m_NextJob != nullptr && m_Markers != nullptr && m_NextJob->GetNextJobSection() == 0 &&
           m_Markers->IsMarked(name);
}

const Names& MarkersInstaller::RequirementGuardedNames() {
    // Built on first use and kept for the rest of the program, so the returned reference stays
    // valid.
    static const Names names(ItemsCategory::GetAllCategories().begin(),
                             ItemsCategory::GetAllCategories().end());
    return names;
}

MarkersInstaller::NextJobInfoCashCleaner::NextJobInfoCashCleaner(std::shared_ptr<NextJobInfo> target)
    : m_Target(std::move(target)) {
    DebugUtils::Assert::IsNotNull(m_Target);
}

void MarkersInstaller::NextJobInfoCashCleaner::OnBalanceChanged() {
    if (m_Target != nullptr) {
        m_Target->ClearCash();
    }
}

// Builds the tree from the inside out. The order of wrapping matters: the cooldown sits inside the
// guard and holds back the requirement badges alone, so the next job's badge is not affected by a
// running cooldown, while the hard-mode gate is outermost and covers every branch.
std::shared_ptr<IMarkersSet> MarkersInstaller::CreateMarkersSet(di::Container& context) {
    const auto guard = context.Resolve<GameCore::Guard>();
    const auto nextJob = context.Resolve<NextJobInfo>();

    auto aggregate = std::make_shared<AggregateMarkersSet>();
    aggregate->Add(std::make_shared<GuardMarkersSetDecorator>(
        guard,
        std::make_shared<LightRequirementsJobMarkersSet>(context.Resolve<GameCore::NextJobDetector>(),
                                                         context.Resolve<GameCore::IExperience>()),
        Names{std::string(ItemsCategory::Job)}));
    auto requirements = std::make_shared<RequirementMarkersSet>(
        nextJob, context.Resolve<CoreItems::JobLibrary>(), context.Resolve<CoreItems::InventoryLibrary>(),
        context.Resolve<CoreItems::EducationLibrary>(), context.Resolve<ItemsRequirements::Library>(),
        context.Resolve<GameCore::ItemsStateResolver>(), false);
    aggregate->Add(std::make_shared<GuardMarkersSetDecorator>(
        guard,
        std::make_shared<CooldownMarkersSetDecorator>(std::move(requirements),
                                                      context.Resolve<ItemsCooldown::CooldownInfo>(),
                                                      context.Resolve<ItemsCooldown::Cooldown>()),
        RequirementGuardedNames()));
    // The meta game, goals, house collection, pets, bank, businesses and wishes add their sets
    // here, in that order, once they exist.
    return std::make_shared<MarkersHardModeBlockerDecorator>(context.Resolve<MarkersBlocker>(),
                                                             std::move(aggregate));
}

void MarkersInstaller::InstallBindings(di::Container& container) {
    // A single instance matters here: the cleaner empties the table of the NextJobInfo it was
    // given, and that has to be the same object the requirement set asks.
    container.Bind<NextJobInfo>().AsSingle();
    container.Bind<MarkersBlocker>().AsSingle();
    // The tree is also shared, so all views that receive the set ask the same one.
    container.Bind<IMarkersSet>().FromMethod(&CreateMarkersSet).AsSingle();
    container.Bind<CoreItems::IJobBalanceHandler>().To<NextJobInfoCashCleaner>().AsSingle();
}

}  // namespace Markers
