/*
 * Builds a working bank for lesson tests and publishes it to a container. The constructor wires
 * upwards from the balances to the bank, then the processor that opens deposits, then the reward
 * consumer that uses that processor. Bind hands out these same instances, so a change a test makes
 * to Coins or Clock reaches whatever the container resolves. Notices sent through the dispatcher
 * end up as text in Heard. Goals have to be filled before the goals list is first resolved.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "di/Container.h"
#include "economy/bank/Balance.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankDepositRewardConsumer.h"
#include "economy/bank/BankDispatcher.h"
#include "economy/bank/BankInstaller.h"
#include "economy/bank/BankProcessor.h"
#include "economy/bank/CurrencyController.h"
#include "economy/bank/IBankHandler.h"
#include "frame/UpdateDispatcher.h"
#include "rewards/consumers/RewardConsumer.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/testing/ScriptServices.h"
#include "util/time/testing/FakeServerTime.h"

namespace Tutorial::Testing {

// Every open and close the bank tells its handlers, as text.
class BankEvents final : public BankSystem::IBankHandler {
public:
    // A deposit whose Conditions() gives "Short" adds "opened Short"; the matching close adds
    // "closed Short".
    void OnOpened(const BankSystem::Deposit& deposit) override {
        Events.push_back("opened " + deposit.Conditions());
    }
    void OnClosed(const BankSystem::Deposit& deposit) override {
        Events.push_back("closed " + deposit.Conditions());
    }
    // Kept in the order of the notices, repeats included, and not emptied between steps of a test.
    std::vector<std::string> Events;
};

// What the bank lessons take from the game: the bank's rows as the game has them over real
// balances and a server clock the test holds, the game's dialog layer and the goals, whose
// deposit rewards go through the bank's reward consumer.
struct BankServices {
    explicit BankServices(std::shared_ptr<ProjectUtils::UpdateDispatcher> updates) {
        // The members with initialisers, such as Coins and Heard, already exist when this body
        // runs, although they are declared below. The four assigned here start null and depend on
        // each other, so their order matters: Balance, then TheBank, then Processor, then Rewards.
        Balance = std::make_shared<BankSystem::Balance>(std::vector<std::shared_ptr<BankSystem::IBalance>>{
            std::make_shared<BankSystem::CoinsBalanceAdapter>(
                Coins, ProjectConfig::BankInstaller::CoinsAvailableBalancePercents),
            std::make_shared<BankSystem::StarsBalanceAdapter>(Stars),
            std::make_shared<BankSystem::TicketsBalanceAdapter>(TicketsCount)});
        TheBank = std::make_shared<BankSystem::Bank>(ProjectConfig::BankInstaller::CreateConditions(),
                                                     Balance, Clock);
        // Heard is the one handler listed, so a test reads the bank's notices from Heard->Events.
        Handlers = std::make_shared<BankSystem::BankDispatcher>(
            std::vector<std::shared_ptr<BankSystem::IBankHandler>>{Heard});
        // Passes a copy of updates, since the parameter is still needed; it is moved only by the
        // last statement of the constructor. Moving it earlier would give the processor a null
        // dispatcher.
        Processor = std::make_shared<BankSystem::BankProcessor>(TheBank, Handlers, updates);
        Rewards = std::make_shared<RewardSystem::RewardConsumer>(
            std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{
                std::make_shared<BankSystem::BankDepositRewardConsumer>(Processor, Balance)});
        Updates = std::move(updates);
    }

    void Bind(di::Container& container) {
        container.Bind<GameCore::Balance>().FromInstance(Coins);
        container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        container.Bind<BankSystem::Balance>().FromInstance(Balance);
        container.Bind<BankSystem::Bank>().FromInstance(TheBank);
        container.Bind<BankSystem::BankDispatcher>().FromInstance(Handlers);
        container.Bind<BankSystem::BankProcessor>().FromInstance(Processor);
        // No member keeps this controller, so a test reaches it through the container. It works on
        // the same bank as the processor.
        container.Bind<BankSystem::CurrencyController>().FromInstance(
            std::make_shared<BankSystem::CurrencyController>(TheBank, 2));
        container.Bind<GameView::IDialogPresenter>().FromInstance(Presenter);
        // Made when first asked for, with the goals given by then.
        container.Bind<GoalsSystem::GoalsList>()
            .FromMethod([this](di::Container&) {
                // Goals, Rewards and Updates are read through the captured this when the factory
                // runs, not when Bind is called. This object must therefore stay alive and at the
                // same address until the first resolve.
                return std::make_shared<GoalsSystem::GoalsList>(
                    Goals, Rewards, std::make_shared<GoalsSystem::GoalsDispatcher>(), Updates);
            })
            .AsSingle();
    }

    double CoinsValue() const { return Coins->Value().ToDouble(); }
    // A coin on every row: no bank lesson finds a row to teach.
    void TakeAllRows() {
        for (const auto& conditions : TheBank->GetAllConditions()) {
            // The coin is added before the open that deposits it, so the test need not fund the
            // balance first. With three rows, three coins are added and three deposits of one coin
            // are asked for.
            Coins->Add(ProjectUtils::BigNumber(1.0));
            Processor->Open(conditions->Name(), BankSystem::CurrencySet{BankSystem::Currency::Coins(1u)});
        }
    }

    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    std::shared_ptr<MetaIntegration::StarsBalance> Stars = std::make_shared<MetaIntegration::StarsBalance>();
    std::shared_ptr<Tickets::TicketsBalance> TicketsCount = std::make_shared<Tickets::TicketsBalance>();
    // Shared by the bank and the IServerTime binding, so both see the time a test sets here.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'800'000'000, true);
    std::shared_ptr<BankEvents> Heard = std::make_shared<BankEvents>();
    std::shared_ptr<BankSystem::Balance> Balance;
    std::shared_ptr<BankSystem::Bank> TheBank;
    std::shared_ptr<BankSystem::BankDispatcher> Handlers;
    std::shared_ptr<BankSystem::BankProcessor> Processor;
    std::shared_ptr<EmptyDialogLayer> Presenter = std::make_shared<EmptyDialogLayer>();
    std::shared_ptr<RewardSystem::RewardConsumer> Rewards;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates;
    // Filled by the test before the goals list is first resolved; AsSingle makes the factory run
    // once.
    std::vector<GoalsSystem::GoalPtr> Goals;
};

}  // namespace Tutorial::Testing
