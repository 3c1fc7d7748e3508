#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/JobLibrary.h"
#include "core/queries/NextJobDetector.h"
#include "core/requirements/Library.h"
#include "core/requirements/kinds/AggregateRequirement.h"
#include "core/requirements/kinds/InventoryRequirement.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/BusinessManager.h"
#include "frame/IUpdateDispatcher.h"
#include "tutorial/hints/HintsLaunchManager.h"
#include "tutorial/hints/HintsNames.h"
#include "tutorial/hints/HintsSequence.h"
#include "util/random/IRandom.h"

namespace Tutorial {

// One item the next job asks for, and whether the player could take it now.
class JobRequirement {
public:
    JobRequirement(std::shared_ptr<const ItemsRequirements::InventoryRequirement> inventoryRequirement,
                   std::shared_ptr<const ItemsRequirements::IRequirement> itemRequirement,
                   std::string itemName);

    const std::string& InventoryCategory() const { return m_InventoryRequirement->Category(); }
    const std::string& InventoryItem() const { return m_ItemName; }
    bool IsFullFilled() const { return m_InventoryRequirement->IsFullFilled(); }
    // Missing, and its own requirements are met.
    bool CouldBeFullFilled() const;

private:
    std::shared_ptr<const ItemsRequirements::InventoryRequirement> m_InventoryRequirement;
    std::shared_ptr<const ItemsRequirements::IRequirement> m_ItemRequirement;
    std::string m_ItemName;
};

class JobRequirementsBuilder {
public:
    using Inject = di::Deps<GameCore::NextJobDetector, ItemsRequirements::Library>;
    JobRequirementsBuilder(std::shared_ptr<const GameCore::NextJobDetector> nextJob,
                           std::shared_ptr<const ItemsRequirements::Library> requirements);

    // Empty after the last job.
    std::string GetNextJobName() const;
    // The items the next job asks for, in its order: the lowest item of each level asked.
    std::vector<std::shared_ptr<JobRequirement>> GetNextJobRequirements() const;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJob;
    std::shared_ptr<const ItemsRequirements::Library> m_Requirements;
};

// How long the job-requirements hint waits, restarted by what happened last.
class JobRequirementsHintCooldown {
public:
    using Durations = std::map<CooldownType, std::uint32_t>;
    // Seconds of a clock.
    using Clock = std::function<double()>;

    JobRequirementsHintCooldown(Clock time, Durations durations);

    void Reset(CooldownType type);
    double GetRemainDuration() const;
    bool IsActive() const { return GetRemainDuration() > 0.0; }
    double GetDuration() const { return m_CurrentDuration; }

private:
    Clock m_Time;
    Durations m_Durations;
    double m_CurrentDuration = 0.0;
    double m_StartTime = 0.0;
};

// Follows the next job's missing items on every screen update: which could be taken now, and
// when one was just taken.
class JobRequirementsManager final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    using Inject = di::Deps<JobRequirementsBuilder, CoreItems::JobLibrary, JobRequirementsHintCooldown>;
    JobRequirementsManager(std::shared_ptr<const JobRequirementsBuilder> builder,
                           std::shared_ptr<const CoreItems::JobLibrary> jobs,
                           std::shared_ptr<JobRequirementsHintCooldown> cooldown);

    void OnUpdate() override;
    // The first requirement of the category, or none.
    std::shared_ptr<const JobRequirement> GetRequirement(std::string_view category) const;
    std::vector<std::shared_ptr<const JobRequirement>> GetActiveRequirements() const;
    bool HasActiveRequirements() const { return m_CountOfRequirementsThatCouldBeFullFilled > 0; }

private:
    void Reset(const std::string& nextJobName);
    void UpdateCounts();

    std::shared_ptr<const JobRequirementsBuilder> m_RequirementsBuilder;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<JobRequirementsHintCooldown> m_Cooldown;
    std::vector<std::shared_ptr<const JobRequirement>> m_CurrentRequirements;
    int m_CountOfRequirementsThatCouldBeFullFilled = 0;
    int m_CountOfFullFilledRequirements = 0;
    std::string m_NextJobName;
};

// Points at a category whose item the next job asks for. Not scheduled in this game.
class JobRequirementsHintLaunchInfo final : public IHintLaunchInfo {
public:
    using Inject = di::Deps<JobRequirementsManager, JobRequirementsHintCooldown, ProjectUtils::IRandom>;
    JobRequirementsHintLaunchInfo(std::shared_ptr<const JobRequirementsManager> manager,
                                  std::shared_ptr<JobRequirementsHintCooldown> cooldown,
                                  std::shared_ptr<ProjectUtils::IRandom> random);

