/*
 * Builds one game's item chain and day loop from the state objects it is given, and wires them to
 * work on the same instances. An item taken, dropped or restored goes through the selective chain,
 * and the premium processor, the experience reporter and dismissal are built over that same chain.
 * The order of construction matters: the core hooks go in first and the fixed day components are
 * added in the order they run, so whatever is appended later comes behind them.
 */
#include "core/Root.h"

#include "core/dismissal/FireComponent.h"
#include "core/dismissal/FireProcessor.h"
#include "core/experience/ExperienceComponent.h"
#include "core/experience/ExperienceReportScheduleItemsProcessor.h"
#include "core/items/CoreItemsChainParts.h"
#include "core/items/ItemsCategory.h"
#include "core/items/processors/LostItemsProcessorDecorator.h"
#include "core/items/processors/PremiumItemsProcessor.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/GameOver.h"
#include "core/welfare/AgeComponent.h"
#include "core/welfare/LifeComponent.h"
#include "core/welfare/WelfareComponent.h"
#include "values/Assert.h"

namespace GameCore {

Root::Root(std::shared_ptr<Balance> balance, std::shared_ptr<LifeTime> lifeTime,
           std::shared_ptr<Calendar> calendar, std::shared_ptr<Inventory> inventory,
           std::shared_ptr<Experience> experience, std::shared_ptr<FireState> fireState,
           std::shared_ptr<DependencySet> dependencySet, std::shared_ptr<WelfareGroup> welfareGroup,
           std::shared_ptr<WelfareDynamic> welfareDynamic, std::shared_ptr<ActivationTime> activationTime,
           std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
           std::shared_ptr<ExperienceReportSchedule> experienceSchedule,
           std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_WelfareDynamic(std::move(welfareDynamic)),
      m_Balance(std::move(balance)),
      m_LifeTime(std::move(lifeTime)),
      m_Calendar(std::move(calendar)),
      m_Inventory(std::move(inventory)),
      m_LostItems(std::make_shared<Inventory>()),
      m_Experience(std::move(experience)),
      m_FireState(std::move(fireState)),
      m_Dependencies(std::move(dependencySet)),
      m_ItemsProcessor(std::make_shared<SelectiveItemsProcessor>()),
      m_ActivationTime(std::move(activationTime)),
      m_PrevPaymentInfo(std::move(prevPaymentInfo)),
      m_ExperienceSchedule(std::move(experienceSchedule)),
      m_UpdateDispatcher(std::move(updateDispatcher)) {
    // Checked before the two calls below read through it.
    DebugUtils::Assert::IsNotNull(welfareGroup);
    m_Health = welfareGroup->Health();
    m_Happiness = welfareGroup->Happiness();

    // The chain is filled here, before anything can be appended, so hooks added later for a
    // category run after the core's own steps.
    AddCoreItemsProcessors(
        m_ItemsProcessor,
        CoreItemsChainParts{
            m_Inventory, m_Balance, m_Experience, m_Dependencies, m_ActivationTime, m_PrevPaymentInfo,
            std::make_shared<ExperienceReportScheduleItemsProcessor>(m_ExperienceSchedule, m_Calendar)});
    m_PremiumItemsProcessor =
        std::make_shared<PremiumItemsProcessor>(m_Balance, m_Experience, m_ItemsProcessor);
    m_ExperienceReporter = std::make_shared<ExperienceReporter>(m_ItemsProcessor, m_Experience, m_Inventory);
    m_GameLoop =
        std::make_shared<GameLoop>(m_Calendar, std::make_shared<GameOver>(m_Health, m_Happiness, m_LifeTime));

    // A day runs these in the order added. The calendar moves the date first, and life energy and
    // welfare fall before age, dismissal and experience, so a day on which the game ends there
    // leaves the later ones out.
    m_GameLoop->AddComponent(std::make_shared<CalendarComponent>());
    m_GameLoop->AddComponent(std::make_shared<LifeComponent>(m_LifeTime, m_WelfareDynamic));
    m_GameLoop->AddComponent(std::make_shared<WelfareComponent>(m_Health, m_Happiness, m_WelfareDynamic));
    m_GameLoop->AddComponent(std::make_shared<AgeComponent>(m_LifeTime));
    // This dismissal drops items through a decorator that is also given the lost items, which is
    // how GetLostItems comes to hold what a dismissal took.
    m_GameLoop->AddComponent(std::make_shared<FireComponent>(
        m_FireState, std::make_shared<FireProcessor>(
                         m_Inventory, ItemsDefinition::ItemsCategory::GetFireCategories(),
                         std::make_shared<LostItemsProcessorDecorator>(m_LostItems, m_ItemsProcessor))));
    m_GameLoop->AddComponent(std::make_shared<ExperienceComponent>(m_ExperienceSchedule, m_ExperienceReporter,
                                                                   m_UpdateDispatcher));
}

void Root::AddItemsProcessorComponent(const std::string& category,
                                      std::shared_ptr<IItemsProcessor> processor) {
    m_ItemsProcessor->AddProcessor(category, std::move(processor));
}

void Root::AddDefaultItemsProcessorComponent(std::shared_ptr<IItemsProcessor> processor) {
    m_ItemsProcessor->AddProcessor(std::move(processor));
}

// The bare chain takes the place of the decorator used by the day component, so m_LostItems stays
// as it was. A caller gets its own processor, but they act on the one inventory.
std::shared_ptr<IFireProcessor> Root::GetFireProcessor() const {
    return std::make_shared<FireProcessor>(m_Inventory, ItemsDefinition::ItemsCategory::GetFireCategories(),
                                           m_ItemsProcessor);
}

}  // namespace GameCore
