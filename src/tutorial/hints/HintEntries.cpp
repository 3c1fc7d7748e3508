/*
 * Decides when idle-player hints may run and which steps they show. For the job hint, the builder
 * turns the next job's inventory requirements into JobRequirement objects, and the manager keeps
 * them, counts them on each update and restarts the cooldown when they change. The launch info
 * then names the category of one requirement within reach, and the factory looks that category up
 * in the manager to build the sequence. The manager and launch info must share one cooldown object
 * for their waits to affect each other. The mini-games, business and store hints are simpler and
 * stand alone.
 */
#include "tutorial/hints/HintEntries.h"

#include <algorithm>
#include <utility>

#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace Tutorial {

JobRequirement::JobRequirement(
    std::shared_ptr<const ItemsRequirements::InventoryRequirement> inventoryRequirement,
    std::shared_ptr<const ItemsRequirements::IRequirement> itemRequirement, std::string itemName)
    : m_InventoryRequirement(std::move(inventoryRequirement)),
      m_ItemRequirement(std::move(itemRequirement)),
      m_ItemName(std::move(itemName)) {
    DebugUtils::Assert::IsNotNull(m_InventoryRequirement);
}

// True while the requirement is unmet but the item that would meet it has its own requirements
// fulfilled, so the player can act on the hint now. An item without an aggregate requirement
// counts as out of reach.
bool JobRequirement::CouldBeFullFilled() const {
    return !IsFullFilled() && m_ItemRequirement != nullptr && m_ItemRequirement->IsFullFilled();
}

JobRequirementsBuilder::JobRequirementsBuilder(std::shared_ptr<const GameCore::NextJobDetector> nextJob,
                                               std::shared_ptr<const ItemsRequirements::Library> requirements)
    : m_NextJob(std::move(nextJob)), m_Requirements(std::move(requirements)) {
    DebugUtils::Assert::IsNotNull(m_NextJob);
    DebugUtils::Assert::IsNotNull(m_Requirements);
}

std::string JobRequirementsBuilder::GetNextJobName() const {
    return m_NextJob->GetNextJobName();
}

std::vector<std::shared_ptr<JobRequirement>> JobRequirementsBuilder::GetNextJobRequirements() const {
    std::vector<std::shared_ptr<JobRequirement>> result;
    for (const auto& requirement : m_Requirements->GetRequirements(GetNextJobName())) {
        auto inventory =
            std::dynamic_pointer_cast<const ItemsRequirements::InventoryRequirement>(requirement);
        // Only inventory requirements can be shown as an item to get. Level 0 names no item and
        // would give index -1 below.
        if (!inventory || inventory->Level() == 0) {
            continue;
        }
        // Levels count from 1 and the index from 0, so level 3 asks for the name at index 2.
        std::string item = ItemsDefinition::ItemsNames::GetName(inventory->Category(),
                                                                static_cast<int>(inventory->Level()) - 1);
        // Looked up in its own statement, before the item name is moved into the new object.
        auto aggregate = m_Requirements->GetAggregateRequirement(item);
        result.push_back(
            std::make_shared<JobRequirement>(std::move(inventory), std::move(aggregate), std::move(item)));
    }
    return result;
}

JobRequirementsHintCooldown::JobRequirementsHintCooldown(Clock time, Durations durations)
    : m_Time(std::move(time)), m_Durations(std::move(durations)) {
    DebugUtils::Assert::IsTrue(static_cast<bool>(m_Time));
    DebugUtils::Assert::IsFalse(m_Durations.empty());
    DebugUtils::Assert::IsTrue(std::all_of(m_Durations.begin(), m_Durations.end(),
                                           [](const auto& entry) { return entry.second > 0; }));
    m_StartTime = m_Time ? m_Time() : 0.0;
}

// Starts a new wait from now, replacing whatever was left of the old one. A type missing from the
// durations gives 0, which means no wait at all.
void JobRequirementsHintCooldown::Reset(CooldownType type) {
    auto it = m_Durations.find(type);
    m_CurrentDuration = it == m_Durations.end() ? 0.0 : static_cast<double>(it->second);
    m_StartTime = m_Time ? m_Time() : 0.0;
}

// With a duration of 30 and 12 elapsed, 18 remain; from 30 on the answer is 0, never negative.
// Without a clock nothing elapses and the full duration is returned.
double JobRequirementsHintCooldown::GetRemainDuration() const {
    const double elapsed = (m_Time ? m_Time() : m_StartTime) - m_StartTime;
    return elapsed >= m_CurrentDuration ? 0.0 : m_CurrentDuration - elapsed;
}

