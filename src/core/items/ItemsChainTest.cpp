/*
 * Runs the core items chain on a small catalogue with fake balance, experience, dependencies and
 * date, and checks what is held, paid and recorded afterwards. The fixture fills m_Root with the
 * core processors and then adds a recording hook. Tests mostly act by name through m_Names, which
 * makes the item with the factory and passes it to m_Root. They then read the shared inventory,
 * balance and date records, the same objects the chain was given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items/CoreItemsChainParts.h"
#include "core/items/Dependency.h"
#include "core/items/GameDate.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/DeactivatedItemInfo.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "core/items/processors/ItemsNameProcessor.h"
#include "core/items/processors/NotLowerItemsProcessor.h"
#include "core/items/processors/PremiumItemsNameProcessor.h"
#include "core/items/processors/PremiumItemsProcessor.h"
#include "core/items/testing/FakeCoreParts.h"

namespace GameCore {
namespace {

using namespace std::chrono;
using Testing::FakeBalance;

// Records the items a hook sees, to show the order of a walk.
class RecordingProcessor final : public IItemsProcessor {
public:
    // The sign tells the call: "+" for Activate, "-" for Deactivate, "=" for Restore.
    void Activate(const ItemPtr& item) override { Calls.push_back("+" + item->Name()); }
    void Deactivate(const ItemPtr& item) override { Calls.push_back("-" + item->Name()); }
    void Restore(const ItemPtr& item) override { Calls.push_back("=" + item->Name()); }
    std::vector<std::string> Calls;
};

class ItemsChainTest : public testing::Test {
protected:
    ItemsChainTest() {
        AddCoreItemsProcessors(m_Root, CoreItemsChainParts{m_Inventory, m_Balance, m_Experience, m_Dependency,
                                                           m_Times, m_PrevPayments, nullptr});
        // Added without a category, so the hook goes to the default list and sees items of every
        // category, after the steps of the item's own category.
        m_Root->AddProcessor(m_Hook);
    }

    void Activate(const std::string& name) { m_Names.Activate(name); }
    void Deactivate(const std::string& name) { m_Names.Deactivate(name); }
    // Goes straight to the chain, past m_Names and its check for unknown names, so the name has to
    // be one the catalogue knows.
    void Restore(const std::string& name) { m_Root->Restore(m_Factory->Create(name)); }
    std::vector<std::string> Held() const { return m_Inventory->GetAllItemsNames(); }

    // Members are initialised in the order of declaration: the catalogue has to precede the
    // factory, m_Date the two records that take it, and m_Factory and m_Root the name processor.
    Testing::SmallCatalogue m_Catalogue;
    std::shared_ptr<ItemsFactory> m_Factory =
        ItemsFactory::CreateDefault(m_Catalogue.Inventory, m_Catalogue.Jobs, m_Catalogue.Education);
    std::shared_ptr<Inventory> m_Inventory = std::make_shared<Inventory>();
    std::shared_ptr<FakeBalance> m_Balance = std::make_shared<FakeBalance>(1000);
    std::shared_ptr<Testing::FakeExperience> m_Experience = std::make_shared<Testing::FakeExperience>();
    std::shared_ptr<Testing::FakeDependencySet> m_Dependency = std::make_shared<Testing::FakeDependencySet>();
    std::shared_ptr<Testing::FakeDate> m_Date = std::make_shared<Testing::FakeDate>();
    std::shared_ptr<ActivationTime> m_Times = std::make_shared<ActivationTime>(m_Date);
    std::shared_ptr<PrevPaymentInfo> m_PrevPayments = std::make_shared<PrevPaymentInfo>(m_Date);
    std::shared_ptr<SelectiveItemsProcessor> m_Root = std::make_shared<SelectiveItemsProcessor>();
    std::shared_ptr<RecordingProcessor> m_Hook = std::make_shared<RecordingProcessor>();
    ItemsNameProcessor m_Names{m_Factory, m_Root};
};

TEST_F(ItemsChainTest, ANewFoodEndsTheHeldOneThroughTheWholeChainThenIsPaid) {
    Activate("Food1");
    // The fake calendar starts on 1 January 2024. Moving it makes the end of Food1 and the start
    // of Food2 tell apart from the first purchase.
    m_Date->Today = year{2024} / 1 / 20;
    Activate("Food2");

    EXPECT_EQ(Held(), (std::vector<std::string>{"Food2"}));
    // The hook sees Food1 end before Food2 begins, so the replaced item passes through the whole
    // chain and is not merely erased from the inventory.
    EXPECT_EQ(m_Hook->Calls, (std::vector<std::string>{"+Food1", "-Food1", "+Food2"}));
    EXPECT_EQ(m_Balance->Value(), ProjectUtils::BigNumber(950));
    ASSERT_EQ(m_PrevPayments->GetItemInfo("Food").size(), 1u);
    EXPECT_EQ(m_PrevPayments->GetItemInfo("Food")[0].DeactivationTime, year{2024} / 1 / 20);
    EXPECT_EQ(m_Times->GetActivationTime("Food2"), year{2024} / 1 / 20);
    // MinGameDate is the answer for an item with no recorded date; dropping Food1 removed its
    // entry.
    EXPECT_EQ(m_Times->GetActivationTime("Food1"), MinGameDate);
}

TEST_F(ItemsChainTest, TransportsAreNotUniqueAndTheSupersededOneStopsPaying) {
    Activate("Transport1");
    m_Date->Today = year{2024} / 5 / 12;
    Activate("Transport2");
    EXPECT_EQ(Held(), (std::vector<std::string>{"Transport1", "Transport2"}));
    // Transport1 is still held, yet it gets a closed payment record, from 1 January to 12 May at 5
    // a month, because Transport2 took over the paying.
    ASSERT_EQ(m_PrevPayments->GetItemInfo("Transport").size(), 1u);
    const DeactivatedItemInfo& info = m_PrevPayments->GetItemInfo("Transport")[0];
    EXPECT_EQ(info.ActivationTime, year{2024} / 1 / 1);
    EXPECT_EQ(info.DeactivationTime, year{2024} / 5 / 12);
    EXPECT_EQ(info.MonthlyCost, ProjectUtils::BigNumber(5));

    // Taking a held transport again pays again and moves its date.
    Activate("Transport1");
    EXPECT_EQ(Held().size(), 2u);
    EXPECT_EQ(m_Balance->Value(), ProjectUtils::BigNumber(1000 - 100 - 300 - 100));
}

struct JobCase {
    std::vector<std::string> Held;
    std::string Taken;
    std::vector<std::string> Expected;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ItemsChainJobTest : public ItemsChainTest, public testing::WithParamInterface<JobCase> {};

TEST_P(ItemsChainJobTest, ANewJobEndsEveryOtherJobButOneOfTheSameLevelInAnotherSection) {
    // The starting items are taken through the chain too, so they have to be able to stand
    // together under the same rule.
    for (const std::string& name : GetParam().Held) {
        Activate(name);
    }
    Activate(GetParam().Taken);
    EXPECT_EQ(Held(), GetParam().Expected);
}

// Sections alone do not save a job: AdditionalJob3.1 ends when Job1.1 is taken, since levels 3 and
// 1 differ. In the case of the repeated job, Job1.1 is listed first although it was taken last, so
// Held() does not follow the order of taking.
INSTANTIATE_TEST_SUITE_P(
    Sections, ItemsChainJobTest,
    testing::Values(JobCase{{"Job3.1"}, "AdditionalJob3.1", {"Job3.1", "AdditionalJob3.1"}},
                    JobCase{{"Job3.1", "AdditionalJob3.1"}, "Job2.1", {"Job2.1"}},
                    JobCase{{"Job1.1", "AdditionalJob1.1"}, "Job3.1", {"Job3.1"}},
                    // The same job again ends itself first and is taken again.
                    JobCase{{"Job1.1", "AdditionalJob1.1"}, "Job1.1", {"Job1.1", "AdditionalJob1.1"}},
                    JobCase{{"AdditionalJob3.1"}, "Job1.1", {"Job1.1"}}));

TEST_F(ItemsChainTest, AJobRecordsItsCategoryDependenciesOnlyWhileHeld) {
    Activate("Job2.1");
    // Checked before the subscript below, which would itself insert an empty entry for a missing
    // job.
    ASSERT_EQ(m_Dependency->Items.count("Job2.1"), 1u);
    // "Education" is a category; the experience entry names a job, which is not.
    EXPECT_EQ(m_Dependency->Items["Job2.1"], (std::vector<Dependency>{{"Education", 1}}));
    EXPECT_EQ(m_Balance->Value(), ProjectUtils::BigNumber(1000)) << "a job's fee is not charged by the chain";
    Deactivate("Job2.1");
    EXPECT_TRUE(m_Dependency->Items.empty());
}

TEST_F(ItemsChainTest, RestorePaysNothingAndRecordsNoDates) {
    Restore("Food3");
    Restore("Transport2");
    Restore("Job2.1");
    EXPECT_EQ(Held(), (std::vector<std::string>{"Food3", "Transport2", "Job2.1"}));
    EXPECT_EQ(m_Balance->Value(), ProjectUtils::BigNumber(1000));
    EXPECT_EQ(m_Times->GetActivationTime("Food3"), MinGameDate);
    EXPECT_TRUE(m_PrevPayments->GetItemInfo("Transport").empty());
    // Dependencies are the exception: Restore does record them, as Activate would.
    EXPECT_EQ(m_Dependency->Items.count("Job2.1"), 1u);
    // Restoring over a held item of the same category keeps both: uniqueness is not checked.
    Restore("Food1");
    EXPECT_EQ(Held().size(), 4u);
}

TEST_F(ItemsChainTest, TooFewCoinsStillTakeTheItem) {
    m_Balance = std::make_shared<FakeBalance>(10);
    // The processors of the old root keep the balance they were built with, so a new balance needs
    // a new chain. The inventory is the same one.
    m_Root = std::make_shared<SelectiveItemsProcessor>();
    AddCoreItemsProcessors(m_Root, CoreItemsChainParts{m_Inventory, m_Balance, m_Experience, m_Dependency,
                                                       m_Times, m_PrevPayments, nullptr});
    // Called on the new root directly, because m_Names still holds the old one.
    m_Root->Activate(m_Factory->Create("Food3"));
    EXPECT_EQ(Held(), (std::vector<std::string>{"Food3"}));
    // The price is not taken in part: all 10 coins remain.
    EXPECT_EQ(m_Balance->Value(), ProjectUtils::BigNumber(10));
}

TEST_F(ItemsChainTest, ACourseIsHeldAtLevelZeroUntilItsMonthsAreDone) {
    Activate("Education1");
    EXPECT_TRUE(m_Inventory->HasCategory("Education"));
    EXPECT_EQ(m_Inventory->GetLevelInCategory("Education"), 0u);
    EXPECT_EQ(m_Inventory->FindHighestItemInCategory("Education"), nullptr);

    // Six periods are enough to finish this course. Taking it again then raises its level to 1
    // without adding a second entry.
    m_Experience->Periods["Education1"] = 6;
    Activate("Education1");
    EXPECT_EQ(m_Inventory->GetLevelInCategory("Education"), 1u);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Education1"}));
}

TEST_F(ItemsChainTest, UnknownNamesDoNothing) {
    Activate("Food99");
    Deactivate("Job9.9");
    EXPECT_FALSE(m_Inventory->HasItems());
    // The factory makes no item for these names, so nothing even enters the chain.
    EXPECT_TRUE(m_Hook->Calls.empty());
}

TEST_F(ItemsChainTest, AGrantIsFreeFinishesACourseAndNeverTakesTheCharacterDown) {
    // A grant passes the level check first, then the premium step, then the ordinary chain. With
    // the check outermost, a refused grant adds neither coins nor months.
    auto premium = std::make_shared<PremiumItemsProcessor>(m_Balance, m_Experience, m_Root);
    PremiumItemsNameProcessor grants(m_Factory,
                                     std::make_shared<NotLowerItemsProcessor>(m_Inventory, premium));

    grants.Activate("PremiumFood1");
    EXPECT_EQ(Held(), (std::vector<std::string>{"PremiumFood1"}));
    // The price is added before the chain charges it, so the balance ends where it began.
    EXPECT_EQ(m_Balance->Value(), ProjectUtils::BigNumber(1000));

    Activate("Food3");
    grants.Activate("Food2");  // below the level held
    EXPECT_EQ(Held(), (std::vector<std::string>{"Food3"}));

    grants.Activate("Education2");
    // No months were done before, so the grant reports the full 12, and the chain then finds the
    // course finished.
    EXPECT_EQ(m_Experience->Periods["Education2"], 12u);
    EXPECT_EQ(m_Inventory->GetLevelInCategory("Education"), 2u);
}

TEST_F(ItemsChainTest, AnExceptionInAHookReachesTheCallerAfterTheCoreSteps) {
    class Throwing final : public IItemsProcessor {
    public:
        void Activate(const ItemPtr&) override { throw std::runtime_error("hook"); }
        void Deactivate(const ItemPtr&) override {}
        void Restore(const ItemPtr&) override {}
    };
    // Joins the "Food" list behind the core steps added by the fixture. Nothing is rolled back
    // when it throws, so Food1 stays held.
    m_Root->AddProcessor("Food", std::make_shared<Throwing>());
    EXPECT_THROW(Activate("Food1"), std::runtime_error);
    EXPECT_TRUE(m_Inventory->HasItem("Food1"));
    EXPECT_TRUE(m_Hook->Calls.empty()) << "the default list runs after the category's list";
}

}  // namespace
}  // namespace GameCore
