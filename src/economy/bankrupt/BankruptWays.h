#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/ItemsCategory.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/bankrupt/BankruptModel.h"
#include "frame/save/RecordHandler.h"
#include "frame/session/IReporter.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/model/CoinsReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"

namespace BankruptSystem {

// The rewarded video that pays a bankrupt player's way out.
inline constexpr Ads::RewardedVideoLocation CoinsBankruptLocation =
    static_cast<Ads::RewardedVideoLocation>(25);

// Pays the coins video reward: its current coins straight to the balance, counting the view. The
// advertising binds it; without it the video pays nothing.
class ICoinsVideoReward {
public:
    virtual ~ICoinsVideoReward() = default;
    virtual void Activate() = 0;
};

// Any coins reward ends a pending bankruptcy; the ordinary coins consumer adds the coins.
class BankruptRewardConsumer final : public RewardSystem::RewardConsumerOf<RewardSystem::CoinsReward> {
public:
    using Inject = di::Deps<Resolver>;
    explicit BankruptRewardConsumer(std::shared_ptr<Resolver> resolver) : m_Resolver(std::move(resolver)) {}

protected:
    void Consume(const RewardSystem::CoinsReward&) override {
        m_Resolver->Resolve(BankruptResolveWay::InApp);
    }

private:
    std::shared_ptr<Resolver> m_Resolver;
};

class RewardedVideoBankruptRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<di::Optional<ICoinsVideoReward>, Resolver>;
    RewardedVideoBankruptRewardActivator(di::Optional<ICoinsVideoReward> reward,
                                         std::shared_ptr<Resolver> resolver)
        : m_Reward(std::move(reward)), m_Resolver(std::move(resolver)) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override { return {CoinsBankruptLocation}; }
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        if (m_Reward) {
            m_Reward->Activate();
        }
        m_Resolver->Resolve(BankruptResolveWay::RewardedVideo);
    }

private:
    di::Optional<ICoinsVideoReward> m_Reward;
    std::shared_ptr<Resolver> m_Resolver;
};

// A transport item leaving the inventory ends a pending bankruptcy, whatever it brought.
class BankruptItemsProcessor final : public GameCore::ICategoryItemsProcessor {
public:
    using Inject = di::Deps<Resolver>;
    explicit BankruptItemsProcessor(std::shared_ptr<Resolver> resolver) : m_Resolver(std::move(resolver)) {}

    const std::string& Category() const override { return m_Category; }
    void Activate(const GameCore::ItemPtr&) override {}
    void Deactivate(const GameCore::ItemPtr&) override { m_Resolver->Resolve(BankruptResolveWay::SellCars); }
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::shared_ptr<Resolver> m_Resolver;
    std::string m_Category{ItemsDefinition::ItemsCategory::Transport};
};

// A sold collection car ends a pending bankruptcy; the collections' handler list calls it.
class CollectionHandler {
public:
    using Inject = di::Deps<Resolver>;
    explicit CollectionHandler(std::shared_ptr<Resolver> resolver) : m_Resolver(std::move(resolver)) {}

    void OnCollected() {}
    void OnSold() { m_Resolver->Resolve(BankruptResolveWay::SellCollectionCars); }

private:
    std::shared_ptr<Resolver> m_Resolver;
};

// Opens "Bankrupt" at any place while a bankruptcy is pending, and again after every reload.
class BankruptTask final : public GameTasks::ITask {
public:
    static constexpr std::string_view DialogName = "Bankrupt";

    using Inject = di::Deps<di::Optional<GameView::DialogManager>, State>;
    BankruptTask(di::Optional<GameView::DialogManager> dialogs, std::shared_ptr<const State> state)
        : m_Dialogs(std::move(dialogs)), m_State(std::move(state)) {}

    int Priority() const override { return 2; }
    bool IsReady(std::string_view) override { return m_State->IsInitiated(); }
    void Start(std::string_view) override {
        if (m_Dialogs) {
            m_Dialogs->Open(DialogName);
        }
    }
    bool IsCompleted() override { return !m_State->IsInitiated(); }
    bool DoNotRemove() const override { return true; }

private:
    di::Optional<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<const State> m_State;
};

// "bankrupt" with the way out, or with "GoBankrupt" when the player gives in.
class StatisticsBankruptHandler final : public IBankruptHandler {
public:
    static constexpr std::string_view EventName = "bankrupt";
    static constexpr std::string_view ButtonKey = "button";

    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit StatisticsBankruptHandler(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    static std::string_view ButtonOf(BankruptResolveWay way);

    void OnBankruptInitiated() override {}
    void OnBankruptResolved(BankruptResolveWay way) override { Send(ButtonOf(way)); }
    void OnBankruptConfirmed() override { Send("GoBankrupt"); }

private:
    void Send(std::string_view button);

    di::Optional<Statistics::IReporter> m_Reporter;
};

// The record "Bankrupt": true while a bankruptcy is pending, absent otherwise.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, bool> {
public:
    static constexpr std::string_view SaveKey = "Bankrupt";

    using Inject = di::Deps<State>;
    explicit SaveHandler(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    std::optional<bool> GetState() const {
        return m_State->IsInitiated() ? std::optional<bool>(true) : std::nullopt;
    }
    void SetState(const std::optional<bool>& state) { m_State->Reset(state.value_or(false)); }
    void Restart(const SaveSystem::RestartSettings&) override { m_State->Reset(false); }

private:
    std::shared_ptr<State> m_State;
};

}  // namespace BankruptSystem
