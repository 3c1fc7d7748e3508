#include "core/experience/ExperienceReportSchedule.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/items/GameDate.h"
#include "core/loop/GameDates.h"
#include "values/Assert.h"

namespace GameCore {

namespace {

std::chrono::year_month MonthOf(GameDate date) {
    return date.year() / date.month();
}

GameDate FirstDayOf(GameDate date) {
    return date.year() / date.month() / std::chrono::day{1};
}

}  // namespace

void ExperienceReportSchedule::SetDate(GameDate currentDate) {
    m_CurrentDay = GameDates::Day(currentDate);
    m_StartOfTheMonth = FirstDayOf(currentDate);
}

void ExperienceReportSchedule::Clear(GameDate currentDate) {
    m_Items.clear();
    m_CurrentItemIndex = 0;
    SetDate(currentDate);
}

void ExperienceReportSchedule::Add(std::string_view name, GameDate activationDate) {
    DebugUtils::Assert::IsTrue(MonthOf(activationDate) <= MonthOf(m_StartOfTheMonth));
    if (Contains(name)) {
        return;
    }
    Item item{std::string(name), GameDates::Day(activationDate), activationDate};
    // After the items of the same day, so one day's items are reported in the order taken.
    const auto place = std::upper_bound(m_Items.begin(), m_Items.end(), item.Day,
                                        [](int day, const Item& other) { return day < other.Day; });
    const int position = static_cast<int>(place - m_Items.begin());
    const int day = item.Day;
    m_Items.insert(place, std::move(item));
    // Items are added only after the day's reports ran (or, on a rebuild, for the day the game
    // was saved on, whose reports ran before the save), so an item due today or earlier this
    // month has had its turn in this month.
    if (position < m_CurrentItemIndex || day <= m_CurrentDay) {
        ++m_CurrentItemIndex;
    }
}

void ExperienceReportSchedule::Remove(std::string_view name) {
    const auto it =
        std::find_if(m_Items.begin(), m_Items.end(), [name](const Item& item) { return item.Name == name; });
    if (it == m_Items.end()) {
        return;
    }
    if (static_cast<int>(it - m_Items.begin()) < m_CurrentItemIndex) {
        --m_CurrentItemIndex;
    }
    m_Items.erase(it);
}

bool ExperienceReportSchedule::Contains(std::string_view name) const {
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [name](const Item& item) { return item.Name == name; });
}

bool ExperienceReportSchedule::NextDate(GameDate nextDate, std::string& itemName) {
    DebugUtils::Assert::IsTrue(MonthOf(nextDate) > MonthOf(m_StartOfTheMonth) ||
                               GameDates::Day(nextDate) >= m_CurrentDay);
    if (m_Items.empty()) {
        SetDate(nextDate);
    }
    const int count = static_cast<int>(m_Items.size());
    // Items taken in the month being reported gain nothing in it.
    while (m_CurrentItemIndex < count &&
           GameDates::IsSameMonth(m_Items[m_CurrentItemIndex].ActivationDate, m_StartOfTheMonth)) {
        ++m_CurrentItemIndex;
    }
    if (m_CurrentItemIndex >= count && !InReportedMonth(nextDate)) {
        m_StartOfTheMonth = (MonthOf(m_StartOfTheMonth) + std::chrono::months{1}) / std::chrono::day{1};
        m_CurrentItemIndex = 0;
    }
    if (m_CurrentItemIndex >= count ||
        (InReportedMonth(nextDate) && GameDates::Day(nextDate) < m_Items[m_CurrentItemIndex].Day)) {
        m_CurrentDay = GameDates::Day(nextDate);
        itemName.clear();
        return false;
    }
    const Item& item = m_Items[m_CurrentItemIndex];
    itemName = item.Name;
    m_CurrentDay = item.Day;
    ++m_CurrentItemIndex;
    return true;
}

}  // namespace GameCore
