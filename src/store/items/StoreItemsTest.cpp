/*
 * Tests the store items against a real catalogue, activation manager and coins processor, with
 * only the store and the payment layer replaced by fakes. Shop wires them together; a test then
 * changes the balance or the store's Loaded flag and asks the same item again, which shows that
 * items read their state on demand. The journal holds the rewards granted, so an empty journal
 * proves that nothing was given out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/money/Balance.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "store/activation/StoreItemsManager.h"
#include "store/install/StoreItemsActivatorInstaller.h"
#include "store/items/InvestmentStoreItemBankruptDecorator.h"
#include "store/items/ItemsFactory.h"
#include "store/items/SimpleStoreItem.h"
#include "store/items/SoftCurrencyPriceFormatter.h"
#include "store/prices/PriceFormatter.h"
#include "store/purchases/SoftCurrencyPurchaseProcessor.h"
#include "store/testing/FakeStore.h"
#include "store/testing/StoreWorld.h"

namespace StoreItemsIntegration {
namespace {

using StoreItems::Testing::Journal;

// Notes the names it was asked to buy and grants nothing, so a test can tell a request for payment
// from a grant. The completion is checked because StoreItem passes a null one.
class RecordingProcessor final : public IPurchaseProcessor {
public:
    void Purchase(std::string_view name, std::function<void()> completion) override {
        Asked.emplace_back(name);
        if (completion) {
            completion();
        }
    }
    std::vector<std::string> Asked;
};

// A fresh world for each test. Store, Balance and Processor are the same objects the factory's
// items use, so a test steers or reads an item through them.
struct Shop {
    std::shared_ptr<Journal> Log = std::make_shared<Journal>();
    di::Container Container;
    std::shared_ptr<StoreItems::Testing::FakeStore> Store =
        std::make_shared<StoreItems::Testing::FakeStore>();
    std::shared_ptr<RecordingProcessor> Processor = std::make_shared<RecordingProcessor>();
    std::shared_ptr<GameCore::Balance> Balance = std::make_shared<GameCore::Balance>();
    std::shared_ptr<ItemsFactory> Factory;

    Shop() {
        // Coins1000 has a price of 1000 coins and a reward of 500, while the other three are paid.
        // Kit lists its two members inside one quoted field, parted by a line break.
        StoreItems::Testing::BindBase(
            Container,
            StoreItems::Testing::LibraryOf("Coins1000,Coins,500,,1000\n"
                                           "Paid,,700,paid,0.99\n"
                                           "Kit,Bundles,\"Coins1000\nPaid\",kit,1.49\n"
                                           "Forever,NoAds,,forever,2.99\n"),
            Log);
        StoreItemsActivation::StoreItemsActivatorInstaller().InstallBindings(Container);
        Container.ResolveNonLazy();
        const auto library = Container.Resolve<StoreItems::Library>();
        const auto manager = Container.Resolve<StoreItemsActivation::StoreItemsManager>();
        // A fixed culture, so the expected "$0.99" does not depend on the machine that runs the
        // test.
        const auto formatter = std::make_shared<PriceFormatter>(platform::Culture::Get("en-US"));
        Store->Add("Paid", "0.99");
        Store->Add("Kit", "1.49");
        Store->Add("Forever", "2.99");
        // The products are known but the store reports that it is not loaded, so paid items start
        // as Loading until a test sets the flag.
        Store->Loaded = false;
        Factory = std::make_shared<ItemsFactory>(
            library, std::make_shared<SoftCurrencyPurchaseProcessor>(manager, Balance),
            std::make_shared<SoftCurrencyPriceFormatter>(), Store, Processor, manager,
            std::make_shared<DiscountCounter>(library, Store, formatter),
            std::make_shared<OldRewardCounter>(library, Store), formatter);
    }
};

TEST(StoreItemsTest, ACoinsItemIsAffordableFromItsPriceOnAndBuyingItPaysAndGrants) {
    Shop shop;
    const auto item = shop.Factory->CreateItem("Coins1000");
    ASSERT_TRUE(item);
    shop.Balance->Set(ProjectUtils::BigNumber(999));
    EXPECT_EQ(item->Status(), ItemStatus::NotAvailable);
    EXPECT_EQ(item->FormattedPrice(), "<sprite name=coin> 1000");
    item->Activate();
    // One coin short: activating takes nothing and grants nothing.
    EXPECT_EQ(shop.Balance->Value(), ProjectUtils::BigNumber(999));
    EXPECT_TRUE(shop.Log->empty());
    shop.Balance->Set(ProjectUtils::BigNumber(1000));
    EXPECT_EQ(item->Status(), ItemStatus::Ready);
    item->Activate();
    // The price of 1000 is taken in full. The 500 coins granted go to the journal and not to this
    // balance, so it reads 0.
    EXPECT_EQ(shop.Balance->Value(), ProjectUtils::BigNumber(0));
    EXPECT_EQ(*shop.Log, (Journal{"coins 500"}));
    EXPECT_EQ(item->GetOldReward(), nullptr);
    EXPECT_EQ(item->GetDiscount(), Discount::NoDiscount());
}

TEST(StoreItemsTest, APaidItemLoadsThenIsReadyAndBuyingItOnlyAsksThePaymentLayer) {
    Shop shop;
    const auto item = shop.Factory->CreateItem("Paid");
    EXPECT_EQ(item->Status(), ItemStatus::Loading);
    EXPECT_EQ(item->FormattedPrice(), "");
    EXPECT_EQ(item->GetOldReward(), nullptr);
    // The item was made before this, so it has to find its product on the next call.
    shop.Store->Loaded = true;
    EXPECT_EQ(item->Status(), ItemStatus::Ready);
    EXPECT_EQ(item->FormattedPrice(), "$0.99");
    item->Activate();
    EXPECT_EQ(shop.Processor->Asked, (std::vector<std::string>{"Paid"}));
    // The request reached the processor, but without a grant no reward is given.
    EXPECT_TRUE(shop.Log->empty());
}

TEST(StoreItemsTest, ABundleShowsTheMergeOfItsMembersAndNoAdditionalReward) {
    Shop shop;
    const auto kit = shop.Factory->CreateItem("Kit");
    const auto coins = RewardSystem::RewardAs<RewardSystem::CoinsReward>(kit->GetMainReward());
    ASSERT_TRUE(coins);
    // 500 coins from Coins1000 and 700 from Paid, merged into a single coins reward.
    EXPECT_EQ(coins->Value(), ProjectUtils::BigNumber(1200));
    EXPECT_EQ(kit->GetAdditionalReward(), RewardSystem::EmptyReward::Instance());
    EXPECT_EQ(shop.Factory->CreateItem("Nobody"), nullptr);
}

TEST(StoreItemsTest, ANonConsumablePaidItemShowsBoughtOnceGranted) {
    Shop shop;
    shop.Store->Loaded = true;
    const auto item = shop.Factory->CreateItem("Forever");
    EXPECT_EQ(item->Status(), ItemStatus::Ready);
    // Grants through the manager directly, as RecordingProcessor never does. The item made earlier
    // then reads Bought without being told.
    shop.Container.Resolve<StoreItemsActivation::StoreItemsManager>()->Activate("Forever");
    EXPECT_EQ(item->Status(), ItemStatus::Bought);
}

TEST(StoreItemsTest, ASimpleItemKeepsWhatItWasGivenAndBuysNothing) {
    SimpleStoreItem item("Shown", "1", RewardSystem::EmptyReward::Instance(),
                         RewardSystem::EmptyReward::Instance());
    EXPECT_EQ(item.Status(), ItemStatus::Ready);
    item.SetStatus(ItemStatus::Locked);
    item.Activate();
    EXPECT_EQ(item.Status(), ItemStatus::Locked);
    EXPECT_EQ(item.FormattedPrice(), "1");
    EXPECT_EQ(item.GetOldReward(), nullptr);
}

TEST(StoreItemsTest, AnInvestmentWithoutTheWarningIsBoughtAsTheItemItWraps) {
    Shop shop;
    shop.Store->Loaded = true;
    std::vector<std::string> asked;
    // The decorator asks the callback by item name. The answer false sends the purchase straight
    // to the wrapped item, and the name, status and price are the wrapped item's too.
    InvestmentStoreItemBankruptDecorator item(
        shop.Factory->CreateItem("Paid"), ProjectUtils::BigNumber(10),
        [&](std::string_view name) {
            asked.emplace_back(name);
            return false;
        },
        nullptr);
    EXPECT_EQ(item.Name(), "Paid");
    EXPECT_EQ(item.Status(), ItemStatus::Ready);
    EXPECT_EQ(item.FormattedPrice(), "$0.99");
    item.Activate();
    // Asked once for one activation, and reading the name, status and price did not ask at all.
    EXPECT_EQ(asked, (std::vector<std::string>{"Paid"}));
    EXPECT_EQ(shop.Processor->Asked, (std::vector<std::string>{"Paid"}));
}

}  // namespace
}  // namespace StoreItemsIntegration
