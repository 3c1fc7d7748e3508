#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/purchases/PurchasesState.h"
#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "flow/GameStarter.h"
#include "flow/install/frame/SDKInstaller.h"
#include "flow/testing/NewLifeTest.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/payments/StandInStore.h"
#include "platform/testing/LogCapture.h"
#include "store/activation/ActivationDispatcher.h"
#include "store/activation/StoreItemsManager.h"
#include "store/items/ItemsFactory.h"
#include "store/ladder/RewardItemActivator.h"
#include "store/ladder/RewardManager.h"
#include "store/purchases/PurchaseDispatcher.h"

namespace ProjectUtils {
namespace {

using StoreItemsIntegration::ItemStatus;
using StoreItemsIntegration::StandInStore;

// Listens to both the grant and the purchase dispatcher and writes to one log, so the log's order
// is the order of the events. Each entry carries the purchase count at that moment, which shows
// whether the grant came before or after the purchase was counted.
class Recorder final : public StoreItemsActivation::IActivationHandler,
                       public StoreItemsIntegration::IPurchaseHandler {
public:
    Recorder(std::function<SaveSystem::Json()> saved, std::shared_ptr<Statistics::PurchasesState> purchases)
        : m_Saved(std::move(saved)), m_Purchases(std::move(purchases)) {}
    void OnActivated(const StoreItems::Item& item) override {
        Log.push_back("granted " + item.Name() + " " + Reported());
    }
    void OnPurchased(const StoreItemsIntegration::IProduct& product) override { Log.push_back(Reported()); }
    // The purchase is saved by the time it completes.
    void Completed(const std::string& name) {
        // Reads the save from disk at the moment of completion. Nothing here asks for a save, so
        // "saved" proves that the purchase itself wrote one.
        const SaveSystem::Json saved = m_Saved();
        const auto& names = saved.at("Store").at("ActivatedItems");
        const bool kept = std::find(names.begin(), names.end(), name) != names.end();
        Log.push_back(std::string(kept ? "saved " : "not saved ") + name);
        Log.push_back("completed");
    }
    std::vector<std::string> Log;

private:
    std::string Reported() const { return "reported " + std::to_string(m_Purchases->TotalInAppsCount); }

    std::function<SaveSystem::Json()> m_Saved;
    std::shared_ptr<Statistics::PurchasesState> m_Purchases;
};

// The store's items as a screen gets them, bought through the stand-in payments.
class StorePurchaseFlowTest : public Testing::NewLifeTest {
protected:
    std::shared_ptr<StoreItemsIntegration::IStoreItem> Item(const std::string& name) {
        return Resolve<StoreItemsIntegration::ItemsFactory>()->CreateItem(name);
    }
    // The asker answers inside the call, so the tests can check the result right after Purchase
    // without ticking. The outcome stays in force until the next Answer.
    void Answer(StandInStore::Outcome outcome) {
        Resolve<StandInStore>()->SetAsker(
            [outcome](const StoreItemsIntegration::IProduct&,
                      std::function<void(StandInStore::Outcome)> answer) { answer(outcome); });
    }
    SaveSystem::Json Saved() {
        auto processor = Resolve<SaveSystem::SaveProcessor>();
        // Writes may still be under way, so they are awaited before a separate storage object
        // reads the files.
        processor->WaitForWrites();
        return SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    }
    // 180 frames, after which the paid products are expected to be loaded.
    void WaitForProducts() { Game->Tick(3 * 60); }
};

TEST_F(StorePurchaseFlowTest, APaidItemLoadsThenBuyGrantsThenSavesAndCancelOrFailChangeNothing) {
    // Taken before the products load: the same object must go from Loading to Ready, then to
    // Bought, without being created again.
    const auto item = Item("DogPolice");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Status(), ItemStatus::Loading);
    EXPECT_EQ(item->FormattedPrice(), "");
    WaitForProducts();
    EXPECT_EQ(item->Status(), ItemStatus::Ready);
    EXPECT_EQ(item->FormattedPrice(), "$0.99");

    Recorder recorder([this] { return Saved(); }, Resolve<Statistics::PurchasesState>());
    Resolve<StoreItemsActivation::ActivationDispatcher>()->AddHandler(&recorder);
    Resolve<StoreItemsIntegration::PurchaseDispatcher>()->AddHandler(&recorder);
    for (auto outcome : {StandInStore::Outcome::Cancelled, StandInStore::Outcome::Failed}) {
        Answer(outcome);
        bool completed = false;
        // The callback runs for a cancelled or failed purchase too, so completion alone does not
        // mean that the item was bought.
        Resolve<StandInStore>()->Purchase("DogPolice", [&] { completed = true; });
        EXPECT_TRUE(completed);
        EXPECT_EQ(item->Status(), ItemStatus::Ready);
    }
    EXPECT_TRUE(recorder.Log.empty());

