#pragma once

#include <memory>
#include <vector>

#include "core/welfare/DefaultSettings.h"
#include "core/welfare/InitialGameState.h"
#include "core/welfare/WelfareDecay.h"

namespace ProjectUtils {
class CSVTable;
}  // namespace ProjectUtils

namespace GameCore {

// The core's settings: the decay periods of the balance table and the start values.
class SettingsReader {
public:
    SettingsReader(std::vector<WelfareDecay::Period> healthPerMonth,
                   std::vector<WelfareDecay::Period> happinessPerMonth,
                   std::vector<WelfareDecay::Period> lifePerMonth);

    // The three blocks of a "WelfareDecay" table; a missing block gives no periods.
    static std::shared_ptr<SettingsReader> FromTable(const ProjectUtils::CSVTable& table);

    const std::vector<WelfareDecay::Period>& GetHealthPerMonthDecayPeriods() const {
        return m_HealthPerMonthDecay;
    }
    const std::vector<WelfareDecay::Period>& GetHappinessPerMonthDecay() const {
        return m_HappinessPerMonthDecay;
    }
    const std::vector<WelfareDecay::Period>& GetLifePerMonthDecay() const { return m_LifePerMonthDecay; }
    InitialGameState GetInitialGameState() const { return DefaultSettings::GetInitialGameState(); }

private:
    std::vector<WelfareDecay::Period> m_HealthPerMonthDecay;
    std::vector<WelfareDecay::Period> m_HappinessPerMonthDecay;
    std::vector<WelfareDecay::Period> m_LifePerMonthDecay;
};

}  // namespace GameCore
