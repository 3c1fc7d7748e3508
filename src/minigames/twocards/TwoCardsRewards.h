/*
 * Declares the reward side of the two-cards games: the amounts, the tenfold booster, the objects
 * that grant a win and the statistics handler. OnReward on a processor changes what the player
 * owns, while GetReward on the provider only describes it. Where a class has an Inject list, its
 * entries stand in the same order as the constructor parameters, and the two have to be changed
 * together. Services that may be absent come as di::Optional and are tested before use.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "core/speedup/IBoosterTimeManager.h"
#include "currencies/stars/IStarsProcessor.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "frame/session/IReporter.h"
#include "minigames/twocards/CardsModel.h"
#include "rewards/model/IReward.h"
#include "shell/dialogs/DialogManager.h"
#include "values/BigNumber.h"

namespace GameCore {
class Balance;
}  // namespace GameCore

namespace TwoCardIntegration {

// Five months of the character's job income, and never less than the minimum.
class CoinsRewardCalculator {
public:
    // The minimum and the multiplier must not be zero, which the constructor asserts; the function
    // may be empty and then stands for no income.
    CoinsRewardCalculator(std::function<ProjectUtils::BigNumber()> monthlyJobIncome,
                          ProjectUtils::BigNumber minReward, double multiplier);
    ProjectUtils::BigNumber CalculateRewardAmount() const;

private:
    // Called anew for each calculation, so a changed income shows in the next reward.
    std::function<ProjectUtils::BigNumber()> m_MonthlyJobIncome;
    ProjectUtils::BigNumber m_MinReward;
    double m_Multiplier;
};

// "TwoCardsX10" makes every reward but the car ten times as large.
class RewardBooster {
public:
    using Inject = di::Deps<di::Optional<GameView::IBoosterTimeManager>>;
    // Without a manager IsActive is false and the multiplier stays 1.
    explicit RewardBooster(di::Optional<GameView::IBoosterTimeManager> boosters)
        : m_Boosters(std::move(boosters)) {}
    bool IsActive(std::string_view gameName) const;
    // RewardProvider chooses between the same 10 and 1 on its own, so a change here has to be made
    // there too, or the described reward will differ from the granted one.
    std::uint32_t GetRewardMultiplier(std::string_view gameName) const { return IsActive(gameName) ? 10 : 1; }

private:
    di::Optional<GameView::IBoosterTimeManager> m_Boosters;
};

struct TwoCardsReward {
    RewardSystem::RewardPtr Reward;
    // When this is true, Reward already contains the tenfold amount and must not be multiplied
    // again.
    bool IsBoosted = false;
};

// What a game pays, for the screens; the processors grant it.
class IRewardProvider {
public:
    virtual ~IRewardProvider() = default;
    virtual TwoCardsReward GetReward(std::string_view gameName) const = 0;
};

class RewardProvider final : public IRewardProvider {
public:
    using Inject = di::Deps<RewardBooster, CoinsRewardCalculator>;
    RewardProvider(std::shared_ptr<RewardBooster> booster, std::shared_ptr<CoinsRewardCalculator> calculator)
        : m_Booster(std::move(booster)), m_Calculator(std::move(calculator)) {}
    // Reads the booster once, then passes 10 or 1 to the overload below.
    TwoCardsReward GetReward(std::string_view gameName) const override;
    // Applies the given multiplier without asking the booster, so the caller decides. Tickets with
    // 10 give 5 * 10 = 50; a name with no branch gives an EmptyReward whatever the multiplier.
    RewardSystem::RewardPtr GetReward(std::string_view gameName, std::uint32_t multiplier) const;

private:
    std::shared_ptr<RewardBooster> m_Booster;
    std::shared_ptr<CoinsRewardCalculator> m_Calculator;
};

class RewardCoinsProcessor final : public MiniGames::Cards::IRewardProcessor {
public:
    // The name under which the coins dialog is opened.
    static constexpr std::string_view TicketsPopupName = "RewardCoins";
    using Inject = di::Deps<GameCore::Balance, di::Optional<ProjectUtils::UpdateDispatcher>,
                            di::Optional<GameView::DialogManager>, CoinsRewardCalculator, RewardBooster>;
    RewardCoinsProcessor(std::shared_ptr<GameCore::Balance> balance,
                         di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher,
                         di::Optional<GameView::DialogManager> dialogs,
                         std::shared_ptr<CoinsRewardCalculator> calculator,
                         std::shared_ptr<RewardBooster> booster);
    // Adds the amount to the balance, then shows that same amount in the dialog and posts an
    // update; each of the last two steps is skipped when its service is absent.
    void OnReward() override;

private:
    std::shared_ptr<GameCore::Balance> m_Balance;
    di::Optional<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    di::Optional<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<CoinsRewardCalculator> m_Calculator;
    std::shared_ptr<RewardBooster> m_Booster;
};

// No dialog of its own: the stars dialog reacts to the grant.
class RewardStarsProcessor final : public MiniGames::Cards::IRewardProcessor {
public:
    // Stars before the booster. RewardProvider does not read this constant but passes the
    // multiplier alone as the count, which matches the grant only while this is 1.
    static constexpr std::uint32_t RewardValue = 1;
    static constexpr std::string_view StarsActionName = "CardsGame";
    using Inject = di::Deps<MetaIntegration::IStarsProcessor, RewardBooster,
                            di::Optional<ProjectUtils::UpdateDispatcher>>;
    RewardStarsProcessor(std::shared_ptr<MetaIntegration::IStarsProcessor> stars,
                         std::shared_ptr<RewardBooster> booster,
                         di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher)
        : m_Stars(std::move(stars)),
          m_Booster(std::move(booster)),
          m_UpdateDispatcher(std::move(updateDispatcher)) {}
    // Hands the boosted count to the stars service, then posts an update if there is a dispatcher.
    void OnReward() override;
    std::uint32_t GetRewardValue() const;

private:
    std::shared_ptr<MetaIntegration::IStarsProcessor> m_Stars;
    std::shared_ptr<RewardBooster> m_Booster;
    di::Optional<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

// The reward dialog is the store window's; it is reached by its name only.
class RewardTicketsProcessor final : public MiniGames::Cards::IRewardProcessor {
public:
    // Tickets before the booster, so a win gives 5, or 50 while boosted. RewardProvider reads this
    // constant too, so the described count follows a change here.
    static constexpr std::uint32_t RewardValue = 5;
    static constexpr std::string_view TicketsActionName = "CardsGame";
    static constexpr std::string_view TicketsPopupName = "RewardTickets";
    using Inject = di::Deps<Tickets::ITicketsProcessor, di::Optional<ProjectUtils::UpdateDispatcher>,
                            di::Optional<GameView::DialogManager>, RewardBooster>;
    RewardTicketsProcessor(std::shared_ptr<Tickets::ITicketsProcessor> tickets,
                           di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher,
                           di::Optional<GameView::DialogManager> dialogs,
                           std::shared_ptr<RewardBooster> booster)
        : m_Tickets(std::move(tickets)),
          m_UpdateDispatcher(std::move(updateDispatcher)),
          m_Dialogs(std::move(dialogs)),
          m_Booster(std::move(booster)) {}
    // The tickets are granted first, so they are paid even if the dialog cannot be opened or lacks
    // its tickets part.
    void OnReward() override;
    std::uint32_t GetRewardValue() const;

private:
    std::shared_ptr<Tickets::ITicketsProcessor> m_Tickets;
    di::Optional<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    di::Optional<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<RewardBooster> m_Booster;
};

// "cards_stars" and "cards_tickets" with their "Result"; the other games report nothing.
class StatisticsReporter final : public MiniGames::Cards::ICardsEventsHandler {
public:
    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit StatisticsReporter(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}
    // Starts and opened cards are ignored; a game leaves its trace only when it finishes.
    void OnGameStarted(std::string_view) override {}
    void OnCardOpened(std::string_view, std::uint32_t, bool) override {}
    void OnGameFinished(std::string_view gameName, bool success) override;

private:
    di::Optional<Statistics::IReporter> m_Reporter;
};

}  // namespace TwoCardIntegration
