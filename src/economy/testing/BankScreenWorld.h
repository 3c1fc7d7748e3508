#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankInstaller.h"
#include "economy/bank/BankProcessor.h"
#include "economy/bank/view/BankScreens.h"
#include "economy/bank/view/BankTemplates.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/animation/IAnimationHandler.h"
#include "rewards/animation/RewardAnimationTemplates.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/testing/Texts.h"
#include "util/text/IFormatContext.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace BankSystem::testing {

// Counts the flights that start, by name.
class FlightsCounter final : public RewardSystem::IAnimationHandler {
public:
    // Keeps one entry per start, in order and with repeats, so the size of Started is the number
    // of flights. The enum is stored as its integer value.
    void OnAnimationStarted(RewardSystem::AnimationName animation) override {
        Started.push_back(static_cast<int>(animation));
    }
    std::vector<int> Started;
};

// The bank as the game composes it, with its layer, dialog and flights, over real balances and a
// server clock the test holds; Open() puts its layer on the screen.
class BankScreenWorld : public GameView::Testing::DialogWorld, public GameView::Testing::Texts {
public:
    static constexpr std::int64_t Now = 1'767'225'600;

    BankScreenWorld() {
        LoadGameTexts();
        UseGameFormatters();
        Stretch(*Screen);
        // The container gets the same objects the fixture's fields point to, so a test that
        // changes Coins changes the balance the bank works with.
        Container.Bind<GameCore::Balance>().FromInstance(Coins);
        Container.Bind<MetaIntegration::StarsBalance>().FromInstance(Stars);
        Container.Bind<Tickets::TicketsBalance>().FromInstance(TicketsCount);
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        // The dispatcher is bound under both its class and its interface, to one instance. With
        // two instances, the Post in Refresh would not reach listeners that subscribed through the
        // interface.
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        // A single launcher is shared by the whole container, so the targets and the handler set
        // below belong to the one the bank uses.
        Container.Bind<RewardSystem::AnimationLauncher>().AsSingle();
        Container.Install<ProjectConfig::BankInstaller>();
        Container.Install<GameView::DialogPresenterInstaller>();
        Container.Install<GameView::DialogManagerInstaller>();
        // Comes after the bindings and installers, because the objects built here may ask for any
        // of them.
        Container.ResolveNonLazy();
        BankView::BankTemplates::Register(Engine->GetTemplates());
        RewardSystem::RewardAnimationTemplates::Register(Engine->GetTemplates());
        CreateLayer(Container.Resolve<GameView::DefaultDialogPresenter>());
        // The counters the flights head for, in the top bar's place.
        Launcher()->SetParent(Screen);
        // Each currency gets its own target object, named "Target" plus the integer value of its
        // animation name.
        for (const auto name : {RewardSystem::AnimationName::Coins, RewardSystem::AnimationName::Stars,
                                RewardSystem::AnimationName::Tickets}) {
            engine::GameObject* target =
                Screen->CreateChild("Target" + std::to_string(static_cast<int>(name)));
            Launcher()->SetTarget(name, &target->GetRectTransform());
        }
        // The launcher is given the address of a member, so the destructor has to take it out
        // again.
        Launcher()->AddHandler(&Flights);
    }
    // The container is inherited and is therefore destroyed after Flights. Without this call the
    // launcher could be left with a pointer to a dead counter.
    ~BankScreenWorld() { Launcher()->RemoveHandler(&Flights); }

    std::shared_ptr<RewardSystem::AnimationLauncher> Launcher() {
        return Container.Resolve<RewardSystem::AnimationLauncher>();
    }
    BankProcessor& Processor() { return *Container.Resolve<BankProcessor>(); }
    Bank& TheBank() { return *Container.Resolve<Bank>(); }

    // The bank's layer, behind the dialog layer.
    engine::GameObject* Open() {
        // Each call creates another layer, and Layer then points to the newest one.
        Layer = Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
            GameView::GameLayerFactory::PathOf(GameView::GameLayer::Bank), Screen);
        Stretch(*Layer);
        Layer->SetSiblingIndex(1);
        // Two frames run before the layer is returned, so callers see it after its first updates.
        Tick(2);
        return Layer;
    }
    // The n-th cell, counted from 0 over the rows in table order.
    engine::GameObject* Cell(int index) {
        // Rows hold two cells each: index 5 is row 5 / 2 = 2, column 5 % 2 = 1.
        return Layer->Find("List/Content")->GetChild(index / 2)->GetChild(index % 2);
    }
    // The path must lead to an object with a Text at or below it, since neither lookup is tested
    // for null.
    static std::string Text(engine::GameObject& root, std::string_view path) {
        return root.Find(path)->GetComponentInChildren<engine::widgets::Text>(true)->GetText();
    }
    // Searches the screen anew on each call, so ask again after a dialog opens or closes instead
    // of keeping the pointer.
    BankView::BankDialogBehaviour* Dialog() {
        return Screen->GetComponentInChildren<BankView::BankDialogBehaviour>();
    }
    // The post comes first so that the frame that follows already shows what the listeners
    // changed.
    void Refresh() {
        Dispatcher->Post();
        Tick();
    }

    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    std::shared_ptr<MetaIntegration::StarsBalance> Stars = std::make_shared<MetaIntegration::StarsBalance>();
    std::shared_ptr<Tickets::TicketsBalance> TicketsCount = std::make_shared<Tickets::TicketsBalance>();
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(Now, true);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    FlightsCounter Flights;
    // Null until Open is called.
    engine::GameObject* Layer = nullptr;
};

}  // namespace BankSystem::testing
