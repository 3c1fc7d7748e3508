/*
 * Card game grants and ticket spending act at once on balances shared with the test, which can
 * then check both the amounts and the action names given with the grants.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "currencies/stars/IStarsProcessor.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "currencies/tickets/TicketsBalance.h"

namespace MiniGames::Testing {

// Stars granted go straight to the balance, as the stars' processor does.
class BalanceStars final : public MetaIntegration::IStarsProcessor {
public:
    explicit BalanceStars(std::shared_ptr<MetaIntegration::StarsBalance> balance)
        : m_Balance(std::move(balance)) {}
    void ActivateStars(std::string_view action, std::uint32_t value) override {
        // Keeps the name in call order, copied because a string_view does not own its text; the
        // amount shows only in the balance.
        Actions.emplace_back(action);
        m_Balance->Add(value);
    }
    std::vector<std::string> Actions;

private:
    std::shared_ptr<MetaIntegration::StarsBalance> m_Balance;
};

class BalanceTickets final : public Tickets::ITicketsProcessor {
public:
    explicit BalanceTickets(std::shared_ptr<Tickets::TicketsBalance> balance)
        : m_Balance(std::move(balance)) {}
    // Read from the shared balance, so tickets a test adds there directly count too.
    std::uint32_t TicketsCount() const override { return m_Balance->Value(); }
    void ActivateTickets(std::string_view action, std::uint32_t value) override {
        Actions.emplace_back(action);
        m_Balance->Add(value);
    }
    // The video location is ignored, and spending leaves no entry in Actions.
    void SpendTickets(Ads::RewardedVideoLocation, std::uint32_t value) override { m_Balance->Spend(value); }
    std::vector<std::string> Actions;

private:
    std::shared_ptr<Tickets::TicketsBalance> m_Balance;
};

}  // namespace MiniGames::Testing
