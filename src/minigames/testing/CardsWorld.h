/*
 * Builds a hub in which the card games run over balances, payments and videos that the test holds.
 * The members are ready before the constructor body binds them, so the games and the test work on
 * the same objects. The test sets the balances, opens a layer with Open, and reads the outcome
 * from the members.
 */
#pragma once

#include <memory>

#include "core/money/Balance.h"
#include "core/payments/testing/FakePayments.h"
#include "currencies/stars/IStarsProcessor.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "frame/game/GameState.h"
#include "minigames/guesscard/GuessCardInstaller.h"
#include "minigames/guesscard/GuessCardTemplates.h"
#include "minigames/testing/CardsCurrencies.h"
#include "minigames/testing/HubWorld.h"
#include "minigames/twocards/TwoCardsInstallers.h"
#include "minigames/twocards/TwoCardsTemplates.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/ads/testing/FakeRewardedVideoLaunch.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/scene/layers/LayersManager.h"

namespace MiniGames::Testing {

// The hub with the card games installed over balances the test sets, and a video launch that the
// test answers.
class CardsWorld : public HubWorld {
public:
    // The base hub is built first, so its container and engine can be used here. Shared services
    // are bound ahead of the installers that may ask for them.
    CardsWorld() {
        UseGameFormatters();
        // One object under both types, so a change made through the interface shows in Coins.
        Container.Bind<GameCore::Balance, GameCore::IBalance>().FromInstance(Coins);
        Container.Bind<MetaIntegration::StarsBalance>().FromInstance(StarsBalance);
        Container.Bind<MetaIntegration::IStarsProcessor>().FromInstance(Stars);
        Container.Bind<Tickets::TicketsBalance>().FromInstance(TicketsBalance);
        Container.Bind<Tickets::ITicketsProcessor>().FromInstance(Tickets);
        Container.Bind<PaymentsSystem::PaymentsList>().FromInstance(Payments.List);
        // Both video interfaces lead to the one fake, so the launch a game asks for is the one the
        // test answers through Videos.
        Container.Bind<Ads::IRewardedVideoLaunchDelegate, Ads::IRewardedVideoLauncher>().FromInstance(Videos);
        Container.Bind<RewardSystem::AnimationLauncher>().AsSingle();
        Container.Bind<ProjectUtils::GameState>().FromInstance(State);
        // Has no member of its own; a test that needs it resolves it from the container.
        Container.Bind<RewardSystem::RewardFormatter>().FromInstance(
            std::make_shared<RewardSystem::RewardFormatter>());
        Container.Install<GameView::DialogPresenterInstaller>();
        Container.Install<GameView::DialogManagerInstaller>();
        Container.Install<ProjectConfig::GuessCardInstaller>();
        Container.Install<ProjectConfig::TwoCardIntegrationInstaller>();
        Container.Install<ProjectConfig::TwoCardTicketsIntegrationInstaller>();
        Container.Install<ProjectConfig::TwoCardCoinsIntegrationInstaller>();
        // Both games' templates are registered here, before a test can open a layer that is
        // created from them.
        Cards::TwoCardsTemplates::Register(Engine->GetTemplates());
        GuessCardMiniGame::GuessCardTemplates::Register(Engine->GetTemplates());
    }

    engine::GameObject* Open(GameView::GameLayer layer) {
        Container.Resolve<GameView::LayersManager>()->OpenLocation(layer);
        // Lets the world run on before the layer is looked up, so that opening has time to take
        // place.
        Tick(30);
        auto* created = Container.Resolve<GameView::LayersManager>()->GetCreatedLayer(layer);
        // Null when the layer has not been created by then, so a test should check the result
        // before using it.
        return created ? &created->GetGameObject() : nullptr;
    }

    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    std::shared_ptr<MetaIntegration::StarsBalance> StarsBalance =
        std::make_shared<MetaIntegration::StarsBalance>();
    // Must stay below StarsBalance: members are initialised in declaration order, and the
    // processor would otherwise copy a pointer not yet built.
    std::shared_ptr<BalanceStars> Stars = std::make_shared<BalanceStars>(StarsBalance);
    std::shared_ptr<Tickets::TicketsBalance> TicketsBalance = std::make_shared<Tickets::TicketsBalance>();
    // The same order holds for tickets: the balance comes first, then the processor that shares
    // it.
    std::shared_ptr<BalanceTickets> Tickets = std::make_shared<BalanceTickets>(TicketsBalance);
    PaymentsSystem::Testing::NetIncomePayments Payments;
    std::shared_ptr<ProjectUtils::GameState> State = std::make_shared<ProjectUtils::GameState>();
    std::shared_ptr<Ads::Testing::FakeRewardedVideoLaunch> Videos =
        std::make_shared<Ads::Testing::FakeRewardedVideoLaunch>();
};

}  // namespace MiniGames::Testing
