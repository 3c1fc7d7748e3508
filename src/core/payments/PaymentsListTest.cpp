/*
 * Tests the payment sums and the classes that build on them: the list itself, the monthly
 * settlement, the low-balance forecast and the sources made from held items. The first three
 * groups share a fixture in which a test fills sources and boosters, calls Build and then asks the
 * list. The last group uses a small catalogue and a real inventory instead. Expected values are
 * worked out by hand from days and monthly amounts, so a change in how days are counted shows up
 * here first.
 */
#include "core/payments/PaymentsList.h"

#include <gtest/gtest.h>

#include "core/items/GameDate.h"
#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IMonthlyPaidItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryItemsFactory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/PrevPaymentCalculator.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/loop/Calendar.h"
#include "core/loop/GameDates.h"
#include "core/payments/IBankruptInitiator.h"
#include "core/payments/IPayment.h"
#include "core/payments/IPaymentsBooster.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/IncomeComponent.h"
#include "core/payments/InventoryLastItemPaymentsList.h"
#include "core/payments/InventoryPaymentsList.h"
#include "core/payments/LowBalanceDetector.h"
#include "core/payments/Payment.h"
#include "core/payments/PaymentType.h"

namespace PaymentsSystem {
namespace {

using GameCore::GameDate;
using ProjectUtils::BigNumber;

// The result is dereferenced unchecked, so only dates that exist in the calendar may be passed.
GameDate D(int y, int m, int d) {
    return *GameCore::GameDates::FromYmd(y, m, d);
}

class FakePayment final : public IPayment {
public:
    FakePayment(std::string name, GameDate since, double value, int period = 30)
        : m_Name(std::move(name)), m_Since(since), m_Value(value), m_Period(period) {}
    const std::string& Name() const override { return m_Name; }
    GameDate SinceDate() const override { return m_Since; }
    std::chrono::days Period() const override { return std::chrono::days(m_Period); }
    BigNumber GetValue() const override { return BigNumber(m_Value); }

private:
    std::string m_Name;
    GameDate m_Since;
    double m_Value;
    int m_Period;
};

// A source whose type, category and payments a test sets freely. Its total is the plain sum of the
// values and ignores their periods, so 100 every 10 days totals 100.
class FakeSource final : public IPaymentsList {
public:
    FakeSource(PaymentType type, std::string category) : m_Type(type), m_Category(std::move(category)) {}
    PaymentType Type() const override { return m_Type; }
    const std::string& Category() const override { return m_Category; }
    BigNumber GetTotalValue() const override {
        BigNumber sum;
        for (const auto& payment : Payments) {
            sum += payment->GetValue();
        }
        return sum;
    }
    std::vector<PaymentPtr> GetPayments() const override { return Payments; }

    // Returns the source itself, so several payments can be chained onto one Source call.
    FakeSource& Add(std::string name, GameDate since, double value, int period = 30) {
        Payments.push_back(std::make_shared<FakePayment>(std::move(name), since, value, period));
        return *this;
    }
    std::vector<PaymentPtr> Payments;

private:
    PaymentType m_Type;
    std::string m_Category;
};

class FakeBooster final : public IPaymentsBooster {
public:
    FakeBooster(std::string category, double multiplier)
        : m_Category(std::move(category)), Multiplier(multiplier) {}
    const std::string& Category() const override { return m_Category; }
    double GetMultiplier() const override { return Multiplier; }
    std::string m_Category;
    double Multiplier;
};

// Makes an item of the category its name starts with ("Food2" is a food).
class CategoryFactory final : public GameCore::IItemsFactory {
public:
    GameCore::ItemPtr Create(std::string_view name) const override {
        struct Item final : GameCore::IMonthlyPaidItem {
            std::string N, C;
            double Cost = 0;
            const std::string& Name() const override { return N; }
            const std::string& Category() const override { return C; }
            BigNumber PaymentPerMonth() const override { return BigNumber(Cost); }
        };
        auto item = std::make_shared<Item>();
        item->N = std::string(name);
        // The category is the text before the first digit. A name without digits is taken whole,
        // because substr accepts the npos that the search then returns.
        item->C = item->N.substr(0, item->N.find_first_of("0123456789"));
        return item;
    }
};

// Holds the inputs of a PaymentsList and builds it on request. Tests reach past the list to
// prevInfo as well, to plant the record of a replaced item and to see that it was consumed.
class PaymentsListTest : public ::testing::Test {
protected:
    // The list sorts its sources in the constructor, so a source added later is not seen until
    // Build runs again. A payment added to a source already given is seen, since the source is
    // shared.
    void Build() {
        list = std::make_shared<PaymentsList>(sources, std::make_shared<IncomeBooster>(boosters), calculator);
    }
    // The reference stays valid while the vector grows, because the vector holds pointers. It ends
    // with sources.clear() unless a built list still owns the source.
    FakeSource& Source(PaymentType type, std::string category) {
        auto source = std::make_shared<FakeSource>(type, std::move(category));
        sources.push_back(source);
        return *source;
    }

