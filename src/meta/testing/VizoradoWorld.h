/*
 * Composes the money machine in a container, with its surroundings replaced by objects that the
 * test holds, and drives it through its screen. The constructor binds those objects, runs the
 * installers, creates the dialog layer and loads an empty save. Open() has to come before the
 * calls that read or touch the screen, since they go through Layer, which is null until then. A
 * test then changes the coins, clock, boosters or tickets through the public members, which are
 * the same objects that the container hands out.
 */
#pragma once

#include <memory>

#include "core/money/Balance.h"
#include "core/payments/testing/FakePayments.h"
#include "core/speedup/ads/RewardedVideoRewardActivator.h"
#include "core/speedup/ads/SpeedUpTable.h"
#include "core/speedup/testing/ClockBoosters.h"
#include "currencies/tickets/CoinsToTicketsConvertor.h"
#include "currencies/tickets/RewardedVideoTicketsLauncher.h"
#include "currencies/tickets/TicketsManager.h"
#include "currencies/tickets/testing/CountingTickets.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "meta/vizorado/Vizorado.h"
#include "meta/vizorado/VizoradoConfigurator.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "meta/vizorado/screen/VizoradoTemplates.h"
#include "shell/ads/IRewardedVideoLaunchDelegate.h"
#include "shell/ads/IRewardedVideoLauncher.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/testing/Texts.h"
#include "util/random/Random.h"
#include "util/text/IFormatContext.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace Vizorado::Testing {

// The launch a game without videos would give the machine's buttons: always paid with tickets,
// through the landed tickets payment.
class TicketsLaunch final : public Ads::IRewardedVideoLaunchDelegate, public Ads::IRewardedVideoLauncher {
public:
    // Needs a launcher that isn't null: the ticket questions and the payment go straight to it.
    explicit TicketsLaunch(std::shared_ptr<Ads::RewardedVideoTicketsLauncher> tickets)
        : m_Tickets(std::move(tickets)) {}

    Ads::RewardedVideoLaunchWay GetLaunchWay(const Ads::RewardedVideoRequest&) const override {
        return Ads::RewardedVideoLaunchWay::Tickets;
    }
    std::string GetUserChoiceDialogName(const Ads::RewardedVideoRequest&) const override { return {}; }
    bool ShouldCloseUserChoiceDialog(const Ads::RewardedVideoRequest&) const override { return true; }

    void RewardImmediately(const Ads::RewardedVideoRequest&) override {}
    Ads::RewardedVideoState GetVideoState(const Ads::RewardedVideoRequest&) const override {
        return Ads::RewardedVideoState::AdNotLoaded;
    }
    // The completion handler is dropped without being called, so code that took the video way
    // would get no answer. GetLaunchWay() steers to tickets instead.
    void ShowVideo(const Ads::RewardedVideoRequest&, CompletionHandler) override {}
    bool HasPass() const override { return false; }
    bool IsPassInCooldown(const Ads::RewardedVideoRequest&) const override { return false; }
    platform::TimeSpan GetPassRemainCooldown(const Ads::RewardedVideoRequest&) const override { return {}; }
    void UsePass(const Ads::RewardedVideoRequest&) override {}
    // Availability, count and price are asked of the launcher's own tickets, the same launcher
    // that later takes the payment, so what a button shows and what is paid come from one source.
    bool IsTicketsAvailable(const Ads::RewardedVideoRequest& request) const override {
        return m_Tickets->Tickets().IsTicketsAvailable(request);
    }
    std::uint32_t GetTicketsCount() const override { return m_Tickets->Tickets().GetTicketsCount(); }
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest& request) const override {
        return m_Tickets->Tickets().GetRequiredTicketsCount(request);
    }
    void UseTickets(const Ads::RewardedVideoRequest& request) override { m_Tickets->UseTickets(request); }

private:
    std::shared_ptr<Ads::RewardedVideoTicketsLauncher> m_Tickets;
};

// The money machine as the game composes it, with its dialogs and templates, over a coins
// balance, a job income, tickets, and boosters on a server clock that the test sets; Open() puts its
// layer on the screen.
class VizoradoWorld : public GameView::Testing::DialogWorld, public GameView::Testing::Texts {
public:
    // The members below have their initial values before this body runs, so the instances bound
    // here already exist. The order of the steps matters: bindings and installers first, then
    // resolving, and the layer and the load last, as they use what was resolved.
    VizoradoWorld() {
        LoadGameTexts();
        UseGameFormatters();
        Stretch(*Screen);
        // One object under both the class and the interface, so coins that the test changes are
        // the coins that the machine sees.
        Container.Bind<GameCore::Balance, GameCore::IBalance>().FromInstance(Coins);
        Container.Bind<PaymentsSystem::PaymentsList>().FromInstance(Payments.List);
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        // The same dispatcher as the line before, so what subscribes through the interface is
        // reached by updates sent through the class.
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        Container.Bind<GameView::IBoosterManager, GameView::IBoosterTimeManager>().FromInstance(Boosters);
        Container.Bind<ProjectUtils::IRandom>().FromInstance(std::make_shared<ProjectUtils::Random>(5));
        // The tickets have to be in the container before the objects that aren't lazy are
        // resolved, since any of those may ask for them.
        BindTickets();
        Container.Install<ProjectConfig::VizoradoConfigurator>();
        Container.Install<GameView::DialogPresenterInstaller>();
        Container.Install<GameView::DialogManagerInstaller>();
        Container.ResolveNonLazy();
        // Registered before a test can call Open(), which creates the machine's layer by its path.
        VizoradoView::VizoradoTemplates::Register(Engine->GetTemplates());
        // The presenter comes from the container, so this can't move above the installers.
        CreateLayer(Container.Resolve<GameView::DefaultDialogPresenter>());
        // An empty object takes the ordinary load path with no saved values, so a test begins with
        // whatever the handlers make of a missing save.
        Load(SaveSystem::Json::object());
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return Container.Resolve<T>();
    }
    VizoradoEnergy& Energy() { return *Get<VizoradoEnergy>(); }
    // The leading :: is needed: inside this namespace a bare Vizorado finds the class before the
    // namespace of the same name.
    VizoradoCooldownTimer& Timer() { return Get<::Vizorado::Vizorado>()->GetTimer(); }