JobRequirementsManager::JobRequirementsManager(std::shared_ptr<const JobRequirementsBuilder> builder,
                                               std::shared_ptr<const CoreItems::JobLibrary> jobs,
                                               std::shared_ptr<JobRequirementsHintCooldown> cooldown)
    : m_RequirementsBuilder(std::move(builder)),
      m_JobLibrary(std::move(jobs)),
      m_Cooldown(std::move(cooldown)) {
    DebugUtils::Assert::IsNotNull(m_RequirementsBuilder);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    // Has to come last, since it uses all three members. It loads the requirements at once, so the
    // first update does not take the current job for a new one.
    Reset(m_RequirementsBuilder->GetNextJobName());
}

// A changed next job rebuilds the list; otherwise only the counts are refreshed, as the same
// requirements can become reachable or met while the job stays the same.
void JobRequirementsManager::OnUpdate() {
    std::string name = m_RequirementsBuilder->GetNextJobName();
    if (name != m_NextJobName) {
        Reset(name);
    } else if (!m_CurrentRequirements.empty()) {
        UpdateCounts();
    }
}

std::shared_ptr<const JobRequirement> JobRequirementsManager::GetRequirement(
    std::string_view category) const {
    for (const auto& requirement : m_CurrentRequirements) {
        if (requirement->InventoryCategory() == category) {
            return requirement;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<const JobRequirement>> JobRequirementsManager::GetActiveRequirements() const {
    std::vector<std::shared_ptr<const JobRequirement>> active;
    for (const auto& requirement : m_CurrentRequirements) {
        if (requirement->CouldBeFullFilled()) {
            active.push_back(requirement);
        }
    }
    return active;
}

// The old job's list and counts are cleared before the early return, so a job without hints, an
// empty name or an unknown job leaves nothing behind.
void JobRequirementsManager::Reset(const std::string& nextJobName) {
    m_NextJobName = nextJobName;
    m_CurrentRequirements.clear();
    m_CountOfRequirementsThatCouldBeFullFilled = 0;
    m_CountOfFullFilledRequirements = 0;
    // The first level's jobs ask for nothing worth a hint.
    const CoreItems::JobItemPtr job = nextJobName.empty() ? nullptr : m_JobLibrary->GetItem(nextJobName);
    if (!job || job->Level <= 1) {
        return;
    }
    for (auto& requirement : m_RequirementsBuilder->GetNextJobRequirements()) {
        m_CurrentRequirements.push_back(std::move(requirement));
    }
    for (const auto& requirement : m_CurrentRequirements) {
        m_CountOfRequirementsThatCouldBeFullFilled += requirement->CouldBeFullFilled() ? 1 : 0;
        m_CountOfFullFilledRequirements += requirement->IsFullFilled() ? 1 : 0;
    }
    // If nothing is within reach yet, the wait is not started here; UpdateCounts starts it when
    // the first requirement becomes reachable.
    if (m_CountOfRequirementsThatCouldBeFullFilled > 0) {
        m_Cooldown->Reset(CooldownType::OnNextJob);
    }
}

// Compares fresh counts with the stored ones. Going from 0 to 2 reachable starts the OnNextJob
// wait. Going from 2 reachable and 0 met to 1 and 1 starts OnNextRequirement, or OnNextJob again
// if a wait is still running. When nothing is reachable the cooldown is left alone.
void JobRequirementsManager::UpdateCounts() {
    int could = 0;
    int fulfilled = 0;
    for (const auto& requirement : m_CurrentRequirements) {
        could += requirement->CouldBeFullFilled() ? 1 : 0;
        fulfilled += requirement->IsFullFilled() ? 1 : 0;
    }
    if (could > 0) {
        if (m_CountOfRequirementsThatCouldBeFullFilled == 0) {
            m_Cooldown->Reset(CooldownType::OnNextJob);
        } else if (fulfilled > m_CountOfFullFilledRequirements) {
            // A requirement was just met: a short wait for the next, unless the first still runs.
            m_Cooldown->Reset(m_Cooldown->IsActive() ? CooldownType::OnNextJob
                                                     : CooldownType::OnNextRequirement);
        }
    }
    // Stored only after the comparisons above, which need the previous update's values.
    m_CountOfRequirementsThatCouldBeFullFilled = could;
    m_CountOfFullFilledRequirements = fulfilled;
}

JobRequirementsHintLaunchInfo::JobRequirementsHintLaunchInfo(
    std::shared_ptr<const JobRequirementsManager> manager,
    std::shared_ptr<JobRequirementsHintCooldown> cooldown, std::shared_ptr<ProjectUtils::IRandom> random)
    : m_HintManager(std::move(manager)), m_Cooldown(std::move(cooldown)), m_Random(std::move(random)) {
    DebugUtils::Assert::IsNotNull(m_HintManager);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Random);
}

// Each call draws again, so two calls may return different categories; a caller that needs one
// hint should keep the name. An empty name means there is nothing to hint at.
std::string JobRequirementsHintLaunchInfo::GetHintName() const {
    const auto active = m_HintManager->GetActiveRequirements();
    if (active.empty()) {
        return {};
    }
    const int index = m_Random ? m_Random->Range(0, static_cast<int>(active.size())) : 0;
    // Keeps the index inside the list whatever the random source returns: with three entries, 3
    // becomes 2.
    return active[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(active.size()) - 1))]
        ->InventoryCategory();
}

