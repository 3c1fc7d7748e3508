/*
 * Sorts dynamics and boosters into one component for each kind, then computes a monthly change on
 * request from what they report at that moment. The components share ownership of what they hold.
 */
#include "core/welfare/WelfareDynamic.h"

#include <cmath>

#include "values/Assert.h"

namespace GameCore {

double WelfareDynamic::Component::GetBaseValue() const {
    double sum = 0.0;
    for (const auto& dynamic : m_Dynamics) {
        sum += dynamic->GetPerMonthValue();
    }
    return sum;
}

double WelfareDynamic::Component::GetMultiplier() const {
    // Starts at 1 so that a kind without boosters keeps its base value. Boosters of 2 and 0.5
    // cancel out, and a single 0 stops the change whatever the others say.
    double product = 1.0;
    for (const auto& booster : m_Boosters) {
        product *= booster->GetMultiplier();
    }
    return product;
}

WelfareDynamic::WelfareDynamic(const std::vector<std::shared_ptr<IWelfareDynamic>>& dynamics,
                               const std::vector<std::shared_ptr<IWelfareBooster>>& boosters,
                               double criticalValue)
    : m_CriticalValue(criticalValue) {
    for (const auto& dynamic : dynamics) {
        DebugUtils::Assert::IsNotNull(dynamic);
        // A null entry or a kind that Find doesn't know is left out of the sums.
        if (Component* component = dynamic ? Find(dynamic->Type()) : nullptr) {
            component->m_Dynamics.push_back(dynamic);
        }
    }
    for (const auto& booster : boosters) {
        DebugUtils::Assert::IsNotNull(booster);
        if (Component* component = booster ? Find(booster->Type()) : nullptr) {
            component->m_Boosters.push_back(booster);
        }
    }
}

int WelfareDynamic::GetCriticalValuePercents() const {
    // Rounds down to a whole percent: 0.8 gives 80, and 0.805 gives 80 too.
    return static_cast<int>(std::floor(m_CriticalValue * 100.0));
}

WelfareDynamic::Component* WelfareDynamic::Find(WelfareType type) {
    switch (type) {
        case WelfareType::Health:
            return &m_Health;
        case WelfareType::Happiness:
            return &m_Happiness;
        case WelfareType::LifeTime:
            return &m_LifeTime;
    }
    return nullptr;
}

const WelfareDynamic::Component& WelfareDynamic::GetComponent(WelfareType type) const {
    static const Component none;
    // The cast lets the const getter share Find's switch; Find changes nothing, and the result
    // goes out as const.
    const Component* component = const_cast<WelfareDynamic*>(this)->Find(type);
    // An unknown kind gets the shared empty component, whose monthly change is 0 * 1 = 0.
    return component != nullptr ? *component : none;
}

}  // namespace GameCore