    // The machine's layer, behind the dialog layer.
    engine::GameObject* Open() {
        Layer = Create(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Vizorado));
        Stretch(*Layer);
        Layer->SetSiblingIndex(1);
        // One tick passes before the layer is handed over, so the test reads it after an update
        // and not as it was just created.
        Tick();
        return Layer;
    }
    engine::GameObject* Create(std::string_view path) {
        return Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(path, Screen);
    }
    // Needs Open() first, and a path under the layer that leads to an object with a Text; neither
    // is checked.
    std::string Text(std::string_view path) {
        return Layer->Find(path)->GetComponent<engine::widgets::Text>()->GetText();
    }
    // Asks about the whole hierarchy, so an active object under a hidden parent counts as not
    // shown.
    bool Shows(std::string_view path) { return Layer->Find(path)->IsActiveInHierarchy(); }

    // The finger goes down on the machine (and stays) or comes up from it.
    void Press() { Pointer(engine::PointerEvent::Kind::Down); }
    void Release() { Pointer(engine::PointerEvent::Kind::Up); }

    // Each call writes into a new container, so the result is a snapshot that later play doesn't
    // change. Passed to Load(), here or in a second world, it tests the round trip.
    SaveSystem::Json Save() {
        SaveSystem::JsonWriteValueContainer written;
        Get<SaveSystem::ISaveHandler>()->Save(written);
        return written.GetRoot();
    }
    void Load(const SaveSystem::Json& save) {
        Get<SaveSystem::ISaveHandler>()->Load(SaveSystem::JsonReadValueContainer(save));
    }

    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    // Held by value; the container gets only its List, so the world has to outlive what uses the
    // payments.
    PaymentsSystem::Testing::NetIncomePayments Payments;
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'767'225'600, true);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    // Built from Clock, so it must stay declared below it: members are initialised in the order of
    // their declaration. Sharing the clock means that moving it moves the boosters too.
    std::shared_ptr<GameView::Testing::ClockBoosters> Boosters =
        std::make_shared<GameView::Testing::ClockBoosters>(Clock);
    // Set by Open(); a second Open() points it at the newer layer.
    engine::GameObject* Layer = nullptr;

    // The tickets that pay the machine's videos; none until the test gives some.
    std::shared_ptr<Tickets::Testing::CountingTickets> TicketsProcessor =
        std::make_shared<Tickets::Testing::CountingTickets>();

private:
    void BindTickets() {
        Container.Bind<Tickets::ITicketsProcessor>().FromInstance(TicketsProcessor);
        // The convertor and the speed-up table are filled from the tables of their own classes, so
        // ticket prices in a test follow the game's numbers.
        Container.Bind<Ads::CoinsToTicketsConvertor>().FromInstance(
            std::make_shared<Ads::CoinsToTicketsConvertor>(
                Ads::CoinsToTicketsConvertor::CoinsToTicketsConvertTable()));
        Container.Bind<Ads::SpeedUpTable>().FromInstance(std::make_shared<Ads::SpeedUpTable>(
            Ads::SpeedUpTable::TicketsSpeedUpTable(), Ads::SpeedUpTable::VideoSpeedUpTable()));
        Container.Bind<Ads::TicketsManager>().AsSingle();
        Container.Bind<Ads::RewardedVideoRewardActivator>().AsSingle();
        Container.Bind<Ads::RewardedVideoTicketsLauncher>().AsSingle();
        // Made when a screen first asks, once the machine's reward activators are bound.
        Container.Bind<Ads::IRewardedVideoLaunchDelegate, Ads::IRewardedVideoLauncher>()
            .FromMethod([](di::Container& c) {
                // One object answers under both interfaces. The launcher is resolved in here and
                // not while binding, as it would otherwise be built too early.
                return std::make_shared<TicketsLaunch>(c.Resolve<Ads::RewardedVideoTicketsLauncher>());
            })
            .AsSingle();
    }
    void Pointer(engine::PointerEvent::Kind kind) {
        // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 200) and
        // (300, 600) give (200, 400). They are read anew at each call, so a machine that has moved
        // is still hit.
        const auto corners = Layer->Find("Machine")->GetRectTransform().GetWorldCorners();
        Engine->PushPointerEvent(
            {kind, (corners[0].X + corners[2].X) / 2.0f, (corners[0].Y + corners[2].Y) / 2.0f});
        // Follows the push so that the machine has had an update before the test looks at it.
        Tick();
    }
};

}  // namespace Vizorado::Testing
