/*
 * Models the unlocking of job sections, from the stored number to the guards on the tabs.
 * JobSectionsState holds the one shared value: the unlocker raises it, the saver stores and resets
 * it, and the guards read it. Two requirement classes feed the unlocker, one naming the section to
 * try and the other saying whether its car condition is met. Checks run only on events (load, car
 * collected, job activated), so a change that raises none of them leaves the state as it was.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CollectionRequirementsResolver.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "core/catalogue/JobLibrary.h"
#include "core/guards/IGuard.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/queries/NextJobDetector.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "frame/save/RecordHandler.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "util/localization/Localization.h"

namespace JobSections {

// The highest job section opened in this life.
class JobSectionsState {
public:
    std::uint32_t UnlockedSection() const { return m_UnlockedSection; }
    // Accepts any value, lower ones included, as loading and restarting need; the rule that play
    // only raises it is kept by TryUnlockNextSection.
    void SetUnlockedSection(std::uint32_t section) { m_UnlockedSection = section; }

private:
    // Section 0 is the starting value, and also the value after a restart or a load without a
    // record.
    std::uint32_t m_UnlockedSection = 0;
};

// The record "UnlockedJobSection": the bare number. Every new life starts at section 0.
class JobSectionsStateSaver final : public SaveSystem::RecordHandler<JobSectionsStateSaver, std::uint32_t> {
public:
    // Part of the save format: with another key, existing saves would load as section 0.
    static constexpr std::string_view SaveKey = "UnlockedJobSection";
    static constexpr std::string_view SearchKey = SaveKey;

    using Inject = di::Deps<JobSectionsState>;
    explicit JobSectionsStateSaver(std::shared_ptr<JobSectionsState> state) : m_State(std::move(state)) {}

    std::uint32_t GetState() const { return m_State->UnlockedSection(); }
    // No record means section 0, so a value left from earlier play does not survive the load.
    void SetState(std::optional<std::uint32_t> section) { m_State->SetUnlockedSection(section.value_or(0)); }
    // The settings are ignored: bankruptcy, hard mode and a plain restart all reset the section.
    void Restart(const SaveSystem::RestartSettings&) override { m_State->SetUnlockedSection(0); }

private:
    std::shared_ptr<JobSectionsState> m_State;
};

// The section the player's next job lies in.
class JobSectionsUnlockJobRequirement {
public:
    using Inject = di::Deps<GameCore::NextJobDetector, CoreItems::JobLibrary>;
    JobSectionsUnlockJobRequirement(std::shared_ptr<const GameCore::NextJobDetector> nextJob,
                                    std::shared_ptr<const CoreItems::JobLibrary> jobs);

    // The next job's level; after the last job, the highest level of the catalogue.
    std::uint32_t GetLevel() const;
    // The level from GetLevel less one, and 0 for level 0.
    std::uint32_t GetAvailableSection() const;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
};

// The car the section's first job requires, if any, is collected.
class JobSectionsUnlockCollectionRequirement {
public:
    using Inject = di::Deps<GameCollection::CollectionRequirementsResolver, GameCollection::CarsCollection>;
    JobSectionsUnlockCollectionRequirement(
        std::shared_ptr<const GameCollection::CollectionRequirementsResolver> resolver,
        std::shared_ptr<const GameCollection::CarsCollection> collection);

    static std::string GetFirstJobInSection(std::uint32_t section);
    // Only the section's first job is looked up, so a car required by a later job in it does not
    // hold the section back.
    bool IsUnlocked(std::uint32_t section) const;

private:
    std::shared_ptr<const GameCollection::CollectionRequirementsResolver> m_RequirementsResolver;
    std::shared_ptr<const GameCollection::CarsCollection> m_Collection;
};

// Opens the next job's section once the player reaches it and holds its car; never closes one
// within a life.
class JobSectionsUnlocker final : public SaveSystem::IPostSaveHandler,
                                  public GameCollection::ICollectionHandler,
                                  public GameCore::ICategoryItemsProcessor {
public:
    using Inject =
        di::Deps<JobSectionsUnlockCollectionRequirement, JobSectionsUnlockJobRequirement, JobSectionsState>;
    JobSectionsUnlocker(std::shared_ptr<const JobSectionsUnlockCollectionRequirement> collection,
                        std::shared_ptr<const JobSectionsUnlockJobRequirement> job,
                        std::shared_ptr<JobSectionsState> state);

    // Can be called repeatedly: it changes nothing unless the candidate section is higher than the
    // stored one and its car condition holds.
    void TryUnlockNextSection();

    // Catches up after a load, in case the loaded progress already qualifies for a higher section
    // than the saved one.
    void OnLoaded() override { TryUnlockNextSection(); }
    // No check here; the saver's Restart does the reset.
    void OnRestarted() override {}
    // The arguments are unused: whichever car was collected, the check looks up the one the
    // candidate section needs.
    void OnCollected(const GameCollection::ItemPtr&, GameCollection::Source) override {
        TryUnlockNextSection();
    }
    // Selling a car does not close a section it helped to open.
    void OnSold(const GameCollection::ItemPtr&) override {}
    const std::string& Category() const override;
    // The item is ignored, as the next job is worked out afresh; a null item is therefore
    // accepted.
    void Activate(const GameCore::ItemPtr&) override { TryUnlockNextSection(); }
    // Losing a job does not lower the section.
    void Deactivate(const GameCore::ItemPtr&) override {}
    // Restored items trigger no check of their own; OnLoaded makes it.
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::shared_ptr<const JobSectionsUnlockCollectionRequirement> m_CollectionRequirement;
    std::shared_ptr<const JobSectionsUnlockJobRequirement> m_JobRequirement;
    std::shared_ptr<JobSectionsState> m_State;
};

// A section's tab opens once the section is unlocked or a job of a higher level is held.
class JobSectionsGuard final : public GameCore::IGuard {
public:
    // The state is required, while the inventory may be null.
    JobSectionsGuard(std::string tag, std::uint32_t section, std::shared_ptr<const JobSectionsState> state,
                     std::shared_ptr<const GameCore::Inventory> inventory);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override;

private:
    std::string m_Tag;
    // Zero-based, so one less than the number in the tag.
    std::uint32_t m_Section;
    std::shared_ptr<const JobSectionsState> m_State;
    // Null when no inventory could be resolved; the held level then counts as 0.
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

// The unlock message of a section's tab, with the section index as {0}.
class JobSectionGuardUnlockInfo final : public GameView::IGuardUnlockInfo {
public:
    // The name must not be empty; the installer passes the guard's tag here, so message and guard
    // share one name.
    JobSectionGuardUnlockInfo(std::string name, std::uint32_t section,
                              std::shared_ptr<const LocalizationUtils::Localization> localization,
                              std::string formatKey);

    const std::string& Name() const override { return m_Name; }
    std::optional<std::string> GetUnlockDescription() const override;

private:
    std::string m_Name;
    // Shown as it is: the tab JobSection3 has index 2, and its message says 2.
    std::uint32_t m_Section;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_FormatKey;
};

// Binds the state, its saver, the unlocker and its requirements, then a guard and an unlock
// message for each guarded tab.
class JobSectionsGuardInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view TagFormat = "JobSection{0}";
    static constexpr std::string_view UnlockMessageKey = "GUI/JobSectionUnlockMsg";
    // Must stay at 1 or more, since the section is this number less one.
    static constexpr std::uint32_t FirstGuardedTag = 2;
    // Inclusive, so 2 to 7 makes six guarded tabs.
    static constexpr std::uint32_t LastGuardedTag = 7;

    void InstallBindings(di::Container& container) override;
};

}  // namespace JobSections
