#pragma once

#include <memory>
#include <string>

#include "core/dismissal/DependencySet.h"
#include "core/dismissal/FireState.h"
#include "core/dismissal/IFireProcessor.h"
#include "core/experience/Experience.h"
#include "core/experience/ExperienceReportSchedule.h"
#include "core/experience/ExperienceReporter.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/SelectiveItemsProcessor.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "core/loop/Calendar.h"
#include "core/loop/GameLoop.h"
#include "core/money/Balance.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"

namespace GameCore {

// The core of one game: the item chain every item passes through when it is taken, dropped or
// restored, its premium variant, the experience reporter, and the game loop with its six fixed
// day components (calendar, life energy, welfare, age, dismissal, experience). Other features
// append their hooks and components behind the fixed ones.
class Root {
public:
    using Inject = di::Deps<Balance, LifeTime, Calendar, Inventory, Experience, FireState, DependencySet,
                            WelfareGroup, WelfareDynamic, ActivationTime, PrevPaymentInfo,
                            ExperienceReportSchedule, ProjectUtils::UpdateDispatcher>;

    Root(std::shared_ptr<Balance> balance, std::shared_ptr<LifeTime> lifeTime,
         std::shared_ptr<Calendar> calendar, std::shared_ptr<Inventory> inventory,
         std::shared_ptr<Experience> experience, std::shared_ptr<FireState> fireState,
         std::shared_ptr<DependencySet> dependencySet, std::shared_ptr<WelfareGroup> welfareGroup,
         std::shared_ptr<WelfareDynamic> welfareDynamic, std::shared_ptr<ActivationTime> activationTime,
         std::shared_ptr<PrevPaymentInfo> prevPaymentInfo,
         std::shared_ptr<ExperienceReportSchedule> experienceSchedule,
         std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);

    const std::shared_ptr<GameLoop>& GetGameLoop() const { return m_GameLoop; }
    // The items lost through dismissal, for the screens to show and clear.
    const std::shared_ptr<Inventory>& GetLostItems() const { return m_LostItems; }
    const std::shared_ptr<SelectiveItemsProcessor>& GetItemsProcessor() const { return m_ItemsProcessor; }
    // Grants: a course arrives finished and the price nets out.
    const std::shared_ptr<IItemsProcessor>& GetPremiumItemsProcessor() const {
        return m_PremiumItemsProcessor;
    }
    // Without the update decorator.
    const std::shared_ptr<ExperienceReporter>& GetExperienceReporter() const { return m_ExperienceReporter; }

    // Behind everything already in the category's chain.
    void AddItemsProcessorComponent(const std::string& category, std::shared_ptr<IItemsProcessor> processor);
    // Run for every category after the category's own chain.
    void AddDefaultItemsProcessorComponent(std::shared_ptr<IItemsProcessor> processor);

    // A new dismissal over the root chain that keeps no record of the lost items.
    std::shared_ptr<IFireProcessor> GetFireProcessor() const;

private:
    std::shared_ptr<WelfareDynamic> m_WelfareDynamic;
    std::shared_ptr<Balance> m_Balance;
    std::shared_ptr<Welfare> m_Health;
    std::shared_ptr<Welfare> m_Happiness;
    std::shared_ptr<LifeTime> m_LifeTime;
    std::shared_ptr<Calendar> m_Calendar;
    std::shared_ptr<Inventory> m_Inventory;
    std::shared_ptr<Inventory> m_LostItems;
    std::shared_ptr<Experience> m_Experience;
    std::shared_ptr<ExperienceReporter> m_ExperienceReporter;
    std::shared_ptr<FireState> m_FireState;
    std::shared_ptr<DependencySet> m_Dependencies;
    std::shared_ptr<SelectiveItemsProcessor> m_ItemsProcessor;
    std::shared_ptr<IItemsProcessor> m_PremiumItemsProcessor;
    std::shared_ptr<GameLoop> m_GameLoop;
    std::shared_ptr<ActivationTime> m_ActivationTime;
    std::shared_ptr<PrevPaymentInfo> m_PrevPaymentInfo;
    std::shared_ptr<ExperienceReportSchedule> m_ExperienceSchedule;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace GameCore