    std::shared_ptr<GameCore::Testing::FakeDate> today = std::make_shared<GameCore::Testing::FakeDate>();
    std::shared_ptr<GameCore::PrevPaymentInfo> prevInfo = std::make_shared<GameCore::PrevPaymentInfo>(today);
    // Reads the same prevInfo that the tests write to, so a planted record reaches the list
    // through the calculator.
    std::shared_ptr<GameCore::PrevPaymentCalculator> calculator =
        std::make_shared<GameCore::PrevPaymentCalculator>(prevInfo, std::make_shared<CategoryFactory>());
    std::vector<std::shared_ptr<IPaymentsList>> sources;
    std::vector<std::shared_ptr<IPaymentsBooster>> boosters;
    std::shared_ptr<PaymentsList> list;
};

TEST_F(PaymentsListTest, WithoutSourcesEverySumIsZero) {
    // Built from empty vectors; the sums must come out as zero and the lookups by category must
    // cope with finding nothing.
    Build();
    EXPECT_EQ(list->GetTotalMonthlyIncome(true), BigNumber(0));
    EXPECT_EQ(list->GetExactTotalMonthlyIncome(D(2023, 1, 31), true), BigNumber(0));
    EXPECT_EQ(list->GetAverageTotalMonthlyIncome(true), BigNumber(0));
    EXPECT_EQ(list->GetMonthlyIncome("Pets", false), BigNumber(0));
    EXPECT_EQ(list->GetAverageMonthlyIncome("Business", true), BigNumber(0));
    EXPECT_TRUE(list->GetMonthlyIncomeList().empty());
    EXPECT_TRUE(list->GetMonthlyExpensesList().empty());
}

TEST_F(PaymentsListTest, CurrentSumsBoostIncomesOnlyWhenAllowed) {
    Source(PaymentType::MonthlyIncome, "Job").Add("Job1.1", GameCore::MinGameDate, 1000);
    Source(PaymentType::Expenses, "Food").Add("Food1", GameCore::MinGameDate, 400);
    Source(PaymentType::OtherIncome, "Business").Add("Shop", GameCore::MinGameDate, 100, 10);
    boosters.push_back(std::make_shared<FakeBooster>("Job", 2.0));
    Build();
    // 1000 less 400 gives 600. With the booster the job counts 2000 and the food stays at 400,
    // hence 1600. The business is in neither sum.
    EXPECT_EQ(list->GetTotalMonthlyIncome(false), BigNumber(600));
    EXPECT_EQ(list->GetTotalMonthlyIncome(true), BigNumber(1600));
    // One run of the business, not converted to a month.
    EXPECT_EQ(list->GetFullIncome("Business", false), BigNumber(100));
    // 100 every 10 days counts as 300 a month.
    EXPECT_EQ(list->GetAverageTotalMonthlyIncome(false), BigNumber(900));
    // One category's average: the business per month, the job as it stands, boosted when allowed.
    EXPECT_EQ(list->GetAverageMonthlyIncome("Business", false), BigNumber(300));
    // The booster of 2 applies to the average too.
    EXPECT_EQ(list->GetAverageMonthlyIncome("Job", true), BigNumber(2000));
    EXPECT_EQ(list->GetAverageMonthlyIncome("Pets", true), BigNumber(0));
    // Other income stays out of the settlement.
    EXPECT_EQ(list->GetExactTotalMonthlyIncome(D(2023, 1, 31), false), BigNumber(600));

    const auto incomes = list->GetMonthlyIncomeList();
    ASSERT_EQ(incomes.size(), 1u);
    // The rows are boosted without being asked, and the business has no row because it is not a
    // monthly income.
    EXPECT_EQ(incomes[0].Value, BigNumber(2000));
    EXPECT_EQ(incomes[0].Booster, 2.0);
    EXPECT_EQ(incomes[0].Name, "Job1.1");
    // The row multiplies by its booster itself, whatever its type. That is why the list passes 1.0
    // for expenses.
    EXPECT_EQ(Payment(PaymentType::Expenses, "Sum", "Food", BigNumber(150), 2.0).Value, BigNumber(300));
}

// Covers the borders of the day count: a start inside the month, on its last day, after it, in an
// earlier month and on its first day.
TEST_F(PaymentsListTest, TheExactMonthChargesEachPaymentForTheDaysItRan) {
    struct Case {
        GameDate Since;
        double Expected;
    };
    // A 30-day month settled on its last day.
    for (const Case& c :
         {Case{D(2023, 6, 11), 190}, Case{D(2023, 6, 30), 0}, Case{D(2023, 7, 2), 0},
          Case{D(2023, 5, 20), 300}, Case{GameCore::MinGameDate, 300}, Case{D(2023, 6, 1), 290}}) {
        // Emptied on each pass; otherwise the expenses of earlier cases would add up, as sources
        // of one category are not refused for costs.
        sources.clear();
        Source(PaymentType::Expenses, "Clothes").Add("Clothes1", c.Since, 300);
        Build();
        // A start on 1 June gives 290 and not 300, because the first day is not counted. The
        // tolerance allows for the rounding of the division by 30.
        EXPECT_NEAR(list->GetExactMonthlyExpenses(D(2023, 6, 30)).ToDouble(), c.Expected, 1e-9);
    }
}

// The record is filed under the category Food while the list passes only the payment name Food2;
// CategoryFactory is there to connect the two.
TEST_F(PaymentsListTest, AReplacedItemPaysItsDaysInTheMonthOfTheReplacement) {
    // Food1 (310 a month) taken on 10 January and replaced by Food2 on 20 January.
    prevInfo->SetItemInfo("Food", BigNumber(310), D(2023, 1, 10), D(2023, 1, 20));
    Source(PaymentType::Expenses, "Food").Add("Food2", D(2023, 1, 20), 620);
    Build();
    // 10 of 31 days of the old one, 11 of 31 of the new one.
    EXPECT_NEAR(list->GetExactMonthlyExpenses(D(2023, 1, 31)).ToDouble(), 100 + 220, 1e-9);
    // Working out the expenses removed the record, which is why the same call below gives less.
    EXPECT_TRUE(prevInfo->GetItemInfo("Food").empty());
    // Handed out once.
    EXPECT_NEAR(list->GetExactMonthlyExpenses(D(2023, 1, 31)).ToDouble(), 220, 1e-9);
}

// The second job source is refused, so the sum is 10 and not 30. The two food sources are both
// kept and give 3.
TEST_F(PaymentsListTest, ASecondIncomeSourceOfACategoryIsIgnored) {
    Source(PaymentType::MonthlyIncome, "Job").Add("Job1.1", GameCore::MinGameDate, 10);
    Source(PaymentType::MonthlyIncome, "Job").Add("Job1.2", GameCore::MinGameDate, 20);
    Source(PaymentType::Expenses, "Food").Add("Food1", GameCore::MinGameDate, 1);
    Source(PaymentType::Expenses, "Food").Add("Food2", GameCore::MinGameDate, 2);
    Build();
    EXPECT_EQ(list->GetMonthlyIncome(false), BigNumber(10));
    EXPECT_EQ(list->GetMonthlyExpenses(), BigNumber(3));
}

// The settlement on the first of a month.
class IncomeComponentTest : public PaymentsListTest {
protected:
    // Counts its calls and empties the balance, so a balance of zero after a shortfall comes from
    // here and not from a payment. It keeps a reference, so the balance must outlive it.
    struct Initiator final : GameCore::IBankruptInitiator {
        explicit Initiator(GameCore::Balance& balance) : m_Balance(balance) {}
        void InitiateBankrupt() override {
            ++Calls;
            m_Balance.Set(BigNumber(0));
        }
        GameCore::Balance& m_Balance;
        int Calls = 0;
    };

