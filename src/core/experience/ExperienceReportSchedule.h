#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/items/GameDate.h"
#include "core/loop/GameDates.h"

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

}  // namespace GameCore
