#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/purchases/PurchasesState.h"
#include "core/money/Balance.h"
#include "flow/install/frame/SDKInstaller.h"
#include "flow/testing/NewLifeTest.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/Settings.h"
#include "platform/payments/StandInStore.h"
#include "platform/testing/LogCapture.h"
#include "store/activation/ActivationDispatcher.h"
#include "store/activation/StoreItemsManager.h"
#include "store/items/ItemsFactory.h"
#include "store/purchases/PurchaseDispatcher.h"

namespace ProjectUtils {
namespace {

using StoreItemsIntegration::ItemStatus;
using StoreItemsIntegration::StandInStore;

class Recorder final : public StoreItemsActivation::IActivationHandler,
                       public StoreItemsIntegration::IPurchaseHandler {
public:
    Recorder(std::function<SaveSystem::Json()> saved, std::shared_ptr<Statistics::PurchasesState> purchases)
        : m_Saved(std::move(saved)), m_Purchases(std::move(purchases)) {}
    void OnActivated(const StoreItems::Item& item) override {
        Log.push_back("granted " + item.Name() + " " + Reported());
    }
    void OnPurchased(const StoreItemsIntegration::IProduct& product) override {
        Log.push_back(Reported());
        const SaveSystem::Json saved = m_Saved();
        const auto& names = saved.at("Store").at("ActivatedItems");
        const bool kept = std::find(names.begin(), names.end(), product.Name()) != names.end();
        Log.push_back(std::string(kept ? "saved " : "not saved ") + product.Name());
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
    void Answer(StandInStore::Outcome outcome) {
        Resolve<StandInStore>()->SetAsker(
            [outcome](const StoreItemsIntegration::IProduct&,
                      std::function<void(StandInStore::Outcome)> answer) { answer(outcome); });
    }
    SaveSystem::Json Saved() {
        auto processor = Resolve<SaveSystem::SaveProcessor>();
        processor->WaitForWrites();
        return SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    }
    void WaitForProducts() { Game->Tick(3 * 60); }
};

TEST_F(StorePurchaseFlowTest, APaidItemLoadsThenBuyGrantsThenSavesAndCancelOrFailChangeNothing) {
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
        Resolve<StandInStore>()->Purchase("DogPolice", [&] { completed = true; });
        EXPECT_TRUE(completed);
        EXPECT_EQ(item->Status(), ItemStatus::Ready);
    }
    EXPECT_TRUE(recorder.Log.empty());

    Answer(StandInStore::Outcome::Bought);
    Resolve<StandInStore>()->Purchase("DogPolice", [&] { recorder.Log.push_back("completed"); });
    EXPECT_EQ(recorder.Log, (std::vector<std::string>{"granted DogPolice reported 0", "reported 1",
                                                      "saved DogPolice", "completed"}));
    EXPECT_EQ(item->Status(), ItemStatus::Bought);
    Resolve<StoreItemsActivation::ActivationDispatcher>()->RemoveHandler(&recorder);
    Resolve<StoreItemsIntegration::PurchaseDispatcher>()->RemoveHandler(&recorder);

    // A non-consumable item stays bought in the next run.
    Game.reset();
    Game = std::make_unique<Testing::HeadlessGame>(Folder.Path());
    ASSERT_TRUE(Game->StartSavedLife());
    EXPECT_EQ(Item("DogPolice")->Status(), ItemStatus::Bought);
    EXPECT_TRUE(Resolve<StoreItemsActivation::StoreItemsManager>()->IsBought("DogPolice"));
}

TEST_F(StorePurchaseFlowTest, ACoinsItemIsPaidFromTheBalance) {
    const auto item = Item("StarsSoft1");
    ASSERT_TRUE(item);
    auto balance = Resolve<GameCore::Balance>();
    balance->Set(BigNumber(999999));
    EXPECT_EQ(item->Status(), ItemStatus::NotAvailable);
    item->Activate();
    EXPECT_EQ(balance->Value(), BigNumber(999999));
    balance->Set(BigNumber(1000000));
    EXPECT_EQ(item->Status(), ItemStatus::Ready);
    item->Activate();
    EXPECT_EQ(balance->Value(), BigNumber(0));
}

TEST(StorePurchaseOrderFlowTest, ATestSettingCompletesThePurchaseBeforeItsGrant) {
    platform::testing::LogCapture log;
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
        bool boughtWhenCompleted = true;
        store->Purchase("DogGlasses", [&] { boughtWhenCompleted = manager->IsBought("DogGlasses"); });
        EXPECT_FALSE(boughtWhenCompleted);
        EXPECT_TRUE(manager->IsBought("DogGlasses"));
    }
    // The log of a play session shows what the store read and what the payments offered.
    EXPECT_TRUE(log.Contains("Store catalogue: "));
    EXPECT_TRUE(log.Contains("Stand-in payments: DogPolice at 0.99 EUR"));
}

}  // namespace
}  // namespace ProjectUtils
