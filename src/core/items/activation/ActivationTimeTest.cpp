/*
 * Tests activation dates, ended payments, their settlement and the save format together, through a
 * root chain with fakes for the balance, experience, dependencies and calendar. A test sets
 * today's date, sends an item name through the chain, and then reads the stores, asks the
 * calculator what is owed or passes the state through the save handler. The chain, the calculator
 * and the handler hold the same store objects, so each sees what the others change.
 */
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/ActivationTimeSaveHandler.h"
#include "core/items/activation/PrevPaymentCalculator.h"
#include "core/items/activation/PrevPaymentInfo.h"

#include <gtest/gtest.h>

#include "core/items/CoreItemsChainParts.h"
#include "core/items/GameDate.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/processors/ItemsNameProcessor.h"
#include "core/items/testing/FakeCoreParts.h"
#include "frame/save/ValueContainers.h"

namespace GameCore {
namespace {

using namespace std::chrono;
using ProjectUtils::BigNumber;

class ActivationTimeTest : public testing::Test {
protected:
    ActivationTimeTest() {
        // The constructor body runs after the members below are built, so the parts handed over
        // here already exist.
        AddCoreItemsProcessors(m_Root,
                               CoreItemsChainParts{m_Inventory, std::make_shared<Testing::FakeBalance>(1e6),
                                                   std::make_shared<Testing::FakeExperience>(),
                                                   std::make_shared<Testing::FakeDependencySet>(), m_Times,
                                                   m_PrevPayments, nullptr});
    }

    void TakeOn(GameDate date, const std::string& name) {
        // The date has to be set before the call, because the activation time is read from the
        // calendar while the chain runs.
        m_Date->Today = date;
        m_Names.Activate(name);
    }
    void DropOn(GameDate date, const std::string& name) {
        m_Date->Today = date;
        m_Names.Deactivate(name);
    }

    // Gives the save as a JSON tree, so a test can check its written form and also load it again.
    SaveSystem::Json SaveRecord() {
        SaveSystem::JsonWriteValueContainer container;
        m_Handler.Save(container);
        return container.GetRoot();
    }

