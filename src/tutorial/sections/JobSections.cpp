/*
 * Decides which job section is open and whether each guarded tab may be used. JobSectionsUnlocker
 * turns the next job's level into a section index, asks whether that section's car is collected,
 * and raises the shared JobSectionsState. The guards read the same state, together with the level
 * of the job held, each time they are asked. Sections count from 0 while levels and tags count
 * from 1, so section 2 belongs to level 3 and to tag JobSection3. The installer binds the state as
 * a single object, which the saver, the unlocker and the guards depend on.
 */
#include "tutorial/sections/JobSections.h"

#include <fmt/format.h>

#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "frame/save/ISaveHandler.h"
#include "values/Assert.h"

namespace JobSections {

using DebugUtils::Assert;

JobSectionsUnlockJobRequirement::JobSectionsUnlockJobRequirement(
    std::shared_ptr<const GameCore::NextJobDetector> nextJob,
    std::shared_ptr<const CoreItems::JobLibrary> jobs)
    : m_NextJobDetector(std::move(nextJob)), m_JobLibrary(std::move(jobs)) {
    Assert::IsTrue(m_NextJobDetector != nullptr);
    Assert::IsTrue(m_JobLibrary != nullptr);
}

std::uint32_t JobSectionsUnlockJobRequirement::GetLevel() const {
    const auto next = m_NextJobDetector->GetNextJob();
    // With no next job left the top level stands in, so the last section can still open.
    return next ? next->Level : m_JobLibrary->GetMaxLevel();
}

std::uint32_t JobSectionsUnlockJobRequirement::GetAvailableSection() const {
    const std::uint32_t level = GetLevel();
    // Level 3 gives section 2. Level 0 is caught first, because the unsigned subtraction would
    // wrap to 4294967295.
    return level == 0 ? 0 : level - 1;
}

JobSectionsUnlockCollectionRequirement::JobSectionsUnlockCollectionRequirement(
    std::shared_ptr<const GameCollection::CollectionRequirementsResolver> resolver,
    std::shared_ptr<const GameCollection::CarsCollection> collection)
    : m_RequirementsResolver(std::move(resolver)), m_Collection(std::move(collection)) {
    Assert::IsTrue(m_RequirementsResolver != nullptr);
    Assert::IsTrue(m_Collection != nullptr);
}

std::string JobSectionsUnlockCollectionRequirement::GetFirstJobInSection(std::uint32_t section) {
    // Index 0 is the first job of the section; section 2 yields Job3.1.
    return ItemsDefinition::ItemsNames::Job(static_cast<int>(section), 0);
}

bool JobSectionsUnlockCollectionRequirement::IsUnlocked(std::uint32_t section) const {
    const auto car = m_RequirementsResolver->GetRequiredItem(GetFirstJobInSection(section));
    // A section whose first job needs no car counts as unlocked.
    return car == nullptr || m_Collection->IsCollected(car->Name());
}

JobSectionsUnlocker::JobSectionsUnlocker(
    std::shared_ptr<const JobSectionsUnlockCollectionRequirement> collection,
    std::shared_ptr<const JobSectionsUnlockJobRequirement> job, std::shared_ptr<JobSectionsState> state)
    : m_CollectionRequirement(std::move(collection)),
      m_JobRequirement(std::move(job)),
      m_State(std::move(state)) {
    Assert::IsTrue(m_CollectionRequirement != nullptr);
    Assert::IsTrue(m_JobRequirement != nullptr);
    Assert::IsTrue(m_State != nullptr);
}

void JobSectionsUnlocker::TryUnlockNextSection() {
    // Straight to the next job's section: the sections between are not asked.
    const std::uint32_t section = m_JobRequirement->GetAvailableSection();
    // The strict comparison means the section can only rise here. At section 1 with a level 3 job
    // next, section 2 is tried; if its car is missing the state stays at 1 until a later call.
    if (m_State->UnlockedSection() < section && m_CollectionRequirement->IsUnlocked(section)) {
        m_State->SetUnlockedSection(section);
    }
}

const std::string& JobSectionsUnlocker::Category() const {
    // Static, since the method returns a reference that must outlive the call.
    static const std::string category(ItemsDefinition::ItemsCategory::Job);
    return category;
}

JobSectionsGuard::JobSectionsGuard(std::string tag, std::uint32_t section,
                                   std::shared_ptr<const JobSectionsState> state,
                                   std::shared_ptr<const GameCore::Inventory> inventory)
    : m_Tag(std::move(tag)),
      m_Section(section),
      m_State(std::move(state)),
      m_Inventory(std::move(inventory)) {
    Assert::IsNotEmpty(m_Tag);
    Assert::IsTrue(m_State != nullptr);
}

bool JobSectionsGuard::IsAvailable() const {
    // The inventory is optional and is not asserted in the constructor; without it the level is 0
    // and only the unlocked section counts.
    const std::uint32_t heldLevel =
        m_Inventory ? m_Inventory->GetLevelInCategory(ItemsDefinition::ItemsCategory::Job) : 0;
    // The two tests differ at the edge: unlocked section 3 opens section 3, and a held job of
    // level 4 also opens up to section 3, as 3 < 4.
    return m_State->UnlockedSection() >= m_Section || m_Section < heldLevel;
}

JobSectionGuardUnlockInfo::JobSectionGuardUnlockInfo(
    std::string name, std::uint32_t section,
    std::shared_ptr<const LocalizationUtils::Localization> localization, std::string formatKey)
    : m_Name(std::move(name)),
      m_Section(section),
      m_Localization(std::move(localization)),
      m_FormatKey(std::move(formatKey)) {
    Assert::IsNotEmpty(m_Name);
    Assert::IsTrue(m_Localization != nullptr);
}

std::optional<std::string> JobSectionGuardUnlockInfo::GetUnlockDescription() const {
    return m_Localization->Format(m_FormatKey, {TextUtils::FormatArg(m_Section)});
}

void JobSectionsGuardInstaller::InstallBindings(di::Container& container) {
    container.Bind<JobSectionsState>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<JobSectionsStateSaver>().AsSingle();
    container.Bind<JobSectionsUnlockCollectionRequirement>().AsSingle();
    container.Bind<JobSectionsUnlockJobRequirement>().AsSingle();
    // One instance serves all four types, so loading, collecting a car and activating a job reach
    // the same unlocker.
    container
        .Bind<JobSectionsUnlocker, SaveSystem::IPostSaveHandler, GameCollection::ICollectionHandler,
              GameCore::ICategoryItemsProcessor>()
        .To<JobSectionsUnlocker>()
        .AsSingle();
    // Tags 2 to 7 guard sections 1 to 6; section 0 gets no guard from this loop.
    for (std::uint32_t i = FirstGuardedTag; i <= LastGuardedTag; ++i) {
        const std::string tag = fmt::format(fmt::runtime(TagFormat), i);
        const std::uint32_t section = i - 1;
        container.Bind<GameCore::IGuard>()
            .FromMethod([tag, section](di::Container& context) {
                return std::make_shared<JobSectionsGuard>(tag, section, context.Resolve<JobSectionsState>(),
                                                          context.TryResolve<GameCore::Inventory>());
            })
            .AsCached();
        container.Bind<GameView::IGuardUnlockInfo>()
            .FromMethod([tag, section](di::Container& context) {
                return std::make_shared<JobSectionGuardUnlockInfo>(
                    tag, section, context.Resolve<LocalizationUtils::Localization>(),
                    std::string(UnlockMessageKey));
            })
            .AsCached();
    }
}

}  // namespace JobSections
