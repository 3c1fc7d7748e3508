#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/ActivationTime.h"
#include "core/items/ICurrentDate.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/loop/Calendar.h"
#include "core/loop/GameDates.h"
#include "core/loop/GameLoop.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace ProjectUtils {
class UpdateDispatcher;
}

namespace GameCore {

// Which held item gains its month of experience on which day. An item gains one period a month
// on the day of the month it was taken, from the month after it was taken; an item taken on a
// day the month lacks (the 31st) gains it on the first day of the next month. Kept in memory
// only: it is rebuilt from the held items and their activation dates after every load and new
// life.
class ExperienceReportSchedule {
public:
    struct Item {
        std::string Name;
        // Day of the month of the activation date, 1..31.
        int Day = 0;
        GameDate ActivationDate = MinGameDate;
    };

    // Already scheduled names keep their place. The activation must not lie in a later month
    // than the one being reported.
    void Add(std::string_view name, GameDate activationDate);
    void Remove(std::string_view name);
    bool Contains(std::string_view name) const;
    // Removes every item and starts the month of currentDate at its day.
    void Clear(GameDate currentDate);
    void SetDate(GameDate currentDate);

    // Called again and again for one game day until it returns false: each true gives one item
    // due by nextDate. When nextDate has left the month being reported, the items still due in
    // that month come first, one per call. nextDate never goes back.
    bool NextDate(GameDate nextDate, std::string& itemName);

    const std::vector<Item>& Items() const { return m_Items; }

private:
    bool InReportedMonth(GameDate date) const { return GameDates::IsSameMonth(date, m_StartOfTheMonth); }

    std::vector<Item> m_Items;
    GameDate m_StartOfTheMonth = MinGameDate;
    int m_CurrentItemIndex = 0;
    int m_CurrentDay = 0;
};

// The experience step of every core chain: taking an item schedules it from today.
class ExperienceReportScheduleItemsProcessor final : public IItemsProcessor {
public:
    ExperienceReportScheduleItemsProcessor(std::shared_ptr<ExperienceReportSchedule> schedule,
                                           std::shared_ptr<const ICurrentDate> calendar);

    void Activate(const ItemPtr& item) override;
    void Deactivate(const ItemPtr& item) override;
    // The schedule is rebuilt once the whole save is loaded.
    void Restore(const ItemPtr&) override {}

private:
    std::shared_ptr<ExperienceReportSchedule> m_Schedule;
    std::shared_ptr<const ICurrentDate> m_Calendar;
};

// Rebuilds the schedule from the held items and their activation dates once a game is loaded or
// a new life begins.
class ExperienceReportSchedulePostSaveHandler final : public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<ExperienceReportSchedule, ActivationTime, Inventory, Calendar>;

    ExperienceReportSchedulePostSaveHandler(std::shared_ptr<ExperienceReportSchedule> schedule,
                                            std::shared_ptr<const ActivationTime> activationTime,
                                            std::shared_ptr<const Inventory> inventory,
                                            std::shared_ptr<const ICurrentDate> calendar);

    void OnLoaded() override { Rebuild(); }
    void OnRestarted() override { Rebuild(); }

private:
    void Rebuild();

    std::shared_ptr<ExperienceReportSchedule> m_Schedule;
    std::shared_ptr<const ActivationTime> m_ActivationTime;
    std::shared_ptr<const Inventory> m_Inventory;
    std::shared_ptr<const ICurrentDate> m_Calendar;
};

class IExperienceReporter;

// The last core day component: one month of experience for each item due today, then one screen
// update when any was given.
class ExperienceComponent final : public GameLoop::IComponent {
public:
    // reporter: the core reporter, which posts nothing itself.
    ExperienceComponent(std::shared_ptr<ExperienceReportSchedule> schedule,
                        std::shared_ptr<IExperienceReporter> reporter,
                        std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher);

    void NextDay(Calendar& calendar) override;

private:
    std::shared_ptr<ExperienceReportSchedule> m_Schedule;
    std::shared_ptr<IExperienceReporter> m_Reporter;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

}  // namespace GameCore