    // The members stand in building order: the factory needs the catalogue, both stores need the
    // date, and the last three need what is above them. Moving one up could make it use a member
    // not yet built.
    Testing::SmallCatalogue m_Catalogue;
    std::shared_ptr<ItemsFactory> m_Factory =
        ItemsFactory::CreateDefault(m_Catalogue.Inventory, m_Catalogue.Jobs, m_Catalogue.Education);
    std::shared_ptr<Inventory> m_Inventory = std::make_shared<Inventory>();
    std::shared_ptr<Testing::FakeDate> m_Date = std::make_shared<Testing::FakeDate>();
    std::shared_ptr<ActivationTime> m_Times = std::make_shared<ActivationTime>(m_Date);
    std::shared_ptr<PrevPaymentInfo> m_PrevPayments = std::make_shared<PrevPaymentInfo>(m_Date);
    std::shared_ptr<SelectiveItemsProcessor> m_Root = std::make_shared<SelectiveItemsProcessor>();
    ItemsNameProcessor m_Names{m_Factory, m_Root};
    PrevPaymentCalculator m_Calculator{m_PrevPayments, m_Factory};
    ActivationTimeSaveHandler m_Handler{m_Times, m_Inventory, m_PrevPayments};
};

TEST_F(ActivationTimeTest, AReplacedFoodIsChargedForItsDaysInTheMonthItWasReplaced) {
    TakeOn(year{2024} / 1 / 10, "Food2");  // 20 a month
    TakeOn(year{2024} / 1 / 20, "Food3");

    const BigNumber owed =
        m_Calculator.GetPaymentValue("Food3", m_Times->GetActivationTime("Food3"), year{2024} / 1 / 31);
    // Food2 ran from 10 to 20 January, which counts as 10 days, so 20 * 10 / 31 or about 6.45 is
    // owed.
    EXPECT_DOUBLE_EQ(owed.ToDouble(), 20.0 * 10 / 31);
    // Settling uses up the category's entries, so asking again would not charge them twice.
    EXPECT_TRUE(m_PrevPayments->GetItemInfo("Food").empty());
}

TEST_F(ActivationTimeTest, NothingIsOwedUnlessThePaymentStartedInTheSettledMonth) {
    TakeOn(year{2024} / 3 / 1, "Food2");
    DropOn(year{2024} / 3 / 15, "Food2");
    // The date goes back to February so that the start lies outside March, the month settled
    // below.
    TakeOn(year{2024} / 2 / 1, "Food1");  // started in another month than the one settled
    EXPECT_EQ(m_Calculator.GetPaymentValue("Food1", m_Times->GetActivationTime("Food1"), year{2024} / 3 / 31),
              BigNumber::Zero);
    // The calculator returned before it reached the entries, so the one for Food2, ended on 15
    // March, is neither charged nor removed.
    EXPECT_EQ(m_PrevPayments->GetItemInfo("Food").size(), 1u) << "the entry lingers";
}

TEST_F(ActivationTimeTest, EntriesOfAnotherMonthAreSkippedButDiscarded) {
    TakeOn(year{2024} / 4 / 1, "Food2");
    DropOn(year{2024} / 4 / 20, "Food2");
    TakeOn(year{2024} / 5 / 3, "Food1");
    EXPECT_EQ(m_Calculator.GetPaymentValue("Food1", year{2024} / 5 / 3, year{2024} / 5 / 31),
              BigNumber::Zero);
    // Food2 ended in April and adds nothing to May, yet the settlement removes the whole list of
    // the category, whatever month its entries belong to.
    EXPECT_TRUE(m_PrevPayments->GetItemInfo("Food").empty());
}

TEST_F(ActivationTimeTest, AnItemTakenInAnEarlierMonthIsChargedFromTheFirstDay) {
    TakeOn(year{2024} / 1 / 25, "Food2");
    TakeOn(year{2024} / 2 / 10, "Food3");
    const BigNumber owed = m_Calculator.GetPaymentValue("Food3", year{2024} / 2 / 10, year{2024} / 2 / 29);
    // Food2 began in January, so February is charged from day 1 up to the day number of the end:
    // 10 of the 29 days in 2024, or about 6.90.
    EXPECT_DOUBLE_EQ(owed.ToDouble(), 20.0 * 10 / 29);
}

TEST_F(ActivationTimeTest, SaveWritesEachCategoryListOnceSoLoadsDoNotMultiplyIt) {
    TakeOn(year{2024} / 5 / 1, "Transport1");
    // Both transports stay held, so the inventory walk meets the category twice, while only
    // Transport1 has an ended payment.
    TakeOn(year{2024} / 5 / 12, "Transport2");
    ASSERT_EQ(m_PrevPayments->GetItemInfo("Transport").size(), 1u);

    // A list written once per held item would double with each round here: 2 entries, then 4, then
    // 8.
    for (int round = 0; round < 3; ++round) {
        const SaveSystem::Json saved = SaveRecord();
        const auto& record = saved.at("CoreItemsActivationTime");
        ASSERT_EQ(record.at("ActivationTimes").size(), 2u);
        ASSERT_EQ(record.at("DeactivationTimes").size(), 1u);
        EXPECT_EQ(record.at("DeactivationTimes")[0].at("DeactivationTime"),
                  (SaveSystem::Json{{"Day", 12}, {"Month", 5}, {"Year", 2024}}));

        // Without this clearing, the loaded entry would join the one already in the store and the
        // size check below would fail.
        m_Times->Clear();
        m_PrevPayments->Clear();
        m_Handler.Load(SaveSystem::JsonReadValueContainer(saved));
        ASSERT_EQ(m_PrevPayments->GetItemInfo("Transport").size(), 1u);
        EXPECT_EQ(m_Times->GetActivationTime("Transport2"), year{2024} / 5 / 12);
    }
}

TEST_F(ActivationTimeTest, LoadReadsUnknownDatesAndMissingArrays) {
    // Food1 has day 0, which means unknown, while Food2 has 31 February, which passes the test for
    // positive numbers but is no calendar date.
    const SaveSystem::Json saved = SaveSystem::Json::parse(R"({"CoreItemsActivationTime": {
        "ActivationTimes": [{"ItemName": "Food1", "ActivationTime": {"Day": 0, "Month": 3, "Year": 2024}},
                            {"ItemName": "Food2", "ActivationTime": {"Day": 31, "Month": 2, "Year": 2024}}],
        "DeactivationTimes": [{"ActivationTime": {"Day": 2, "Month": 3, "Year": 2024},
                               "DeactivationTime": {"Day": 1, "Month": -1, "Year": 2024},
                               "Category": "Food", "MonthlyCost": 7.5}]}})");
    m_Handler.Load(SaveSystem::JsonReadValueContainer(saved));
    EXPECT_EQ(m_Times->GetActivationTime("Food1"), MinGameDate);
    EXPECT_EQ(m_Times->GetActivationTime("Food2"), MinGameDate);
    ASSERT_EQ(m_PrevPayments->GetItemInfo("Food").size(), 1u);
    // The saved start of 2 March is valid in itself but is dropped because the end has month -1;
    // the category and cost are still kept.
    EXPECT_EQ(m_PrevPayments->GetItemInfo("Food")[0].ActivationTime, MinGameDate);
    EXPECT_EQ(m_PrevPayments->GetItemInfo("Food")[0].MonthlyCost, BigNumber(7.5));

    const SaveSystem::Json partial = SaveSystem::Json::parse(R"({"CoreItemsActivationTime": {}})");
    // No expectation follows these two loads: they only have to finish without an exception.
    m_Handler.Load(SaveSystem::JsonReadValueContainer(partial));
    m_Handler.Load(SaveSystem::ReadValueContainerStub());
}

TEST_F(ActivationTimeTest, ANewLifeClearsBothRecords) {
    TakeOn(year{2024} / 1 / 1, "Food1");
    // Replacing Food1 books an ended payment, so both stores hold something before the restart.
    TakeOn(year{2024} / 1 / 2, "Food2");
    m_Handler.Restart({});
    EXPECT_EQ(m_Times->GetActivationTime("Food2"), MinGameDate);
    EXPECT_TRUE(m_PrevPayments->GetItemInfo("Food").empty());
}

}  // namespace
}  // namespace GameCore