    // A category of the reachable requirements, chosen at random; empty for none.
    std::string GetHintName() const override;
    float GetCooldown(std::uint32_t) const override { return static_cast<float>(m_Cooldown->GetDuration()); }
    bool IsReady() const override { return m_HintManager->HasActiveRequirements(); }
    void OnFinish(bool fullyFinished) override;

private:
    std::shared_ptr<const JobRequirementsManager> m_HintManager;
    std::shared_ptr<JobRequirementsHintCooldown> m_Cooldown;
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
};

// The category's section, then, once tapped, the item the next job wants.
class JobRequirementsHintsSequence final : public HintsSequenceBase {
public:
    static constexpr float HintTimeout = HintsTiming::JobRequirementsHintTimeout;

    JobRequirementsHintsSequence(std::shared_ptr<const JobRequirement> requirement,
                                 std::shared_ptr<TargetsPool> targetsPool);

protected:
    engine::Routine GetSteps() override;

private:
    std::shared_ptr<const JobRequirement> m_Requirement;
};

// A sequence per inventory category, built only while its requirement can be met.
class JobRequirementsHintsSequenceFactory final : public IHintsSequenceFactory {
public:
    // The manager is looked up at the first launch: the requirements it follows come late at start-up.
    using ManagerSource = std::function<std::shared_ptr<const JobRequirementsManager>()>;
    JobRequirementsHintsSequenceFactory(ManagerSource manager, std::shared_ptr<TargetsPool> targetsPool);

    std::vector<std::string> SequenceNames() const override;
    std::shared_ptr<IHintsSequence> Create(std::string_view name) override;

private:
    ManagerSource m_Manager;
    std::shared_ptr<TargetsPool> m_TargetsPool;
};

// The mini-games' button, for any idle player. Not scheduled in this game.
class MiniGamesHintLaunchInfo final : public IHintLaunchInfo {
public:
    std::string GetHintName() const override { return std::string(HintsNames::MiniGames); }
    float GetCooldown(std::uint32_t) const override { return HintsTiming::MiniGamesHintCooldown; }
    bool IsReady() const override { return true; }
    void OnFinish(bool) override {}
};

class MiniGamesHintsSequence final : public HintsSequenceBase {
public:
    static constexpr std::string_view Marker = "MiniGames";
    static constexpr float HintTimeout = HintsTiming::MiniGamesHintTimeout;

    using Inject = di::Deps<TargetsPool>;
    explicit MiniGamesHintsSequence(std::shared_ptr<TargetsPool> targetsPool);

protected:
    engine::Routine GetSteps() override;
};

// The businesses' button while a bought business waits to start its run. Not scheduled in this
// game.
class BusinessHintLaunchInfo final : public IHintLaunchInfo {
public:
    using Inject = di::Deps<di::Optional<BusinessSystem::BusinessManager>>;
    explicit BusinessHintLaunchInfo(std::shared_ptr<const BusinessSystem::BusinessManager> businesses);

    std::string GetHintName() const override { return std::string(HintsNames::Business); }
    // Longer after a hint the player passed by.
    float GetCooldown(std::uint32_t attemptsCount) const override;
    bool IsReady() const override;
    void OnFinish(bool) override {}

private:
    std::shared_ptr<const BusinessSystem::BusinessManager> m_BusinessManager;
};

class BusinessHintsSequence final : public HintsSequenceBase {
public:
    static constexpr std::string_view Marker = "Businesses";

    using Inject = di::Deps<TargetsPool>;
    explicit BusinessHintsSequence(std::shared_ptr<TargetsPool> targetsPool);

protected:
    engine::Routine GetSteps() override;
};

// The store's button, then its video offer for a moment.
class StoreHintsSequence final : public HintsSequenceBase {
public:
    static constexpr std::string_view StoreMarker = "StoreHint";
    static constexpr std::string_view VideoMarker = "VideoHint";
    static constexpr float VideoTimeout = 3.0f;

    using Inject = di::Deps<TargetsPool>;
    explicit StoreHintsSequence(std::shared_ptr<TargetsPool> targetsPool);

protected:
    engine::Routine GetSteps() override;
};

}  // namespace Tutorial
