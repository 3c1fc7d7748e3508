#pragma once

#include <memory>

#include "core/items/IBalance.h"
#include "minigames/slots/model/Bet.h"

namespace SlotsIntegration {

// Never more than the coins: the start and the largest bet are cut to the balance, and stay at the
// minimum when the balance does not reach it.
class BalanceLimitedBetLimitsDecorator final : public SlotsView::Bet::ILimits {
public:
    BalanceLimitedBetLimitsDecorator(std::shared_ptr<const GameCore::IBalance> balance,
                                     std::shared_ptr<const SlotsView::Bet::ILimits> limit)
        : m_Balance(std::move(balance)), m_Limit(std::move(limit)) {}

    ProjectUtils::BigNumber StartValue() const override { return Cut(m_Limit->StartValue()); }
    ProjectUtils::BigNumber MaxValue() const override { return Cut(m_Limit->MaxValue()); }
    ProjectUtils::BigNumber MinValue() const override { return m_Limit->MinValue(); }
    ProjectUtils::BigNumber Step() const override { return m_Limit->Step(); }

private:
    ProjectUtils::BigNumber Cut(ProjectUtils::BigNumber value) const {
        const ProjectUtils::BigNumber balance = m_Balance->Value();
        const ProjectUtils::BigNumber minimum = m_Limit->MinValue();
        if (balance <= minimum) {
            return minimum;
        }
        return value < balance ? value : balance;
    }

    std::shared_ptr<const GameCore::IBalance> m_Balance;
    std::shared_ptr<const SlotsView::Bet::ILimits> m_Limit;
};

}  // namespace SlotsIntegration
