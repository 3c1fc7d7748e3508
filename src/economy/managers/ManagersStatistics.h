/*
 * Keeps two running totals, ordinary and mega manager hires, in one plain state that is copied out
 * for a save and replaced whole on a load. The reports only ever add one; Reset alone can lower a
 * total.
 */
#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace BusinessSystem {

// The record under "BusinessManagersStatistics".
struct ManagersStatisticsState {
    std::uint32_t CountOfManagersInAllGames = 0;
    std::uint32_t CountOfMegaManagersInAllGames = 0;
};

SAVE_RECORD(ManagersStatisticsState, CountOfManagersInAllGames, CountOfMegaManagersInAllGames)

// The managers hired over every life.
class ManagersStatistics {
public:
    std::uint32_t GetCountOfAnyManagersInAllGames() const {
        // One manager and one mega manager give 2.
        return m_State.CountOfManagersInAllGames + m_State.CountOfMegaManagersInAllGames;
    }
    void ReportManager() { ++m_State.CountOfManagersInAllGames; }
    void ReportMegaManager() { ++m_State.CountOfMegaManagersInAllGames; }
    void Reset(const ManagersStatisticsState& state) { m_State = state; }
    const ManagersStatisticsState& GetState() const { return m_State; }

private:
    ManagersStatisticsState m_State;
};

}  // namespace BusinessSystem
