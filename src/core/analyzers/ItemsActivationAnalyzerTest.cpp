/*
 * Checks each kind of analyzer against a real low-balance detector, and then the combined analyzer
 * against stubs with fixed answers. The fixture supplies a small catalogue, an inventory and a
 * detector that looks three months ahead; the fakes below supply prices for services, cars and
 * houses. A case first sets the net income and balance, then builds the analyzer, because an
 * analyzer keeps the detector it was given. Many balances sit right at the point where the answer
 * flips.
 */
#include "core/analyzers/ItemsActivationAnalyzer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/analyzers/CollectionItemAnalyzer.h"
#include "core/analyzers/EducationItemsActivationAnalyzer.h"
#include "core/analyzers/InventoryItemsActivationAnalyzer.h"
#include "core/analyzers/WelfareItemsActivationAnalyzer.h"
#include "core/items/IInventoryItem.h"
#include "core/items/IOneTimePaidItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryItemsFactory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/payments/HouseCollectionItem.h"
#include "core/payments/ICarsCollection.h"
#include "core/payments/ISimpleCollection.h"
#include "core/payments/SimpleItemState.h"
#include "core/payments/testing/FakePayments.h"

namespace GameView {
namespace {

using ProjectUtils::BigNumber;

// Holds prices by name and answers with an empty optional for other names, which is the case the
// analyzer must treat as unknown.
class FakeWelfareServices final : public IWelfareServicesLibrary {
public:
    std::optional<BigNumber> GetCost(std::string_view name) const override {
        const auto it = Costs.find(std::string(name));
        return it == Costs.end() ? std::nullopt : std::optional<BigNumber>(BigNumber(it->second));
    }
    std::map<std::string, double> Costs;
};

class FakeCars final : public PaymentsSystem::ICarsCollection {
public:
    std::optional<BigNumber> GetCarBuyCost(std::string_view name) const override {
        const auto it = Costs.find(std::string(name));
        return it == Costs.end() ? std::nullopt : std::optional<BigNumber>(BigNumber(it->second));
    }
    std::map<std::string, double> Costs;
};

// Returns the list in the order the test gave it, duplicates and entries without a cost included.
class FakeHouses final : public PaymentsSystem::ISimpleCollection {
public:
    std::vector<PaymentsSystem::HouseCollectionItem> GetHouseCollection() const override { return Houses; }
    std::vector<PaymentsSystem::HouseCollectionItem> Houses;
};

// Net monthly income and balance as each case sets them, over the small catalogue.
class ItemsActivationAnalyzerTest : public testing::Test {
protected:
    // Builds a new balance and detector, so an analyzer made earlier still judges by the old ones.
    // The last argument, 3, is the number of months looked ahead.
    void Set(double net, double balanceValue) {
        payments.SetNet(net);
        balance = std::make_shared<GameCore::Testing::FakeBalance>(balanceValue);
        detector = std::make_shared<PaymentsSystem::LowBalanceDetector>(payments.List, balance, 3);
    }
    // The name must be that of an inventory item: for another kind of item the cast gives null.
    void Hold(const std::string& name) {
        inventory->AddItem(std::dynamic_pointer_cast<const GameCore::IInventoryItem>(factory->Create(name)));
    }
    // Takes the detector as it is at the call, so Set must have run before; the constructor
    // asserts that it is not null.
    InventoryItemsActivationAnalyzer Inventory(double multiplier) const {
        return InventoryItemsActivationAnalyzer(detector, catalogue.Inventory, inventory, multiplier);
    }