    // Builds one income and one cost that ran the whole month, sets the balance and lets the
    // component see two days. Calling it again starts from new sources, but the initiator's call
    // count carries on within a test.
    void Settle(double income, double costs, double balanceValue) {
        sources.clear();
        Source(PaymentType::MonthlyIncome, "Job").Add("Job1.1", GameCore::MinGameDate, income);
        Source(PaymentType::Expenses, "Food").Add("Food1", GameCore::MinGameDate, costs);
        Build();
        balance->Set(BigNumber(balanceValue));
        GameCore::IncomeComponent component(balance, list,
                                            di::Optional<GameCore::IBankruptInitiator>(initiator));
        GameCore::Calendar calendar;
        // The second date is the current day. The first of February triggers the settlement of
        // January.
        calendar.Set(D(2023, 1, 1), D(2023, 2, 1));
        component.NextDay(calendar);
        calendar.Set(D(2023, 1, 1), D(2023, 2, 2));
        component.NextDay(calendar);  // not a month start: nothing
    }

    std::shared_ptr<GameCore::Balance> balance = std::make_shared<GameCore::Balance>();
    // Must stay below balance: members are initialised in the order they are declared, and this
    // one dereferences it.
    std::shared_ptr<Initiator> initiator = std::make_shared<Initiator>(*balance);
};

TEST_F(IncomeComponentTest, AddsAPositiveNetAndPaysANegativeOneWhenEnough) {
    // A net of 600 on top of 50 gives 650. The next case nets zero and leaves 50, and the last
    // pays a loss of 300 from exactly 300.
    Settle(1000, 400, 50);
    EXPECT_EQ(balance->Value(), BigNumber(650));
    Settle(400, 400, 50);
    EXPECT_EQ(balance->Value(), BigNumber(50));
    Settle(100, 400, 300);
    EXPECT_EQ(balance->Value(), BigNumber(0));
    // Reaching exactly zero counts as enough money and starts no bankruptcy.
    EXPECT_EQ(initiator->Calls, 0);
}

TEST_F(IncomeComponentTest, OneCoinShortStartsABankruptcyAndPaysNothing) {
    // The loss is 301 against a balance of 300, the smallest shortfall in whole coins. Paying it
    // would have left -1.
    Settle(100, 401, 300);
    EXPECT_EQ(initiator->Calls, 1);
    EXPECT_EQ(balance->Value(), BigNumber(0));
}

TEST_F(IncomeComponentTest, SettlesThePreviousMonthWithTheIncomeBooster) {
    boosters.push_back(std::make_shared<FakeBooster>("Job", 2.0));
    sources.clear();
    // Taken on 11 February; February 2024 has 29 days: 18 of them ran.
    Source(PaymentType::MonthlyIncome, "Job").Add("Job1.1", D(2024, 2, 11), 290);
    Source(PaymentType::Expenses, "Food").Add("Food1", D(2024, 2, 11), 29);
    Build();
    GameCore::IncomeComponent component(balance, list, di::Optional<GameCore::IBankruptInitiator>(initiator));
    GameCore::Calendar calendar;
    // On 1 March the settlement covers February, so the month length used is 29 even though the
    // current month has 31 days.
    calendar.Set(D(2024, 1, 1), D(2024, 3, 1));
    component.NextDay(calendar);
    // The job earns 290 * 18 / 29 = 180, doubled to 360 by the booster. The food costs 29 * 18 /
    // 29 = 18 and is not boosted, which leaves 342.
    EXPECT_NEAR(balance->Value().ToDouble(), 2 * 180 - 18, 1e-9);
}

TEST_F(IncomeComponentTest, WithoutABankruptcyFeatureAShortMonthLeavesTheBalance) {
    Source(PaymentType::Expenses, "Food").Add("Food1", GameCore::MinGameDate, 500);
    Build();
    balance->Set(BigNumber(100));
    // Null stands for no bankruptcy initiator. The cost of 500 exceeds the 100 held, and the
    // component must then neither fail nor take a part of it.
    GameCore::IncomeComponent component(balance, list, nullptr);
    // Called directly with the last day of the month, so no calendar is needed.
    component.MakePayments(D(2023, 1, 31));
    EXPECT_EQ(balance->Value(), BigNumber(100));
}

class LowBalanceDetectorTest : public PaymentsListTest {
protected:
    // Gives the list a chosen net through a single source: an income when it is zero or more,
    // otherwise an expense of the opposite sign, as costs are entered as positive amounts. The
    // horizon is three months.
    LowBalanceDetector Detector(double net, double balanceValue) {
        sources.clear();
        if (net >= 0) {
            Source(PaymentType::MonthlyIncome, "Job").Add("Job1.1", GameCore::MinGameDate, net);
        } else {
            Source(PaymentType::Expenses, "Food").Add("Food1", GameCore::MinGameDate, -net);
        }
        Build();
        balance = std::make_shared<GameCore::Testing::FakeBalance>(balanceValue);
        return LowBalanceDetector(list, balance, 3);
    }
    std::shared_ptr<GameCore::Testing::FakeBalance> balance;
};

TEST_F(LowBalanceDetectorTest, LowWhenThreeMonthsOfLossesReachTheBalance) {
    struct Case {
        double Net, Balance;
        bool Low;
        std::uint32_t Months;
    };
    // Losing 100 a month, 300 lasts exactly three months and is low, while 301 needs a fourth and
    // is not. A zero net never runs out, even from an empty balance. In the last row the quotient
    // is too large for a double and must still end as Never.
    for (const Case& c :
         {Case{600, 0, false, LowBalanceDetector::Never}, Case{-100, 300, true, 3}, Case{-100, 301, false, 4},
          Case{-1, 0, true, 0}, Case{0, 0, false, LowBalanceDetector::Never},
          Case{-1e-300, 1e300, false, LowBalanceDetector::Never}}) {
        const auto detector = Detector(c.Net, c.Balance);
        EXPECT_EQ(detector.IsLowBalance(), c.Low) << c.Net << " " << c.Balance;
        EXPECT_EQ(detector.GetPeriodsCountBeforeLost(), c.Months) << c.Net << " " << c.Balance;
    }
}

TEST_F(LowBalanceDetectorTest, APlannedChangeIsJudgedOverTheHorizon) {
    auto detector = Detector(50, 1000);
    // Both calls share the first change of -500 and differ only in the monthly one, so the second
    // result shows that the monthly part is judged as well.
    EXPECT_FALSE(detector.IsLeadToLowBalance(BigNumber(-500), BigNumber(-100)));
    EXPECT_TRUE(detector.IsLeadToLowBalance(BigNumber(-500), BigNumber(-300)));
    // A course of 200 a month at net 100 and balance 50.
    detector = Detector(100, 50);
    EXPECT_FALSE(detector.IsLeadToLowBalance(BigNumber(0), BigNumber(-200), 1));
    EXPECT_TRUE(detector.IsLeadToLowBalance(BigNumber(0), BigNumber(-200), 2));
    // Leaving out the last argument must equal passing 3, the horizon that the fixture gives the
    // detector.
    EXPECT_EQ(detector.IsLeadToLowBalance(BigNumber(0), BigNumber(-200), 3),
              detector.IsLeadToLowBalance(BigNumber(0), BigNumber(-200)));
}

// The core's own sources over the held items.
class InventoryPaymentsListTest : public ::testing::Test {
protected:
    GameCore::Testing::SmallCatalogue catalogue;
    std::shared_ptr<GameCore::Testing::FakeDate> today = std::make_shared<GameCore::Testing::FakeDate>();
    std::shared_ptr<GameCore::ActivationTime> times = std::make_shared<GameCore::ActivationTime>(today);
    std::shared_ptr<GameCore::Inventory> inventory = std::make_shared<GameCore::Inventory>();
    // Declared after the catalogue because it is initialised from it.
    GameCore::InventoryItemsFactory factory{catalogue.Inventory, 0.0};

