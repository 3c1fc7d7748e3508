#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "core/loop/Calendar.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "platform/Clocks.h"

namespace GameCore {

struct CalendarState {
    struct DateEntry {
        int Day = 0;
        int Month = 0;
        int Year = 0;
    };
    DateEntry StartDate;
    DateEntry CurrentDate;
};

// By hand, so that members keep their order for every JSON type; a missing member keeps its default.
template <class BasicJsonType>
void to_json(BasicJsonType& json, const CalendarState::DateEntry& entry) {
    json = BasicJsonType::object();
    json["Day"] = entry.Day;
    json["Month"] = entry.Month;
    json["Year"] = entry.Year;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, CalendarState::DateEntry& entry) {
    entry.Day = json.value("Day", 0);
    entry.Month = json.value("Month", 0);
    entry.Year = json.value("Year", 0);
}

template <class BasicJsonType>
void to_json(BasicJsonType& json, const CalendarState& state) {
    json = BasicJsonType::object();
    json["StartDate"] = state.StartDate;
    json["CurrentDate"] = state.CurrentDate;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, CalendarState& state) {
    state.StartDate = json.value("StartDate", CalendarState::DateEntry{});
    state.CurrentDate = json.value("CurrentDate", CalendarState::DateEntry{});
}

// Keeps the calendar under "Calendar". A new life starts today on the device; a hard-mode life
// goes back to the start of the life that ends; a bankruptcy keeps the calendar.
class CalendarSaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "Calendar";

    using Inject = di::Deps<Calendar, platform::ILocalClock>;

    CalendarSaveHandler(std::shared_ptr<Calendar> calendar,
                        std::shared_ptr<const platform::ILocalClock> clock);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    // A record whose numbers are no real dates, or whose start is after its current date, counts
    // as missing.
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;

    CalendarState GetInitialState() const;
    std::optional<CalendarState> GetRestartState(const SaveSystem::RestartSettings& settings) const;

private:
    void Apply(const CalendarState& state);
    static std::optional<GameDate> ToDate(const CalendarState::DateEntry& entry);
    static CalendarState::DateEntry ToEntry(GameDate date);

    std::shared_ptr<Calendar> m_Calendar;
    std::shared_ptr<const platform::ILocalClock> m_Clock;
};

}  // namespace GameCore