    Answer(StandInStore::Outcome::Bought);
    Resolve<StandInStore>()->Purchase("DogPolice", [&] { recorder.Completed("DogPolice"); });
    // The grant sees a count of 0, the purchase handler then sees 1, and the save already holds
    // the item when the callback runs.
    EXPECT_EQ(recorder.Log, (std::vector<std::string>{"granted DogPolice reported 0", "reported 1",
                                                      "saved DogPolice", "completed"}));
    EXPECT_EQ(item->Status(), ItemStatus::Bought);
    // The dispatchers were given the address of a local object, so it is taken out before the test
    // drops the game and the recorder goes out of scope.
    Resolve<StoreItemsActivation::ActivationDispatcher>()->RemoveHandler(&recorder);
    Resolve<StoreItemsIntegration::PurchaseDispatcher>()->RemoveHandler(&recorder);

    // A non-consumable item stays bought in the next run.
    Game.reset();
    Game = std::make_unique<Testing::HeadlessGame>(Folder.Path());
    ASSERT_TRUE(Game->StartSavedLife());
    // The item is looked up again, because the earlier pointer came from the game that was just
    // destroyed.
    EXPECT_EQ(Item("DogPolice")->Status(), ItemStatus::Bought);
    EXPECT_TRUE(Resolve<StoreItemsActivation::StoreItemsManager>()->IsBought("DogPolice"));
}

// The disk is full when a purchase is saved: the grant stays pending with the payment layer and
// is granted again at the next start, once, never twice and never lost.
TEST_F(StorePurchaseFlowTest, APurchaseWhoseSaveFailsIsGrantedAgainOnceAtTheNextStart) {
    platform::testing::LogCapture log;
    WaitForProducts();
    Answer(StandInStore::Outcome::Bought);
    // Resolves the balance on each call, since the game is replaced further down and a kept
    // pointer would show the old one.
    const auto stars = [this] { return Resolve<MetaIntegration::StarsBalance>()->Value(); };
    const std::uint32_t before = stars();
    auto processor = Resolve<SaveSystem::SaveProcessor>();
    // Leaves a good save with the old star count on disk and settles both files' revisions before
    // they are compared.
    processor->Save();
    processor->WaitForWrites();
    // Every write goes to the file with the older save until one is written: in its place a folder
    // makes every write fail, as a full disk does, and the other file keeps the last good save.
    const auto revision = [this](const char* name) {
        const auto text = platform::ReadFile(Folder.Path() / name);
        // A file that is not there counts as revision 0.
        return text ? SaveSystem::TwoFilesJsonDataStorage::ReadRevision(SaveSystem::Json::parse(*text)) : 0;
    };
    // With Save at revision 4 and Save2 at 5, Save is the older one and gets blocked; on a tie it
    // is Save2.
    const bool firstIsOlder = revision("Save") < revision("Save2");
    const std::filesystem::path full = Folder.Path() / (firstIsOlder ? "Save" : "Save2");
    // The file has to go before a folder can take its name. The inner folder keeps that folder
    // from being empty, so a plain remove or a rename over it fails as well.
    std::filesystem::remove(full);
    std::filesystem::create_directories(full / "full");
    const std::filesystem::path payments = Folder.Path() / "StandIns" / "Payments";

    bool completed = false;
    Resolve<StandInStore>()->Purchase("Stars1", [&] { completed = true; });
    EXPECT_TRUE(completed);
    // The star is granted in memory although the save failed; the pending file is what carries the
    // purchase over to the next start.
    EXPECT_EQ(stars(), before + 1);
    EXPECT_TRUE(log.Contains("The save of the grant of Stars1 failed"));
    EXPECT_TRUE(std::filesystem::exists(payments / "1.pending"));
    Game->Quit();
    EXPECT_TRUE(std::filesystem::exists(payments / "1.pending"));

    // Room again: the next start loads the last good save and grants the pending purchase.
    std::filesystem::remove_all(full);
    // The first run loads the old count, adds the pending star and clears the file. The second run
    // must load that same total from disk and add nothing, which shows that the grant was saved
    // and is not repeated.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The old game is destroyed first; assigning alone would build the new one on the same
        // folder while the old one still lived.
        Game.reset();
        Game = std::make_unique<Testing::HeadlessGame>(Folder.Path());
        ASSERT_TRUE(Game->StartSavedLife());
        WaitForProducts();
        EXPECT_EQ(stars(), before + 1);
        EXPECT_FALSE(std::filesystem::exists(payments / "1.pending"));
        Game->Quit();
    }
}

TEST_F(StorePurchaseFlowTest, ACoinsItemIsPaidFromTheBalance) {
    const auto item = Item("StarsSoft1");
    ASSERT_TRUE(item);
    auto balance = Resolve<GameCore::Balance>();
    // One coin short of the price: the item is not available, and activating it takes nothing.
    balance->Set(BigNumber(999999));
    EXPECT_EQ(item->Status(), ItemStatus::NotAvailable);
    item->Activate();
    EXPECT_EQ(balance->Value(), BigNumber(999999));
    // Exactly the price is enough, and the whole of it is taken, leaving 0.
    balance->Set(BigNumber(1000000));
    EXPECT_EQ(item->Status(), ItemStatus::Ready);
    item->Activate();
    EXPECT_EQ(balance->Value(), BigNumber(0));
}

