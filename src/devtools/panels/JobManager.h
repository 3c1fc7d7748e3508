#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "core/catalogue/JobLibrary.h"
#include "core/cooldown/Cooldown.h"
#include "core/experience/Experience.h"
#include "core/items/IPremiumItemsNameProcessor.h"
#include "core/items/Inventory.h"
#include "core/money/Balance.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"

namespace Development {

// Jumps to any job: fulfils what the job asks of the core (coins, welfare, months in earlier
// jobs, held items and education, collected cars), then activates it as a granted item.
class JobManager {
public:
    static constexpr int NotFound = -1;

    using Inject =
        di::Deps<CoreItems::JobLibrary, GameCore::IPremiumItemsNameProcessor, GameCore::Balance,
                 GameCore::WelfareGroup, GameCore::Experience, GameCore::Inventory, ItemsCooldown::Cooldown,
                 GameCollection::CarsCollectionActivator, GameCollection::CarsCollection>;
    JobManager(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
               std::shared_ptr<GameCore::IPremiumItemsNameProcessor> itemsProcessor,
               std::shared_ptr<GameCore::Balance> balance, std::shared_ptr<GameCore::WelfareGroup> welfare,
               std::shared_ptr<GameCore::Experience> experience,
               std::shared_ptr<const GameCore::Inventory> inventory,
               std::shared_ptr<ItemsCooldown::Cooldown> cooldown,
               std::shared_ptr<GameCollection::CarsCollectionActivator> collectionActivator,
               std::shared_ptr<const GameCollection::CarsCollection> gameCollection);

    // Nothing for a name no job has.
    void Activate(std::string_view jobName);
    // Nothing past the last job.
    void ActivateNextJob();
    void Activate(const CoreItems::JobItem& job);

    CoreItems::JobItemPtr GetNextJob() const;
    // 0 with no job held, NotFound past the last job.
    int GetNextJobOrder() const;
    // NotFound with no job held.
    int GetCurrentJobOrder() const;

private:
    void FullFillRequirements(const CoreItems::JobItem& job);
    void FullFillBalanceRequirement(const CoreItems::JobItem& job);
    void FullFillWelfareRequirement(std::string_view name, std::uint32_t value);
    void FullFillExperienceRequirement(std::string_view name, std::uint32_t value);
    void FullFillInventoryRequirement(std::string_view name, std::uint32_t value);
    void FullFillCollectionRequirement(std::string_view name, std::uint32_t value);

    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<GameCore::IPremiumItemsNameProcessor> m_ItemsProcessor;
    std::shared_ptr<GameCore::Balance> m_Balance;
    std::shared_ptr<GameCore::WelfareGroup> m_Welfare;
    std::shared_ptr<GameCore::Experience> m_Experience;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<ItemsCooldown::Cooldown> m_Cooldown;
    std::shared_ptr<GameCollection::CarsCollectionActivator> m_CollectionActivator;
    std::shared_ptr<const GameCollection::CarsCollection> m_GameCollection;
    std::set<std::string, std::less<>> m_InventoryCategories;
};

// The game cheats of the development panel.
class GameCoreManager {
public:
    using Inject = di::Deps<ProjectUtils::UpdateDispatcher, GameCore::LifeTime, JobManager>;
    GameCoreManager(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                    std::shared_ptr<GameCore::LifeTime> lifeTime, std::shared_ptr<JobManager> jobManager)
        : m_Dispatcher(std::move(dispatcher)),
          m_LifeTime(std::move(lifeTime)),
          m_JobManager(std::move(jobManager)) {}

    // Takes the years from the life energy (not below none) and adds them to the age.
    void SkipYears(std::uint32_t years);
    void ActivateNextJob();
    // The last job of the catalogue.
    void ActivateLastJob();

    static constexpr std::string_view LastJob = "Job7.9";

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<GameCore::LifeTime> m_LifeTime;
    std::shared_ptr<JobManager> m_JobManager;
};

}  // namespace Development

#endif
