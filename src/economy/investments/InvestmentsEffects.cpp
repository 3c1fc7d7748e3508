/*
 * Works out what held investments yield: monthly coins, monthly health and happiness, and tickets
 * when a timer fires. Each path takes its levels from the collection and its amounts from the
 * library's rows; a name with no row there, which the collection may well hold, yields nothing.
 * Payments and timers are set up per name and read the level later, while the welfare sums are
 * stored and have to be calculated again after a level changes.
 */
#include "economy/investments/InvestmentsEffects.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/payments/PaymentsCategory.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/TicketsReward.h"
#include "values/Assert.h"

namespace InvestmentsSystem {

// An income row with 1 period passes; with 3 periods it gets no payment at all, not a third of one
// each month.
bool ActsAsMonthly(const InvestmentInfo& info, EffectType effect) {
    return info.Effect == effect && info.PeriodsCount == 1;
}

ProjectUtils::BigNumber InvestmentPayment::GetValue() const {
    DebugUtils::Assert::IsTrue(m_Info->EffectValue > 0);
    // The product is formed as a BigNumber, not in 32 bits: 500 coins at level 3 give 1500.
    return ProjectUtils::BigNumber(double(m_Info->EffectValue)) *
           double(m_Collection->GetLevel(m_Info->Name));
}

void InvestmentsPaymentsBuilder::BuildPayments() {
    // Without this, a second build would list the held payments twice.
    m_Payments.clear();
    for (const InvestmentItem* item : m_Collection->GetAllActiveInvestments()) {
        AddPaymentIfNeeded(item->Name());
    }
}

void InvestmentsPaymentsBuilder::AddPaymentIfNeeded(const std::string& name) {
    const InvestmentInfoPtr info = m_Library->GetInvestment(name);
    if (info && ActsAsMonthly(*info, EffectType::Income)) {
        m_Payments.push_back(std::make_shared<InvestmentPayment>(info, m_Collection));
    }
}

const std::string& InvestmentsPaymentsList::Category() const {
    static const std::string category(PaymentsSystem::PaymentsCategory::Investment);
    return category;
}

ProjectUtils::BigNumber InvestmentsPaymentsList::GetTotalValue() const {
    ProjectUtils::BigNumber total;
    for (const auto& payment : m_Builder->GetPayments()) {
        total += payment->GetValue();
    }
    return total;
}

void InvestmentsWelfare::CalculatePerMonthValues() {
    m_Health = 0.0;
    m_Happiness = 0.0;
    for (const InvestmentItem* item : m_Collection->GetAllActiveInvestments()) {
        const InvestmentInfoPtr info = m_Library->GetInvestment(item->Name());
        if (!info || info->PeriodsCount != 1) {
            continue;
        }
        const std::uint32_t value = info->EffectValue * item->Level();
        if (info->Effect == EffectType::Health) {
            m_Health += value;
        } else if (info->Effect == EffectType::Happiness) {
            m_Happiness += value;
        }
    }
}

RewardSystem::RewardPtr InvestmentsRewardCounter::GetReward(const InvestmentInfo& info, std::uint32_t lvl,
                                                            std::uint32_t chargesCount) const {
    if (info.Effect != EffectType::Tickets) {
        return std::make_shared<RewardSystem::EmptyReward>();
    }
    // Many charges at once stop at the largest count rather than wrap to a few tickets.
    constexpr std::uint64_t Max = std::numeric_limits<std::uint32_t>::max();
    // Level 3 with 2 tickets over 4 charges gives 6, then 24. Capping the first product keeps the
    // second within 64 bits, as both factors then fit in 32.
    const std::uint64_t perCharge = std::min(std::uint64_t{lvl} * info.EffectValue, Max);
    const std::uint64_t tickets = std::min(perCharge * chargesCount, Max);
    return std::make_shared<RewardSystem::TicketsReward>(static_cast<std::uint32_t>(tickets));
}

void InvestmentsGameTimerHandler::Fire(GameCore::IGameTimer& timer, std::uint32_t chargesCount) {
    auto* investment = dynamic_cast<InvestmentsGameTimer*>(&timer);
    if (investment == nullptr) {
        return;
    }
    // When the consumer is gone, the charges pass without a reward.
    if (const auto consumer = m_Consumer.lock()) {
        consumer->Consume(m_Counter->GetReward(*investment->Info(), investment->Level(), chargesCount));
    }
}

void InvestmentsTimersScheduler::ScheduleTimers() {
    for (const InvestmentItem* item : m_Collection->GetAllActiveInvestments()) {
        ScheduleTimerIfNeeded(item->Name());
    }
}

void InvestmentsTimersScheduler::ScheduleTimerIfNeeded(const std::string& name) {
    const InvestmentInfoPtr info = m_Library->GetInvestment(name);
    // Unlike income and welfare rows, a tickets row may have any number of periods; the timer
    // carries it.
    if (info && info->Effect == EffectType::Tickets) {
        m_Scheduler->Start(std::make_shared<InvestmentsGameTimer>(info, m_Collection));
    }
}

}  // namespace InvestmentsSystem
