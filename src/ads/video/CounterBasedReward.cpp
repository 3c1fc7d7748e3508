/*
 * Pays coins for a take and moves the reward along its doubling steps. Activate reads the amount,
 * adds it to the balance and then lets the reward count the take, which may double the amount for
 * the next one. The save handler puts a stored amount and counter back through the same Reset that
 * the doubling uses, so the target is looked up again and needs no place in the record.
 */
#include "ads/video/CounterBasedReward.h"

#include "frame/save/SaveChecks.h"

namespace Ads::VideoReward {

CounterBasedReward::CountValues CounterBasedReward::DefaultCountValues() {
    return {{500, 10},   {1000, 10},  {2000, 15},   {4000, 20},   {8000, 25},   {16000, 35},
            {32000, 45}, {64000, 55}, {128000, 70}, {256000, 85}, {512000, 100}};
}

CounterBasedReward::CounterBasedReward(ProjectUtils::BigNumber startReward, const CountValues& countValues)
    : m_StartReward(startReward) {
    for (const auto& [amount, takes] : countValues) {
        m_CountValues.Add(ProjectUtils::BigNumber(amount), takes);
    }
    // Comes after the table is filled, because Reset looks up the first target in it.
    Reset();
}

void CounterBasedReward::Reset(ProjectUtils::BigNumber currentReward, std::uint32_t counter) {
    m_CurrentReward = currentReward;
    m_Counter = counter;
    m_NextTarget = m_CountValues.Get(currentReward);
}

void CounterBasedReward::OnActivated() {
    ++m_Counter;
    // With >=, a loaded counter already past its target still doubles on the next take: 12 at 500
    // coins, where 10 are needed, goes to 13 and then to 1000 coins with counter 0.
    if (m_Counter >= m_NextTarget) {
        Reset(GetNextValue(), 0);
    }
}

void Activator::Activate() {
    m_Balance->Add(m_Reward->GetCurrentValue());
    m_Reward->OnActivated();
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

std::vector<RewardedVideoLocation> CoinsVideoRewardRewardActivator::Locations() const {
    using L = RewardedVideoLocation;
    return {L::CoinsMain, L::CoinsStore, L::CoinsSlots, L::CoinsAlert};
}

std::vector<RewardedVideoLocation> CoinsVideoRewardTicketsCostComponent::Locations() const {
    using L = RewardedVideoLocation;
    return {L::CoinsMain, L::CoinsStore, L::CoinsSlots, L::CoinsAlert, L::CoinsBankrupt};
}

void SaveHandler::SetState(const std::optional<State>& record) {
    // An amount that is no finite number above 0 starts over too: it would pay without end.
    const double amount = record ? SaveSystem::HeldCoins(record->CurrentReward.ToDouble()) : 0.0;
    // An amount above 0 also means that there is a record, so reading its counter is valid here.
    if (amount > 0.0) {
        m_Reward->Reset(ProjectUtils::BigNumber(amount), record->Counter);
    } else {
        m_Reward->Reset();
    }
}

void SaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    if (settings.Bankrupt || !settings.HardMode) {
        m_Reward->Reset();
    }
}

}  // namespace Ads::VideoReward
