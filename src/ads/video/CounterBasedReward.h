#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/items/IBalance.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "currencies/tickets/CoinsToTicketsConvertor.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"
#include "values/RangeDictionary.h"

namespace Ads::VideoReward {

// The coins a coins video pays now, and the take that counts it.
class IReward {
public:
    virtual ~IReward() = default;
    virtual ProjectUtils::BigNumber GetCurrentValue() const = 0;
    virtual void OnActivated() = 0;
};

// A reward that doubles once it was taken a number of times at its amount; the number grows with
// the amount.
class CounterBasedReward final : public IReward {
public:
    using CountValues = std::vector<std::pair<double, std::uint32_t>>;

    // (amount, takes needed at it), from 500 coins.
    static constexpr double StartReward = 500.0;
    static CountValues DefaultCountValues();

    CounterBasedReward(ProjectUtils::BigNumber startReward, const CountValues& countValues);

    void Reset() { Reset(m_StartReward, 0); }
    // The takes needed are looked up for the amount.
    void Reset(ProjectUtils::BigNumber currentReward, std::uint32_t counter);

    ProjectUtils::BigNumber GetCurrentValue() const override { return m_CurrentReward; }
    ProjectUtils::BigNumber GetNextValue() const { return m_CurrentReward * 2.0; }
    void OnActivated() override;

    std::uint32_t Counter() const { return m_Counter; }
    std::uint32_t NextTarget() const { return m_NextTarget; }

private:
    ProjectUtils::RangeDictionary<ProjectUtils::BigNumber, std::uint32_t> m_CountValues;
    ProjectUtils::BigNumber m_StartReward;
    std::uint32_t m_NextTarget = 0;
    std::uint32_t m_Counter = 0;
    ProjectUtils::BigNumber m_CurrentReward;
};

// Pays the current amount, then counts the take: the amount paid is the one before the count.
class Activator {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::UpdateDispatcher>, GameCore::IBalance, IReward>;
    Activator(di::Optional<ProjectUtils::UpdateDispatcher> updates, di::Required<GameCore::IBalance> balance,
              di::Required<IReward> reward)
        : m_UpdateDispatcher(std::move(updates)),
          m_Balance(std::move(balance)),
          m_Reward(std::move(reward)) {}

    void Activate();

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<GameCore::IBalance> m_Balance;
    std::shared_ptr<IReward> m_Reward;
};

// The coins video's places (the bankruptcy's pays its own way). A take paid with tickets or the
// pass counts as a watched video.
class CoinsVideoRewardRewardActivator final : public IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<Activator>;
    explicit CoinsVideoRewardRewardActivator(di::Required<Activator> activator)
        : m_Activator(std::move(activator)) {}

    std::vector<RewardedVideoLocation> Locations() const override;
    void Activate(RewardedVideoLocation, const std::string&, bool) override { m_Activator->Activate(); }

private:
    std::shared_ptr<Activator> m_Activator;
};

// Tickets for the current amount, the bankruptcy's video too.
class CoinsVideoRewardTicketsCostComponent final : public ITicketsCostComponent {
public:
    using Inject = di::Deps<CoinsToTicketsConvertor, IReward>;
    CoinsVideoRewardTicketsCostComponent(di::Required<const CoinsToTicketsConvertor> convertor,
                                         di::Required<const IReward> reward)
        : m_CostConvertor(std::move(convertor)), m_Reward(std::move(reward)) {}

    std::vector<RewardedVideoLocation> Locations() const override;
    std::uint32_t GetRequiredTicketsCount(const RewardedVideoRequest&) const override {
        return m_CostConvertor->GetCostInTickets(m_Reward->GetCurrentValue());
    }

private:
    std::shared_ptr<const CoinsToTicketsConvertor> m_CostConvertor;
    std::shared_ptr<const IReward> m_Reward;
};

// The record "CoinsVideoReward".
struct State {
    std::uint32_t Counter = 0;
    ProjectUtils::BigNumber CurrentReward;
};

SAVE_RECORD(State, Counter, CurrentReward)

// A saved amount of 0 or below starts over; a new life starts over unless it is a hard-mode life
// that is no bankruptcy.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "CoinsVideoReward";

    using Inject = di::Deps<CounterBasedReward>;
    explicit SaveHandler(di::Required<CounterBasedReward> reward) : m_Reward(std::move(reward)) {}

    State GetState() const { return {m_Reward->Counter(), m_Reward->GetCurrentValue()}; }
    void SetState(const std::optional<State>& record);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<CounterBasedReward> m_Reward;
};

}  // namespace Ads::VideoReward
