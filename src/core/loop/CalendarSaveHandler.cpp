/*
 * Turns the calendar's two dates into a record of plain numbers and back. Numbers from a record
 * pass through ToDate before Calendar::Set, so a day that does not exist cannot enter the
 * calendar. The device clock gives the date when a normal life starts or no usable record is
 * found.
 */
#include "core/loop/CalendarSaveHandler.h"

#include "core/items/GameDate.h"
#include "core/loop/CalendarState.h"
#include "core/loop/GameDates.h"
#include "engine/Log.h"
#include "values/Assert.h"

namespace GameCore {

CalendarSaveHandler::CalendarSaveHandler(std::shared_ptr<Calendar> calendar,
                                         std::shared_ptr<const platform::ILocalClock> clock)
    : m_Calendar(std::move(calendar)), m_Clock(std::move(clock)) {
    DebugUtils::Assert::IsNotNull(m_Calendar);
    DebugUtils::Assert::IsNotNull(m_Clock);
}

std::optional<GameDate> CalendarSaveHandler::ToDate(const CalendarState::DateEntry& entry) {
    return GameDates::FromYmd(entry.Year, entry.Month, entry.Day);
}

// DateEntry lists the day first, the reverse of FromYmd, so the order of these values matters.
CalendarState::DateEntry CalendarSaveHandler::ToEntry(GameDate date) {
    return CalendarState::DateEntry{GameDates::Day(date), GameDates::Month(date), GameDates::Year(date)};
}

CalendarState CalendarSaveHandler::GetState() const {
    return CalendarState{ToEntry(m_Calendar->GetStartDate()), ToEntry(m_Calendar->GetCurrentDate())};
}

void CalendarSaveHandler::SetState(const std::optional<CalendarState>& state) {
    if (state) {
        const auto start = ToDate(state->StartDate);
        const auto current = ToDate(state->CurrentDate);
        // Equal dates pass, as on the first day of a life. The order is tested here because
        // Calendar::Set only asserts it.
        if (start && current && *start <= *current) {
            m_Calendar->Set(*start, *current);
            return;
        }
        engine::Log::Warning("CalendarSaveHandler: the saved dates are not valid, the calendar starts today");
    }
    // Reached for a missing record as well as for a rejected one; only the rejected one logs the
    // warning.
    Apply(GetInitialState());
}

void CalendarSaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    // An empty result means a bankruptcy, and the calendar is then left as it is.
    if (const auto state = GetRestartState(settings)) {
        Apply(*state);
    }
}

CalendarState CalendarSaveHandler::GetInitialState() const {
    const platform::LocalDateTime now = m_Clock->Now();
    const CalendarState::DateEntry today{now.Day, now.Month, now.Year};
    return CalendarState{today, today};
}

std::optional<CalendarState> CalendarSaveHandler::GetRestartState(
    const SaveSystem::RestartSettings& settings) const {
    // Tested first, so a bankruptcy keeps the dates even when hard mode is also set.
    if (settings.Bankrupt) {
        return std::nullopt;
    }
    if (settings.HardMode) {
        const auto start = ToEntry(m_Calendar->GetStartDate());
        return CalendarState{start, start};
    }
    return GetInitialState();
}

void CalendarSaveHandler::Apply(const CalendarState& state) {
    const auto start = ToDate(state.StartDate);
    const auto current = ToDate(state.CurrentDate);
    // Both callers pass a start equal to the current date, so only validity is tested here, not
    // order.
    if (start && current) {
        m_Calendar->Set(*start, *current);
    }
}

}  // namespace GameCore
