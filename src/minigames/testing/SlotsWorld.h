/*
 * Builds a slot machine for tests by binding fakes and real parts into the container and running
 * the slots installer over them. The test holds the parts it bound, such as Coins, Clock and
 * Boosters, so it can set the conditions before a spin and look at the outcome afterwards. Spin
 * takes the controller through a start and a finish, while Save, Load and Restart go over the save
 * handlers the container knows. The constructor ends with a load of an empty save, so a world is
 * ready for a spin as soon as it exists.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/Balance.h"
#include "core/payments/LowBalanceDetector.h"
#include "core/payments/testing/FakePayments.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "currencies/stars/IStarsProcessor.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "currencies/tickets/testing/CountingTickets.h"
#include "currencies/tickets/testing/RecordingReporter.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/ValueContainers.h"
#include "minigames/slots/SlotsInstaller.h"
#include "minigames/slots/dialogs/SlotsDialogTemplates.h"
#include "minigames/slots/model/SpinController.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/testing/Texts.h"
#include "util/random/IRandom.h"
#include "util/random/Random.h"
#include "util/text/IFormatContext.h"
#include "util/time/IServerTime.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace SlotsIntegration::Testing {

// Count is the sum of the values, not the number of calls: values of 2 and 3 leave Count at 5 with
// two entries in Actions.
class CountingStars final : public MetaIntegration::IStarsProcessor {
public:
    void ActivateStars(std::string_view action, std::uint32_t value) override {
        Count += value;
        Actions.emplace_back(action);
    }
    std::uint32_t Count = 0;
    std::vector<std::string> Actions;
};

// The set starts empty, so no booster is active until a test inserts its name; erasing the name
// turns it off again.
class FakeBoosters final : public GameView::IBoosterManager {
public:
    // A set of strings with the default ordering can't look up a string_view, hence the temporary
    // string.
    bool IsActive(std::string_view name) const override { return Active.count(std::string(name)) > 0; }
    std::set<std::string> Active;
};

// The slot machine as the game composes it, over a coins balance, a job income and a server clock
// that the test sets, with a seeded random source. With dialogs, the engine's scene has the
// dialog layer and the slots' dialogs open on it; without, no dialog opens and every reward is
// paid at once.
class SlotsWorld : public GameView::Testing::DialogWorld, public GameView::Testing::Texts {
public:
    // The reel count that Spin asks of the controller; a test that starts spins itself can pass
    // the same one.
    static constexpr std::uint32_t Reels = 3;

    // The same seed gives the same sequence of random numbers, so a test's spins repeat from run
    // to run; a test that needs another course of spins passes another seed.
    explicit SlotsWorld(std::uint64_t seed = 7, bool withDialogs = false)
        : Random(std::make_shared<ProjectUtils::Random>(seed)) {
        LoadGameTexts();
        UseGameFormatters();
        Coins->Set(ProjectUtils::BigNumber(1e9));
        Container.Bind<ProjectUtils::IRandom>().FromInstance(Random);
        // One balance answers for both types, so a change made through either is seen through the
        // other and through Coins.
        Container.Bind<GameCore::Balance, GameCore::IBalance>().FromInstance(Coins);
        Container.Bind<PaymentsSystem::PaymentsList>().FromInstance(Payments.List);
        Container.Bind<PaymentsSystem::LowBalanceDetector>().FromInstance(LowBalance);
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        // The interface gets the same dispatcher as the concrete type above; two separate objects
        // would leave listeners on one unheard by updates sent to the other.
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        Container.Bind<MetaIntegration::IStarsProcessor>().FromInstance(Stars);
        Container.Bind<Tickets::ITicketsProcessor>().FromInstance(TicketsProcessor);
        Container.Bind<Statistics::IReporter>().FromInstance(Reporter);
        Container.Bind<GameView::IBoosterManager>().FromInstance(Boosters);
        // What the installer sets up draws on the bindings above, so a new outside dependency of
        // the slots needs its binding in this constructor too.
        Container.Install<ProjectConfig::SlotsInstaller>();
        if (withDialogs) {
            Container.Install<GameView::DialogPresenterInstaller>();
            Container.Install<GameView::DialogManagerInstaller>();
            Container.ResolveNonLazy();
            SlotsDialogTemplates::Register(Engine->GetTemplates());
            // The layer is made around the presenter from the container, so the presenter's
            // installer has to run before this line.
            CreateLayer(Container.Resolve<GameView::DefaultDialogPresenter>());
        }
        // The records' state of a new game: what a missing save gives.
        Load(SaveSystem::Json::object());
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return Container.Resolve<T>();
    }
    // The shared pointer from Get ends with this call, so the reference stays valid only while the
    // container itself keeps the controller.
    SlotsView::SpinController& Spins() { return *Get<SlotsView::SpinController>(); }

    // One spin of the current bet played to its end; its symbols.
    SlotsView::SpinSymbols Spin() {
        auto symbols = Spins().Start(Reels, ProjectConfig::SlotsInstaller::SymbolsCount);
        Spins().Finish();
        // Start may give no symbols; the caller then gets a default SpinSymbols instead of an
        // exception, so a test of a refused spin should call Start itself.
        return symbols.value_or(SlotsView::SpinSymbols());
    }

    // Every record of the slots, as a save writes them.
    SaveSystem::Json Save() {
        // The handlers all write into this one container, so its root holds their records together
        // and can go straight back into Load.
        SaveSystem::JsonWriteValueContainer written;
        for (const auto& handler : Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            handler->Save(written);
        }
        return written.GetRoot();
    }
    void Load(const SaveSystem::Json& save) {
        const SaveSystem::JsonReadValueContainer read(save);
        for (const auto& handler : Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            handler->Load(read);
        }
        // A second pass, begun only when every handler has loaded, so that OnLoaded can rely on
        // the records of other handlers whatever order they were resolved in.
        for (const auto& handler : Container.ResolveAll<SaveSystem::IPostSaveHandler>()) {
            handler->OnLoaded();
        }
    }
    void Restart(const SaveSystem::RestartSettings& settings = {}) {
        for (const auto& handler : Container.ResolveAll<SaveSystem::ISaveHandler>()) {
            handler->Restart(settings);
        }
        // As in Load, OnRestarted waits until every handler has restarted, so none of them meets
        // another's old values.
        for (const auto& handler : Container.ResolveAll<SaveSystem::IPostSaveHandler>()) {
            handler->OnRestarted();
        }
    }

    std::shared_ptr<ProjectUtils::Random> Random;
    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    PaymentsSystem::Testing::NetIncomePayments Payments;
    // Built from Payments and Coins, so it must stay declared below them: members are initialised
    // in the order of declaration.
    std::shared_ptr<PaymentsSystem::LowBalanceDetector> LowBalance =
        std::make_shared<PaymentsSystem::LowBalanceDetector>(Payments.List, Coins, 3);
    // Not synchronised until a test says so: no big win comes.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'767'225'600, false);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<CountingStars> Stars = std::make_shared<CountingStars>();
    std::shared_ptr<Tickets::Testing::CountingTickets> TicketsProcessor =
        std::make_shared<Tickets::Testing::CountingTickets>();
    std::shared_ptr<Tickets::Testing::RecordingReporter> Reporter =
        std::make_shared<Tickets::Testing::RecordingReporter>();
    std::shared_ptr<FakeBoosters> Boosters = std::make_shared<FakeBoosters>();
};

}  // namespace SlotsIntegration::Testing