// The ladder's first step bought through the stand-in payments: the step's tickets and coins come
// on top of the item, and a new life climbs the ladder again.
TEST_F(StorePurchaseFlowTest, ALadderStepBoughtPassesWithItsRewardAndANewLifeStartsTheLadderAgain) {
    WaitForProducts();
    auto ladder = Resolve<PurchaseRewardSystem2::RewardManager>();
    auto tickets = Resolve<Tickets::TicketsBalance>();
    auto balance = Resolve<GameCore::Balance>();
    const std::uint32_t ticketsBefore = tickets->Value();
    const BigNumber coinsBefore = balance->Value();
    std::vector<bool> answers;
    // Rows count from 0, and each tap adds its answer to the list in order.
    const auto tap = [&](int row) {
        Resolve<PurchaseRewardSystem2::RewardItemActivator>()->Activate(
            row, [&](bool passed) { answers.push_back(passed); });
    };
    Answer(StandInStore::Outcome::Cancelled);
    tap(0);
    Answer(StandInStore::Outcome::Bought);
    // Row 1 is refused although the payment would go through, because step 0 has not been passed;
    // the cancelled try before it did not count.
    tap(1);
    tap(0);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(ladder->PassedStepsCount, 1);
    EXPECT_EQ(tickets->Value(), ticketsBefore + 10);
    EXPECT_EQ(balance->Value(), coinsBefore + BigNumber(35000));

    Resolve<GameStarter>()->Start("Kim", "", false, false);
    Game->Tick(10);
    // Resolved afresh, so that the check reads the manager of the new life.
    EXPECT_EQ(Resolve<PurchaseRewardSystem2::RewardManager>()->PassedStepsCount, 0);
}

// Uses a game of its own instead of the fixture, because the settings are handed to the
// constructor, before Start. With them a purchase completes first and is granted afterwards, the
// reverse of the order in the tests above.
TEST(StorePurchaseOrderFlowTest, ATestSettingCompletesThePurchaseBeforeItsGrant) {
    platform::testing::LogCapture log;
    // Declared outside the inner block, so the folder and the log outlive the game that uses them.
    platform::testing::TempFolder folder;
    {
        Testing::HeadlessGame game(
            folder.Path(),
            {{platform::Settings::EnvironmentVariableFor(SDKInstaller::CompleteFirstSetting), "true"},
             {platform::Settings::EnvironmentVariableFor(SDKInstaller::LoadDelaySetting), "0"},
             {platform::Settings::EnvironmentVariableFor(SDKInstaller::CurrencySettingPrefix + "DogPolice"),
              "EUR"}});
        game.Game->Start();
        ASSERT_TRUE(game.StartNewLife("Kim"));
        // With the load delay set to 0, five frames are enough for the products.
        game.Tick(5);
        auto& project = game.Game->GetContexts().Project();
        auto store = project.Resolve<StandInStore>();
        ASSERT_TRUE(store->IsLoaded());
        store->SetAsker(
            [](const StoreItemsIntegration::IProduct&, std::function<void(StandInStore::Outcome)> answer) {
                answer(StandInStore::Outcome::Bought);
            });
        auto manager = project.Resolve<StoreItemsActivation::StoreItemsManager>();
        // A currency set for one product; the others keep dollars.
        EXPECT_EQ(store->GetProduct("DogPolice")->Price().Currency, "EUR");
        EXPECT_EQ(store->GetProduct("DogGlasses")->Price().Currency, "USD");
        // Starts as true, so the false expected below also proves that the callback ran.
        bool boughtWhenCompleted = true;
        store->Purchase("DogGlasses", [&] { boughtWhenCompleted = manager->IsBought("DogGlasses"); });
        EXPECT_FALSE(boughtWhenCompleted);
        EXPECT_TRUE(manager->IsBought("DogGlasses"));

        // The ladder's row hears of the purchase before the grant: it plays nothing, yet the grant
        // still passes the step.
        std::vector<bool> answers;
        project.Resolve<PurchaseRewardSystem2::RewardItemActivator>()->Activate(
            0, [&](bool passed) { answers.push_back(passed); });
        // The row answers at completion, when the step is not yet passed, hence false; the grant
        // that follows still brings the count to 1.
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(project.Resolve<PurchaseRewardSystem2::RewardManager>()->PassedStepsCount, 1);
    }
    // The log of a play session shows what the store read and what the payments offered.
    EXPECT_TRUE(log.Contains("Store catalogue: "));
    // The setting changes only the currency: the amount is the same 0.99 that is shown in dollars
    // without it.
    EXPECT_TRUE(log.Contains("Stand-in payments: DogPolice at 0.99 EUR"));
}

}  // namespace
}  // namespace ProjectUtils
