/*
 * Remembers which businesses and managers have been reported and how many upgrades were counted,
 * so that a milestone is not sent twice. The Report methods for names both record and answer in
 * one step, while GetState and Reset carry everything to and from the saved record.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace BusinessSystem {

// The record under "BusinessStatistics".
struct AppsFlyerBusinessStatisticsState {
    std::vector<std::string> BoughtBusiness;
    std::vector<std::string> BoughtManagers;
    std::uint32_t TotalUpgradesCountInAllGames = 0;
};

SAVE_RECORD(AppsFlyerBusinessStatisticsState, BoughtBusiness, BoughtManagers, TotalUpgradesCountInAllGames)

// What the attribution milestones already reported, over every life.
class AppsFlyerBusinessStatistics {
public:
    // True when the key was not there yet.
    bool ReportBusinessBought(std::string_view name) { return m_BusinessNames.emplace(name).second; }
    bool ReportManagerBought(std::string_view name) { return m_ManagerNames.emplace(name).second; }
    void ReportBusinessUpgraded() { ++TotalUpgradesCountInAllGames; }
    // Replaces what was held instead of merging with it; a name listed twice in the record becomes
    // one entry.
    void Reset(const AppsFlyerBusinessStatisticsState& state) {
        m_BusinessNames = {state.BoughtBusiness.begin(), state.BoughtBusiness.end()};
        m_ManagerNames = {state.BoughtManagers.begin(), state.BoughtManagers.end()};
        TotalUpgradesCountInAllGames = state.TotalUpgradesCountInAllGames;
    }
    AppsFlyerBusinessStatisticsState GetState() const {
        // The sets are sorted, so the names are saved in that order and not in the order of
        // buying.
        return {{m_BusinessNames.begin(), m_BusinessNames.end()},
                {m_ManagerNames.begin(), m_ManagerNames.end()},
                TotalUpgradesCountInAllGames};
    }

    // The region handler raises this directly and uses the new value as the number of the
    // milestone.
    std::uint32_t TotalUpgradesCountInAllGames = 0;

private:
    std::set<std::string, std::less<>> m_BusinessNames;
    std::set<std::string, std::less<>> m_ManagerNames;
};

}  // namespace BusinessSystem