    GameCore::Testing::SmallCatalogue catalogue;
    // Declared after the catalogue because members are initialized in order and this one reads the
    // catalogue's libraries.
    std::shared_ptr<GameCore::ItemsFactory> factory =
        GameCore::ItemsFactory::CreateDefault(catalogue.Inventory, catalogue.Jobs, catalogue.Education);
    std::shared_ptr<GameCore::Inventory> inventory = std::make_shared<GameCore::Inventory>();
    PaymentsSystem::Testing::NetIncomePayments payments;
    std::shared_ptr<GameCore::Testing::FakeBalance> balance;
    std::shared_ptr<PaymentsSystem::LowBalanceDetector> detector;
};

// For Food2 to Food3 at a net of -30, the month becomes -30 - 30 + 20 = -40, or -120 over three
// months. A balance of 210 - 100 = 110 is used up by that; 221 - 100 = 121 is not.
TEST_F(ItemsActivationAnalyzerTest, AnInventoryItemIsJudgedAgainstTheItemItReplaces) {
    // Food1 10 a month; Food2 20 a month and 50 once; Food3 30 a month and 100 once.
    struct Case {
        const char* Held;
        const char* Item;
        double Net, Balance;
        bool Leads;
    };
    for (const Case& c : {
             Case{"", "Food2", 50, 0, false},         // the income still covers the cost
             Case{"", "Food3", 0, 50, true},          // 3 x 30 reaches 50 - 100
             Case{"Food2", "Food3", -30, 210, true},  // -100 at once (nothing back), -10 a month
             Case{"Food2", "Food3", -30, 221, false},
             Case{"Food3", "Food1", -30, 0, true},      // giving up Food3 saves 20, still a loss
             Case{"Transport1", "Food2", 10, 0, true},  // another category replaces nothing
             Case{"", "Job1.1", -1000, 0, false},       // not an inventory item
             Case{"", "Unknown", -1000, 0, false},
         }) {
        // The inventory is shared by all rows; without this an item held for an earlier row could
        // be counted as the one replaced.
        inventory->Clear();
        if (*c.Held) {
            Hold(c.Held);
        }
        Set(c.Net, c.Balance);
        EXPECT_EQ(Inventory(GameCore::InventoryItemsFactory::ReplacedItemRefoundMultiplier)
                      .IsLeadToLowBalance(c.Item),
                  c.Leads)
            << c.Held << " -> " << c.Item << " at " << c.Net << ", " << c.Balance;
    }
}

TEST_F(ItemsActivationAnalyzerTest, TheRefundCountedIsTheOneReplacingGives) {
    // Replacing a held item runs it out through the chain, which gives back its refund: the
    // analyzer must count exactly that, or it stays silent where the coins will run short.
    Hold("Food2");
    // Chosen so that the refund decides: without one, 110 is left against a loss of 120, while 25
    // back leaves 135.
    Set(-30, 210);
    const auto old = factory->Create("Food2");
    const auto refund = std::dynamic_pointer_cast<const GameCore::IOneTimePaidItem>(old)->RefoundPayment();
    // Ties the refund the item itself reports to the constant handed to the analyzer, so the two
    // cannot drift apart unnoticed.
    EXPECT_EQ(refund, BigNumber(50 * GameCore::InventoryItemsFactory::ReplacedItemRefoundMultiplier));
    EXPECT_TRUE(Inventory(GameCore::InventoryItemsFactory::ReplacedItemRefoundMultiplier)
                    .IsLeadToLowBalance("Food3"));
    // Half of the old price back (25) would hide the shortfall.
    EXPECT_FALSE(Inventory(0.5).IsLeadToLowBalance("Food3"));
}

// With 4 months done, 2 remain and cost 40, while an income of 10 brings 30 over the three months.
// The shortfall of 10 uses up a balance of 10 but not one of 11.
TEST_F(ItemsActivationAnalyzerTest, ACourseChargesOnlyTheMonthsLeft) {
    // Education1: 6 months at 20 a month.
    struct Case {
        std::uint32_t Done;
        double Net, Balance;
        bool Leads;
    };
    auto experience = std::make_shared<GameCore::Testing::FakeExperience>();
    for (const Case& c : {
             Case{6, -100, 0, false},  // finished
             Case{9, -100, 0, false},
             Case{5, 10, 5, false},  // 30 - 20 over the horizon
             Case{4, 10, 5, true},   // 30 - 40, and 10 reaches 5
             Case{4, 10, 10, true},
             Case{4, 10, 11, false},
             Case{0, 30, 0, false},  // three or more months left: the whole horizon, net 10
             Case{3, 10, 30, true},  // net -10 for three months reaches 30
             Case{3, 10, 31, false},
         }) {
        experience->Periods["Education1"] = c.Done;
        Set(c.Net, c.Balance);
        // Made anew in each round, since Set has just replaced the detector.
        const EducationItemsActivationAnalyzer analyzer(detector, catalogue.Education, experience);
        EXPECT_EQ(analyzer.IsLeadToLowBalance("Education1"), c.Leads)
            << c.Done << " " << c.Net << " " << c.Balance;
        // Food1 belongs to the inventory catalogue, so the education analyzer does not know it and
        // answers false in every round.
        EXPECT_FALSE(analyzer.IsLeadToLowBalance("Food1"));
    }
}

TEST_F(ItemsActivationAnalyzerTest, WelfareServicesArePaidOnceAndUnknownWithoutTheirFeature) {
    auto services = std::make_shared<FakeWelfareServices>();
    services->Costs["Doctor"] = 300;
    const di::Optional<IWelfareServicesLibrary> bound(services);
    // Paying 300 leaves 20, less than the 30 lost in three months. From 400 it leaves 100, which
    // lasts.
    Set(-10, 320);
    EXPECT_TRUE(WelfareItemsActivationAnalyzer(detector, bound).IsLeadToLowBalance("Doctor"));
    EXPECT_FALSE(WelfareItemsActivationAnalyzer(detector, bound).IsLeadToLowBalance("Spa"));
    // The null optional stands for the absent feature; the same name and money gave true above.
    EXPECT_FALSE(WelfareItemsActivationAnalyzer(detector, nullptr).IsLeadToLowBalance("Doctor"));
    Set(-10, 400);
    EXPECT_FALSE(WelfareItemsActivationAnalyzer(detector, bound).IsLeadToLowBalance("Doctor"));
    // With a net of 0 there is no warning, even though the price is above the balance.
    Set(0, 0);
    EXPECT_FALSE(WelfareItemsActivationAnalyzer(detector, bound).IsLeadToLowBalance("Doctor"));
}

// Covers the order of the two sources and what is left when one or both are absent.
TEST_F(ItemsActivationAnalyzerTest, ACollectionNameIsJudgedByTheCarFirstThenTheFirstHouseWithACost) {
    auto cars = std::make_shared<FakeCars>();
    auto houses = std::make_shared<FakeHouses>();
    cars->Costs["Villa"] = 300;
    // Villa costs 10 as a house and 300 as a car, so the answer shows which price was used. Shed
    // has no cost and must be passed over.
    houses->Houses = {{"Villa", PaymentsSystem::SimpleItemState::Active, BigNumber(10)},
                      {"Shed", PaymentsSystem::SimpleItemState::Idle, std::nullopt},
                      {"Cottage", PaymentsSystem::SimpleItemState::Idle, BigNumber(300)}};
    const di::Optional<PaymentsSystem::ICarsCollection> boundCars(cars);
    const di::Optional<PaymentsSystem::ISimpleCollection> boundHouses(houses);
    Set(-10, 320);  // a price of 300 leads to a low balance, one of 10 does not
    const CollectionItemAnalyzer both(detector, boundCars, boundHouses);
    EXPECT_TRUE(both.IsLeadToLowBalance("Villa"));
    EXPECT_TRUE(both.IsLeadToLowBalance("Cottage"));
    EXPECT_FALSE(both.IsLeadToLowBalance("Shed"));
    EXPECT_FALSE(both.IsLeadToLowBalance("Food1"));
    // Without the cars Villa falls back to its house price: 320 - 10 = 310 is far above the 30
    // lost in three months.
    EXPECT_FALSE(CollectionItemAnalyzer(detector, nullptr, boundHouses).IsLeadToLowBalance("Villa"));
    EXPECT_FALSE(CollectionItemAnalyzer(detector, nullptr, nullptr).IsLeadToLowBalance("Cottage"));
}

// Gives a preset answer for any name and counts the questions, which shows where the combined
// analyzer stops. The counter is mutable because the question is a const method.
class FixedAnalyzer final : public IItemActivationAnalyzer {
public:
    explicit FixedAnalyzer(bool answer) : Answer(answer) {}
    bool IsLeadToLowBalance(std::string_view) const override {
        ++Asked;
        return Answer;
    }
    bool Answer;
    mutable int Asked = 0;
};

TEST_F(ItemsActivationAnalyzerTest, TheFirstKindThatWarnsAnswersUnlessTheBalanceIsLowAlready) {
    auto first = std::make_shared<FixedAnalyzer>(false);
    auto second = std::make_shared<FixedAnalyzer>(true);
    auto third = std::make_shared<FixedAnalyzer>(true);
    Set(-10, 100);
    // The third would warn too, but must not be asked once the second has.
    const ItemsActivationAnalyzer analyzer({first, second, third}, detector);
    EXPECT_TRUE(analyzer.IsLeadToLowBalance("Anything"));
    EXPECT_EQ(first->Asked, 1);
    EXPECT_EQ(second->Asked, 1);
    EXPECT_EQ(third->Asked, 0);

    // Three months at -10 take exactly the 30 held, which already counts as low.
    Set(-10, 30);  // already low: no warning on top of it
    EXPECT_FALSE(ItemsActivationAnalyzer({first, second}, detector).IsLeadToLowBalance("Anything"));
    // The balance is healthy again in the next check, so its false comes from no analyzer warning
    // rather than from the low balance.
    second->Answer = false;
    Set(-10, 100);
    EXPECT_FALSE(ItemsActivationAnalyzer({first, second}, detector).IsLeadToLowBalance("Anything"));
    EXPECT_FALSE(ItemsActivationAnalyzer({}, detector).IsLeadToLowBalance("Anything"));
}

}  // namespace
}  // namespace GameView
