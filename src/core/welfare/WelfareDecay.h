#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "values/RangeDictionary.h"

namespace GameCore {

// A monthly loss by age that grows from its minimum to its maximum as a companion value falls
// from the critical level to 0.
class WelfareDecay final : public IWelfareDynamic {
public:
    struct Period {
        std::uint32_t StartAge = 0;
        // Lost per month at or above the critical level, and at 0.
        double MinValue = 0.0;
        double MaxValue = 0.0;

        double GetValue(double k01) const { return (1.0 - k01) * MinValue + k01 * MaxValue; }
        friend bool operator==(const Period&, const Period&) = default;
    };

    // The critical value lies in (0, 1]; the periods must not be empty.
    WelfareDecay(WelfareType type, std::shared_ptr<LifeTime> lifeTime,
                 std::shared_ptr<Welfare> dependentValue, const std::vector<Period>& periods,
                 double criticalValue);

    WelfareType Type() const override { return m_Type; }
    double GetPerMonthValue() const override;

    // The period with the greatest start age not above the age; a zero period below them all.
    const Period& GetCurrentPeriod(std::uint32_t age) const { return m_Periods.Get(age); }
    double GetValue(const Period& period) const;

private:
    WelfareType m_Type;
    std::shared_ptr<LifeTime> m_LifeTime;
    std::shared_ptr<Welfare> m_DependentValue;
    double m_CriticalValue;
    ProjectUtils::RangeDictionary<std::uint32_t, Period> m_Periods;
};

}  // namespace GameCore
