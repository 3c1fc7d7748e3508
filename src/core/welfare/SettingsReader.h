#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareDecay.h"

namespace ProjectUtils {
class CSVTable;
}

namespace GameCore {

// What a new life starts with.
struct InitialGameState {
    std::uint32_t StartBalance = 500;
    std::uint32_t StartAge = 17;
    std::uint32_t MaxAge = 100;

    double GetLifeEnergy() const { return LifeEnergy::ToEnergy(static_cast<double>(MaxAge - StartAge)); }
};

// The core's built-in numbers.
struct DefaultSettings {
    static constexpr std::uint32_t StartBalance = 500;
    static constexpr std::uint32_t StartCharacterAge = 17;
    static constexpr std::uint32_t MaxCharacterAge = 100;
    static constexpr double TransportRefoundMultiplier = 0.5;
    static constexpr std::uint32_t FireAlertSafePeriods = 2;

    static InitialGameState GetInitialGameState() {
        return InitialGameState{StartBalance, StartCharacterAge, MaxCharacterAge};
    }
};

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
