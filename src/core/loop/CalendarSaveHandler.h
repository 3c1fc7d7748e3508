#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/items/GameDate.h"
#include "core/loop/Calendar.h"
#include "core/loop/CalendarState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "platform/Clocks.h"

namespace GameCore {

// Keeps the calendar under "Calendar". A new life starts today on the device; a hard-mode life
// goes back to the start of the life that ends; a bankruptcy keeps the calendar.
class CalendarSaveHandler final : public SaveSystem::RecordHandler<CalendarSaveHandler, CalendarState> {
public:
    static constexpr std::string_view SaveKey = "Calendar";

    using Inject = di::Deps<Calendar, platform::ILocalClock>;

    CalendarSaveHandler(std::shared_ptr<Calendar> calendar,
                        std::shared_ptr<const platform::ILocalClock> clock);

    CalendarState GetState() const;
    // A record whose numbers are no real dates, or whose start is after its current date, counts
    // as missing.
    void SetState(const std::optional<CalendarState>& state);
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
