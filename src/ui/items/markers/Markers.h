#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/guards/Guard.h"
#include "core/items/IExperience.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/NextJobDetector.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/Library.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Optional.h"
#include "frame/game/GameState.h"
#include "ui/items/markers/IHintsSettings.h"

namespace Markers {

// Is the attention badge of this name on? Names are plain strings; unknown names are off.
class IMarkersSet {
public:
    virtual ~IMarkersSet() = default;
    virtual bool IsMarked(std::string_view name) const = 0;
};

using MarkersSetPtr = std::shared_ptr<const IMarkersSet>;
using Names = std::set<std::string, std::less<>>;

// On when any member is on, asked in the order added.
class AggregateMarkersSet final : public IMarkersSet {
public:
    void Add(MarkersSetPtr set);
    bool IsMarked(std::string_view name) const override;
    const std::vector<MarkersSetPtr>& Sets() const { return m_Sets; }

private:
    std::vector<MarkersSetPtr> m_Sets;
};

// A filtered name (every name without a filter) is on only while its guard is open; the others
// pass to the inner set unchecked. A name without a registered guard counts as closed.
class GuardMarkersSetDecorator final : public IMarkersSet {
public:
    GuardMarkersSetDecorator(std::shared_ptr<const GameCore::Guard> guard, MarkersSetPtr markers,
                             std::optional<Names> filter = std::nullopt);
    bool IsMarked(std::string_view name) const override;

private:
    std::shared_ptr<const GameCore::Guard> m_Guard;
    MarkersSetPtr m_MarkersSet;
    std::optional<Names> m_Filter;
};

// Whether badges may show at all: never in a hard-mode life nor with the markers switched off.
// Without the hints settings only a hard-mode life hides them (the switch starts on).
class MarkersBlocker {
public:
    using Inject = di::Deps<di::Optional<GameView::IHintsSettings>, di::Optional<ProjectUtils::GameState>>;
    MarkersBlocker(di::Optional<GameView::IHintsSettings> hintsSettings,
                   di::Optional<ProjectUtils::GameState> gameState);

    bool IsMarkersAllowed() const;

private:
    std::shared_ptr<const GameView::IHintsSettings> m_HintsSettings;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
};

class MarkersHardModeBlockerDecorator final : public IMarkersSet {
public:
    MarkersHardModeBlockerDecorator(std::shared_ptr<const MarkersBlocker> blocker, MarkersSetPtr markers);
    bool IsMarked(std::string_view name) const override;

private:
    std::shared_ptr<const MarkersBlocker> m_Blocker;
    MarkersSetPtr m_Markers;
};

// Off for an item or a category that goes through the item cooldown while any cooldown runs:
// nothing of it can be taken then.
class CooldownMarkersSetDecorator final : public IMarkersSet {
public:
    CooldownMarkersSetDecorator(MarkersSetPtr markers,
                                std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
                                std::shared_ptr<const ItemsCooldown::Cooldown> cooldown);
    bool IsMarked(std::string_view name) const override;

private:
    bool IsInCooldown(std::string_view name) const;

    MarkersSetPtr m_Markers;
    std::shared_ptr<const ItemsCooldown::CooldownInfo> m_Info;
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
};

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
    // The next job's level - 1.
    int GetNextJobSection() const;
    void ClearCash();

private:
    std::shared_ptr<const ItemsRequirements::Library> m_RequirementsLibrary;
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    mutable std::map<std::string, ItemsRequirements::RequirementPtr, std::less<>> m_RequirementsTable;
};

// The next job, "Job" and its level's "JobSection<level>" as soon as the months in the previous
// job are enough; money, education and items are not asked.
class LightRequirementsJobMarkersSet final : public IMarkersSet {
public:
    using Inject = di::Deps<GameCore::NextJobDetector, GameCore::IExperience>;
    LightRequirementsJobMarkersSet(std::shared_ptr<const GameCore::NextJobDetector> nextJob,
                                   std::shared_ptr<const GameCore::IExperience> experience);
    bool IsMarked(std::string_view name) const override;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJob;
    std::shared_ptr<const GameCore::IExperience> m_Experience;
};

// While the next job is out of reach: the items of the levels it asks that are not held yet, their
// categories, and the course it asks unless it is being studied.
class RequirementMarkersSet final : public IMarkersSet {
public:
    RequirementMarkersSet(std::shared_ptr<const NextJobInfo> nextJob,
                          std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                          std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
                          std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
                          std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
                          std::shared_ptr<const GameCore::ItemsStateResolver> itemsStateResolver,
                          bool itemsShouldBeAvailable = false);
    bool IsMarked(std::string_view name) const override;

private:
    bool IsFulfilled(std::string_view category, std::uint32_t level) const;
    bool IsInProgress(std::string_view category, std::uint32_t level) const;
    bool IsAvailable(std::string_view name) const;

    std::shared_ptr<const NextJobInfo> m_NextJob;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_InventoryLibrary;
    std::shared_ptr<const CoreItems::EducationLibrary> m_EducationLibrary;
    std::shared_ptr<const ItemsRequirements::Library> m_RequirementsLibrary;
    std::shared_ptr<const GameCore::ItemsStateResolver> m_ItemsStateResolver;
    bool m_ItemsShouldBeAvailable;
};

// The next job, "Job" and "JobSection<level>" while the next job can be taken as a whole.
class JobMarkersSet final : public IMarkersSet {
public:
    JobMarkersSet(std::shared_ptr<const NextJobInfo> nextJob,
                  std::shared_ptr<const CoreItems::JobLibrary> jobLibrary);
    bool IsMarked(std::string_view name) const override;

private:
    std::shared_ptr<const NextJobInfo> m_NextJob;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
};

// The inner set only while the next job is of the first level.
class MarkersJobBlockerDecorator final : public IMarkersSet {
public:
    MarkersJobBlockerDecorator(std::shared_ptr<const NextJobInfo> nextJob, MarkersSetPtr markers);
    bool IsMarked(std::string_view name) const override;

private:
    std::shared_ptr<const NextJobInfo> m_NextJob;
    MarkersSetPtr m_Markers;
};

// The one markers set of the screen and the next-job facts behind it.
class MarkersInstaller final : public di::IInstaller {
public:
    // The category tabs the requirement badges may light, each behind its guard.
    static const Names& RequirementGuardedNames();

    // Drops the next job's cached condition when another job table variant is loaded.
    class NextJobInfoCashCleaner final : public CoreItems::IJobBalanceHandler {
    public:
        using Inject = di::Deps<NextJobInfo>;
        explicit NextJobInfoCashCleaner(std::shared_ptr<NextJobInfo> target);
        void OnBalanceChanged() override;

    private:
        std::shared_ptr<NextJobInfo> m_Target;
    };

    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<IMarkersSet> CreateMarkersSet(di::Container& context);
};

}  // namespace Markers
