/*
 * Splits the monthly changes by kind and combines influences with multipliers when a getter is
 * called. The lists are filled in the constructor and have no way to be extended later, so the
 * full set must be at hand then.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/welfare/IWelfareBooster.h"
#include "core/welfare/IWelfareDynamic.h"

namespace GameCore {

// The monthly change of each kind: the sum of its dynamics times the product of its boosters.
class WelfareDynamic {
public:
    class Component {
    public:
        double GetBaseValue() const;
        double GetMultiplier() const;
        // The multiplier acts on the net sum: dynamics of -3 and 1 with a booster of 0.5 give -1,
        // not a softened loss plus a full gain.
        double GetPerMonthValue() const { return GetBaseValue() * GetMultiplier(); }

    private:
        friend class WelfareDynamic;
        std::vector<std::shared_ptr<IWelfareDynamic>> m_Dynamics;
        std::vector<std::shared_ptr<IWelfareBooster>> m_Boosters;
    };

    WelfareDynamic(const std::vector<std::shared_ptr<IWelfareDynamic>>& dynamics,
                   const std::vector<std::shared_ptr<IWelfareBooster>>& boosters, double criticalValue);

    double GetHealthPerMonthValue() const { return m_Health.GetPerMonthValue(); }
    double GetHappinessPerMonthValue() const { return m_Happiness.GetPerMonthValue(); }
    double GetLifeTimePerMonthValue() const { return m_LifeTime.GetPerMonthValue(); }
    double GetCriticalValue01() const { return m_CriticalValue; }
    int GetCriticalValuePercents() const;

    const Component& GetComponent(WelfareType type) const;

private:
    // Gives null for a value outside the known kinds, so callers must check.
    Component* Find(WelfareType type);

    double m_CriticalValue;
    Component m_Health;
    Component m_Happiness;
    Component m_LifeTime;
};

}  // namespace GameCore