// Only a hint that was not carried through starts the OnUserIgnored wait. After a full one the
// cooldown is left to the manager, which sees the requirement being met.
void JobRequirementsHintLaunchInfo::OnFinish(bool fullyFinished) {
    if (!fullyFinished) {
        m_Cooldown->Reset(CooldownType::OnUserIgnored);
    }
}

JobRequirementsHintsSequence::JobRequirementsHintsSequence(std::shared_ptr<const JobRequirement> requirement,
                                                           std::shared_ptr<TargetsPool> targetsPool)
    : HintsSequenceBase(std::move(targetsPool)), m_Requirement(std::move(requirement)) {
    DebugUtils::Assert::IsNotNull(m_Requirement);
}

// Points first at the category and then, half a second after that tap, at the item itself. If the
// first step ends without a tap the item is never shown, and only a tap on the second makes the
// hint fully performed.
engine::Routine JobRequirementsHintsSequence::GetSteps() {
    co_yield PerformStep(m_Requirement->InventoryCategory(), false, HintTimeout);
    if (!IsTriggerFired()) {
        co_return;
    }
    co_yield engine::WaitForSeconds{0.5f};
    co_yield PerformStep(m_Requirement->InventoryItem(), true, HintTimeout);
    if (IsTriggerFired()) {
        SetFullyPerformed();
    }
}

JobRequirementsHintsSequenceFactory::JobRequirementsHintsSequenceFactory(
    ManagerSource manager, std::shared_ptr<TargetsPool> targetsPool)
    : m_Manager(std::move(manager)), m_TargetsPool(std::move(targetsPool)) {
    DebugUtils::Assert::IsTrue(static_cast<bool>(m_Manager));
}

// The sequences are named by category, the same names the launch info returns, so a chosen hint
// can be matched to this factory.
std::vector<std::string> JobRequirementsHintsSequenceFactory::SequenceNames() const {
    return ItemsDefinition::ItemsCategory::GetInventoryCategories();
}

// The requirement is checked again here, since it may have been met or replaced after the hint was
// chosen; null then means there is no sequence to run. The manager is fetched through its source
// on each call rather than held.
std::shared_ptr<IHintsSequence> JobRequirementsHintsSequenceFactory::Create(std::string_view name) {
    const auto manager = m_Manager ? m_Manager() : nullptr;
    auto requirement = manager ? manager->GetRequirement(name) : nullptr;
    if (!requirement || !requirement->CouldBeFullFilled()) {
        return nullptr;
    }
    return std::make_shared<JobRequirementsHintsSequence>(std::move(requirement), m_TargetsPool);
}

MiniGamesHintsSequence::MiniGamesHintsSequence(std::shared_ptr<TargetsPool> targetsPool)
    : HintsSequenceBase(std::move(targetsPool)) {}

engine::Routine MiniGamesHintsSequence::GetSteps() {
    co_yield PerformStep(std::string(Marker), true, HintTimeout);
}

BusinessHintLaunchInfo::BusinessHintLaunchInfo(
    std::shared_ptr<const BusinessSystem::BusinessManager> businesses)
    : m_BusinessManager(std::move(businesses)) {}

// Attempt 0 uses the start cooldown and each later attempt the repeat one.
float BusinessHintLaunchInfo::GetCooldown(std::uint32_t attemptsCount) const {
    return attemptsCount == 0 ? HintsTiming::BusinessHintStartCooldown
                              : HintsTiming::BusinessHintRepeatCooldown;
}

// Without a business manager the hint is never ready.
bool BusinessHintLaunchInfo::IsReady() const {
    return m_BusinessManager && m_BusinessManager->IsAvailableToStartCollecting();
}

BusinessHintsSequence::BusinessHintsSequence(std::shared_ptr<TargetsPool> targetsPool)
    : HintsSequenceBase(std::move(targetsPool)) {}

engine::Routine BusinessHintsSequence::GetSteps() {
    co_yield PerformStep(std::string(Marker), true, 0.0f);
    if (IsTriggerFired()) {
        SetFullyPerformed();
    }
}

StoreHintsSequence::StoreHintsSequence(std::shared_ptr<TargetsPool> targetsPool)
    : HintsSequenceBase(std::move(targetsPool)) {}

// The store tap only leads to the second step; the hint counts as fully performed when the video
// marker is tapped before its timeout.
engine::Routine StoreHintsSequence::GetSteps() {
    co_yield PerformStep(std::string(StoreMarker), true, 0.0f);
    if (!IsTriggerFired()) {
        co_return;
    }
    co_yield PerformStep(std::string(VideoMarker), false, VideoTimeout);
    if (IsTriggerFired()) {
        SetFullyPerformed();
    }
}

}  // namespace Tutorial
