/*
 * Checks the month count first on bare targets, then through the two questions that choose a
 * target from the businesses or the houses. The fixture builds a new analyzer for each expectation
 * from a chosen net income and balance, while the fake sources are shared, so a test fills their
 * lists before it asks.
 */
#include "core/payments/PaymentsAnalyzer.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/payments/LowBalanceDetector.h"
#include "core/payments/testing/FakePayments.h"

namespace PaymentsSystem {
namespace {

using ProjectUtils::BigNumber;

// Answers from an editable list; an index past its end throws, because at() is used.
class FakeBusinesses final : public IBusinessManager {
public:
    struct Business {
        bool Completed;
        double Cost;
    };
    std::size_t GetBusinessesCount() const override { return List.size(); }
    bool IsCompleted(std::size_t index) const override { return List.at(index).Completed; }
    BigNumber GetUpgradeCost(std::size_t index) const override { return BigNumber(List.at(index).Cost); }
    BigNumber GetIncomePerGameDay(std::size_t) const override { return BigNumber(); }
    std::vector<Business> List;
};

class FakeHouses final : public ISimpleCollection {
public:
    std::vector<HouseCollectionItem> GetHouseCollection() const override { return Houses; }
    std::vector<HouseCollectionItem> Houses;
};

class PaymentsAnalyzerTest : public testing::Test {
protected:
    // Replaces the net income and the balance on each call. With withSources false both optional
    // sources are null, which exercises the defaults of the two questions.
    PaymentsAnalyzer Analyzer(double average, double balanceValue, bool withSources = true) {
        payments.SetNet(average);
        balance = std::make_shared<GameCore::Testing::FakeBalance>(balanceValue);
        return withSources ? PaymentsAnalyzer(payments.List, di::Optional<IBusinessManager>(businesses),
                                              balance, di::Optional<ISimpleCollection>(houses))
                           : PaymentsAnalyzer(payments.List, nullptr, balance, nullptr);
    }

    Testing::NetIncomePayments payments;
    std::shared_ptr<GameCore::Testing::FakeBalance> balance;
    std::shared_ptr<FakeBusinesses> businesses = std::make_shared<FakeBusinesses>();
    std::shared_ptr<FakeHouses> houses = std::make_shared<FakeHouses>();
};

TEST_F(PaymentsAnalyzerTest, MonthsToReachATargetAtTheAverageNetIncome) {
    struct Case {
        double Average, Balance, Target;
        std::uint32_t Months;
    };
    // From a balance of 100 at 250 a month, 1000 lacks 900, or 3.6 months, rounded up to 4. 1100
    // takes exactly 4, and one coin more makes it 5. The last two rows sit on either side of the
    // largest uint32 value.
    for (const Case& c : {
             Case{250, 100, 1000, 4},
             Case{250, 100, 1100, 4},
             Case{250, 100, 1101, 5},
             Case{0, 100, 1000, LowBalanceDetector::Never},
             Case{-50, 100, 1000, LowBalanceDetector::Never},
             Case{-50, 1000, 1000, 0},  // already there, whatever the income
             Case{1e-300, 0, 1e300, LowBalanceDetector::Never},
             Case{1, 0, 4294967295.0, 4294967295u},
             Case{1, 0, 4294967296.0, LowBalanceDetector::Never},
         }) {
        EXPECT_EQ(Analyzer(c.Average, c.Balance).GetPeriodsToAccumulate(BigNumber(c.Target)), c.Months)
            << c.Average << " " << c.Balance << " " << c.Target;
    }
}

TEST_F(PaymentsAnalyzerTest, TheNextBusinessIsTheFirstNotBought) {
    // The completed business costing 10 is passed over, and the 900 lacking for the second gives 4
    // months. Taking the third would give 20.
    businesses->List = {{true, 10}, {false, 1000}, {false, 5000}};
    EXPECT_EQ(Analyzer(250, 100).GetPeriodsToAccumulateCoinsForNextBusiness(), 4u);
    businesses->List = {{true, 10}, {true, 1000}};
    EXPECT_EQ(Analyzer(250, 100).GetPeriodsToAccumulateCoinsForNextBusiness(), 0u);
    // Without a manager the cost is zero, so the balance of 100 covers it before the negative
    // income is looked at.
    EXPECT_EQ(Analyzer(-250, 100, false).GetPeriodsToAccumulateCoinsForNextBusiness(), 0u);
}

TEST_F(PaymentsAnalyzerTest, TheNextHouseIsTheFirstActiveOne) {
    houses->Houses = {{"Shed", SimpleItemState::Completed, BigNumber(50)},
                      {"Cottage", SimpleItemState::Active, BigNumber(600)},
                      {"Villa", SimpleItemState::Active, BigNumber(9000)}};
    // Cottage lacks 500 at 250 a month, hence 2. The completed Shed would give 0, since its 50 is
    // already covered.
    EXPECT_EQ(Analyzer(250, 100).GetPeriodsToAccumulateCoinsForNextCollectionHouse(), 2u);
    // A house in cooldown is no candidate. The balance of 1e9 shows that its price of 50 is not
    // used, as that would give 0.
    houses->Houses = {{"Shed", SimpleItemState::Cooldown, BigNumber(50)}};
    EXPECT_EQ(Analyzer(250, 1e9).GetPeriodsToAccumulateCoinsForNextCollectionHouse(),
              LowBalanceDetector::Never);
    EXPECT_EQ(Analyzer(250, 1e9, false).GetPeriodsToAccumulateCoinsForNextCollectionHouse(),
              LowBalanceDetector::Never);
}

}  // namespace
}  // namespace PaymentsSystem
