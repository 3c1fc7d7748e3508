/*
 * Moves the player to a chosen job by first raising whatever the job requires and then activating
 * it by name. Each requirement is a name with a value, and it is offered to every kind of check in
 * turn; a check that does not know the name leaves it alone. Values are only raised, never
 * lowered, so what the player already has above the requirement is kept. GameCoreManager wraps
 * these jumps and the year skip, and posts one update after each.
 */
#include "devtools/panels/JobManager.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"

namespace Development {

namespace {

// Requirement names are matched exactly against these texts; a name that differs is passed over
// without an error.
constexpr std::string_view HealthRequirement = "Health";
constexpr std::string_view HappinessRequirement = "Happiness";
constexpr std::string_view CollectionRequirement = "Collection";

}  // namespace

JobManager::JobManager(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                       std::shared_ptr<GameCore::IPremiumItemsNameProcessor> itemsProcessor,
                       std::shared_ptr<GameCore::Balance> balance,
                       std::shared_ptr<GameCore::WelfareGroup> welfare,
                       std::shared_ptr<GameCore::Experience> experience,
                       std::shared_ptr<const GameCore::Inventory> inventory,
                       std::shared_ptr<ItemsCooldown::Cooldown> cooldown,
                       std::shared_ptr<GameCollection::CarsCollectionActivator> collectionActivator,
                       std::shared_ptr<const GameCollection::CarsCollection> gameCollection)
    : m_JobLibrary(std::move(jobLibrary)),
      m_ItemsProcessor(std::move(itemsProcessor)),
      m_Balance(std::move(balance)),
      m_Welfare(std::move(welfare)),
      m_Experience(std::move(experience)),
      m_Inventory(std::move(inventory)),
      m_Cooldown(std::move(cooldown)),
      m_CollectionActivator(std::move(collectionActivator)),
      m_GameCollection(std::move(gameCollection)) {
    // The set tells which requirement names are item categories. Education is added by hand so
    // that its requirements are granted in the same way as held items.
    for (const std::string& category : ItemsDefinition::ItemsCategory::GetInventoryCategories()) {
        m_InventoryCategories.insert(category);
    }
    m_InventoryCategories.insert(std::string(ItemsDefinition::ItemsCategory::Education));
}

void JobManager::Activate(std::string_view jobName) {
    if (const auto job = m_JobLibrary->GetItem(jobName)) {
        Activate(*job);
    }
}

void JobManager::ActivateNextJob() {
    if (const auto job = GetNextJob()) {
        Activate(*job);
    }
}

void JobManager::Activate(const CoreItems::JobItem& job) {
    // The order matters: the cooldown is cleared and the requirements are met before the job is
    // activated, so the job comes last, on a state that already satisfies it.
    m_Cooldown->Reset();
    FullFillRequirements(job);
    m_ItemsProcessor->Activate(job.Name);
}

int JobManager::GetCurrentJobOrder() const {
    // Starting from -1 lets the highest order win when several jobs are held, and leaves NotFound
    // when there are none.
    int order = NotFound;
    for (const auto& item : m_Inventory->GetItemsInCategory(ItemsDefinition::ItemsCategory::Job)) {
        order = std::max(order, m_JobLibrary->GetOrder(item->Name()));
    }
    return order;
}

int JobManager::GetNextJobOrder() const {
    const int current = GetCurrentJobOrder();
    if (current == NotFound) {
        return 0;
    }
    // With 10 jobs in the library, order 8 leads to 9, while order 9 is the last and gives
    // NotFound.
    return static_cast<std::size_t>(current + 1) < m_JobLibrary->ItemsCount() ? current + 1 : NotFound;
}

CoreItems::JobItemPtr JobManager::GetNextJob() const {
    const int order = GetNextJobOrder();
    // The second check covers an empty library, where GetNextJobOrder still returns 0 for a player
    // with no job.
    if (order == NotFound || static_cast<std::size_t>(order) >= m_JobLibrary->ItemsCount()) {
        return nullptr;
    }
    return m_JobLibrary->GetItem(static_cast<std::size_t>(order));
}

void JobManager::FullFillRequirements(const CoreItems::JobItem& job) {
    FullFillBalanceRequirement(job);
    for (const auto& requirement : job.Requirements) {
        FullFillWelfareRequirement(requirement.Name, requirement.Value);
        FullFillExperienceRequirement(requirement.Name, requirement.Value);
        FullFillInventoryRequirement(requirement.Name, requirement.Value);
        FullFillCollectionRequirement(requirement.Name, requirement.Value);
    }
}

void JobManager::FullFillBalanceRequirement(const CoreItems::JobItem& job) {
    // Raises the coins to exactly the payment when they fall short: with 300 held and 500 asked
    // the balance becomes 500, while 800 stays 800.
    if (job.OneTimePayment > m_Balance->Value()) {
        m_Balance->Set(job.OneTimePayment);
    }
}

void JobManager::FullFillWelfareRequirement(std::string_view name, std::uint32_t value) {
    // Any other name selects no welfare, and the null check below ends the step.
    const auto& welfare = name == HealthRequirement      ? m_Welfare->Health()
                          : name == HappinessRequirement ? m_Welfare->Happiness()
                                                         : nullptr;
    if (welfare && welfare->Value() < value) {
        welfare->Set(value);
    }
}

void JobManager::FullFillExperienceRequirement(std::string_view name, std::uint32_t value) {
    // A requirement counts as experience only when its name is that of a job in the library.
    if (!m_JobLibrary->HasItem(name)) {
        return;
    }
    const std::uint32_t months = m_Experience->GetPeriods(name);
    if (months < value) {
        // Only the missing months are reported: 24 asked with 10 worked adds 14. The check above
        // also keeps the unsigned subtraction from wrapping.
        m_Experience->ReportItem(name, value - months);
    }
}

void JobManager::FullFillInventoryRequirement(std::string_view name, std::uint32_t value) {
    // A value of 0 asks for nothing, and it must stop here because the item index below is the
    // value less one.
    if (!m_InventoryCategories.contains(name) || value == 0) {
        return;
    }
    if (m_Inventory->GetLevelInCategory(name) < value) {
        // Levels count from 1 and item names from 0, so level 3 activates the item with index 2.
        // Only that item is granted, not the levels below it.
        m_ItemsProcessor->Activate(ItemsDefinition::ItemsNames::GetName(name, static_cast<int>(value) - 1));
    }
}

void JobManager::FullFillCollectionRequirement(std::string_view name, std::uint32_t value) {
    if (name != CollectionRequirement || value == 0) {
        return;
    }
    // The value is the car's position counted from 1: a requirement of 5 collects the car at index
    // 4 and no earlier one. An absent or already collected car is left alone.
    const auto car = m_GameCollection->GetItem(static_cast<std::size_t>(value - 1));
    if (car && !m_GameCollection->IsCollected(value - 1)) {
        m_CollectionActivator->Collect(car, GameCollection::Source::Development);
    }
}

void GameCoreManager::SkipYears(std::uint32_t years) {
    m_LifeTime->SubYearsLeft(years);
    m_LifeTime->NextYear(years);
    // Posted once, after both the years left and the age have changed, so the update does not fall
    // between the two.
    m_Dispatcher->Post();
}

void GameCoreManager::ActivateNextJob() {
    m_JobManager->ActivateNextJob();
    m_Dispatcher->Post();
}

void GameCoreManager::ActivateLastJob() {
    // Looked up by name: if the library has no such job, nothing is activated, though the update
    // is still posted.
    m_JobManager->Activate(LastJob);
    m_Dispatcher->Post();
}

}  // namespace Development

#endif