    void Hold(const char* name) {
        // The cast gives null for an item that is not an inventory item, so tests may hold only
        // names of that kind.
        inventory->AddItem(std::dynamic_pointer_cast<const GameCore::IInventoryItem>(factory.Create(name)));
    }
};

TEST_F(InventoryPaymentsListTest, EveryHeldItemOfTheCategoryPaysFromItsActivationDate) {
    Hold("Food2");
    Hold("Transport1");
    times->SetActivationTime("Food2", D(2023, 4, 5));
    const InventoryPaymentsList food(times, inventory, PaymentType::Expenses, "Food");
    // Only Food2 is counted, at 20; the transport held beside it belongs to another category.
    EXPECT_EQ(food.GetTotalValue(), BigNumber(20));
    const auto payments = food.GetPayments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]->Name(), "Food2");
    EXPECT_EQ(payments[0]->SinceDate(), D(2023, 4, 5));
    // The items are paid monthly, and the source reports that as a fixed 30 days.
    EXPECT_EQ(payments[0]->Period(), std::chrono::days(30));
    // Nothing held in the category gives a zero total and an empty list.
    const InventoryPaymentsList clothes(times, inventory, PaymentType::Expenses, "Clothes");
    EXPECT_EQ(clothes.GetTotalValue(), BigNumber(0));
    EXPECT_TRUE(clothes.GetPayments().empty());
}

TEST_F(InventoryPaymentsListTest, OfTwoTransportsOnlyOnePays) {
    // Held in falling order of level, so a source that simply took the last one added would pick
    // Transport1 and give 5.
    Hold("Transport2");
    Hold("Transport1");
    const InventoryLastItemPaymentsList transport(times, inventory, PaymentType::Expenses, "Transport");
    // The highest level pays, whatever the order, and the total is that one payment: what the
    // month is charged.
    EXPECT_EQ(transport.GetTotalValue(), BigNumber(15));
    const auto payments = transport.GetPayments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]->Name(), "Transport2");
    // No activation time was set for it, so it counts as held since the earliest date and pays
    // full months.
    EXPECT_EQ(payments[0]->SinceDate(), GameCore::MinGameDate);
}

// The sources keep what they worked out from the held items until those change: every change
// must show in the next sum, through the same source.
TEST_F(InventoryPaymentsListTest, SumsFollowEveryChangeOfTheHeldItems) {
    // Both sources are made before anything is held and are used to the end, so a value kept from
    // an earlier question would show up as a wrong sum below.
    const InventoryPaymentsList food(times, inventory, PaymentType::Expenses, "Food");
    const InventoryLastItemPaymentsList transport(times, inventory, PaymentType::Expenses, "Transport");
    EXPECT_EQ(food.GetTotalValue(), BigNumber(0));
    EXPECT_EQ(transport.GetTotalValue(), BigNumber(0));
    Hold("Food2");
    Hold("Transport1");
    EXPECT_EQ(food.GetTotalValue(), BigNumber(20));
    EXPECT_EQ(transport.GetTotalValue(), BigNumber(5));
    Hold("PremiumFood1");
    Hold("Transport2");
    // PremiumFood1 adds nothing to the food total, although its name contains that of the
    // category.
    EXPECT_EQ(food.GetTotalValue(), BigNumber(20));
    ASSERT_EQ(transport.GetPayments().size(), 1u);
    EXPECT_EQ(transport.GetPayments()[0]->Name(), "Transport2");
    inventory->RemoveItem("Transport2");
    // With the higher transport gone, the one still held pays again, so the choice is made anew
    // after a removal.
    EXPECT_EQ(transport.GetTotalValue(), BigNumber(5));
    inventory->RemoveItemsInCategory("Food");
    EXPECT_EQ(food.GetTotalValue(), BigNumber(0));
    // The list of payments must be emptied together with the total, not only the sum.
    EXPECT_TRUE(food.GetPayments().empty());
    Hold("Food3");
    // Adding after the category was emptied must count only the new item: 30, without the 20 from
    // before.
    EXPECT_EQ(food.GetTotalValue(), BigNumber(30));
    // Clearing the whole inventory is a separate way to change it, and both kinds of source must
    // notice it.
    inventory->Clear();
    EXPECT_EQ(food.GetTotalValue(), BigNumber(0));
    EXPECT_TRUE(transport.GetPayments().empty());
}

}  // namespace
}  // namespace PaymentsSystem
