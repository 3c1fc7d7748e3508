/*
 * Checks the requirements library against a small but real model of inventory, jobs, education,
 * welfare, money and cooldown, with fakes for the cars, the experience and the clock. The fixture
 * wires convertors and payment factories to that model, and the tests change the model through the
 * same shared objects. Many tests build a requirement once and ask it again after a change, which
 * shows that it reads the model live and keeps no snapshot. Two tests work without the fixture,
 * since the payment sum and the convertor lookup need little or no model.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/RequirementsSet.h"
#include "core/catalogue/settings/Library.h"
#include "core/catalogue/settings/Requirement.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/items/CompletedEducationItem.h"
#include "core/items/EducationItem.h"
#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "core/items/InventoryItem.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsSections.h"
#include "core/items/JobItem.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/money/Balance.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/NextJobDetector.h"
#include "core/queries/PremiumItemsInfo.h"
#include "core/quit/Refound.h"
#include "core/requirements/ICarsCollection.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/Library.h"
#include "core/requirements/convertors/AgeRequirementConvertor.h"
#include "core/requirements/convertors/AggregateRequirementConvertor.h"
#include "core/requirements/convertors/GameCollectionRequirementConvertor.h"
#include "core/requirements/convertors/InventoryRequirementConvertor.h"
#include "core/requirements/convertors/ItemRequirementConvertor.h"
#include "core/requirements/convertors/WelfareRequirementConvertor.h"
#include "core/requirements/factories/AggregatePaymentRequirementFactory.h"
#include "core/requirements/factories/CooldownRequirementFactory.h"
#include "core/requirements/factories/PaymentRequirementFactory.h"
#include "core/requirements/factories/RefoundPaymentRequirementFactory.h"
#include "core/requirements/kinds/AgeRequirement.h"
#include "core/requirements/kinds/AggregateRequirement.h"
#include "core/requirements/kinds/BalanceRequirement.h"
#include "core/requirements/kinds/CooldownRequirement.h"
#include "core/requirements/kinds/ExperienceRequirement.h"
#include "core/requirements/kinds/GameCollectionRequirement.h"
#include "core/requirements/kinds/InventoryRequirement.h"
#include "core/requirements/kinds/ItemRequirement.h"
#include "core/requirements/kinds/NotActiveRequirement.h"
#include "core/requirements/kinds/NotLockedRequirement.h"
#include "core/requirements/kinds/RefoundPaymentRequirement.h"
#include "core/requirements/libraries/EducationItemsLibrary.h"
#include "core/requirements/libraries/InventoryItemsLibrary.h"
#include "core/requirements/libraries/Item.h"
#include "core/requirements/libraries/ItemsLibrary.h"
#include "core/requirements/libraries/JobItemsLibrary.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ItemsRequirements {
namespace {

using ItemsDefinition::ItemsCategory;
using ProjectUtils::BigNumber;

// A collection whose contents a test sets directly through the public set of 0-based indexes.
class FakeCarsCollection final : public GameCollection::ICarsCollection {
public:
    // With 5 cars the valid indexes are 0 to 4, so the entry values used with this fake, up to 3,
    // pass the range assertion in the convertor.
    unsigned TotalItemsCount() const override { return 5; }
    bool IsCollected(unsigned index) const override { return Collected.count(index) != 0; }
    std::set<unsigned> Collected;
};

// Builds a catalogue record, not a held item; Make turns such a record into something that can be
// held. The cost is the one-time price.
CoreItems::InventoryItemPtr Inventory(std::string name, std::string category, std::uint32_t level,
                                      double cost, double perMonth,
                                      CoreItems::RequirementsSet requirements = {}) {
    return std::make_shared<CoreItems::InventoryItem>(
        CoreItems::InventoryItem{std::move(name), std::move(category), "Main", level, BigNumber(cost),
                                 BigNumber(perMonth), requirements});
}

// Of the two amounts in the record only the fee shows up as a payment: Job2.1 asks 250, not the
// fixed 500.
CoreItems::JobItemPtr Job(std::string name, std::uint32_t level, double fee,
                          CoreItems::RequirementsSet requirements) {
    return std::make_shared<CoreItems::JobItem>(CoreItems::JobItem{
        std::move(name), level, "Main", BigNumber(fee), BigNumber(500), {}, requirements, 0});
}

// The model the requirements read, the library as the installer composes it, and helpers that
// change the model the way the game does.
class RequirementsTest : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the whole model already exists
    // when the convertors and factories take their pointers to it.
    RequirementsTest() {
        // Serves as the fallback, so any dependency not registered below is read as an item name.
        const auto itemConvertor = std::make_shared<ItemRequirementConvertor>(Main(), experience);
        auto convertor = std::make_shared<AggregateRequirementConvertor>(itemConvertor);
        const auto inventoryConvertor = std::make_shared<InventoryRequirementConvertor>(Main());
        for (const std::string& category : ItemsCategory::GetInventoryCategories()) {
            convertor->SetConvertor(category, inventoryConvertor);
        }
        // Education levels are checked just like inventory categories, so {"Education", 2} asks
        // for a held level and not for an item of that name.
        convertor->SetConvertor("Education", inventoryConvertor);
        convertor->SetConvertor("Age", std::make_shared<AgeRequirementConvertor>(life));
        convertor->SetConvertor("Happiness",
                                std::make_shared<WelfareRequirementConvertor>(welfare.Happiness()));
        convertor->SetConvertor("Collection", std::make_shared<GameCollectionRequirementConvertor>(cars));

        // With 0 periods the total is the price alone or, without a price, one month.
        auto payments = std::make_shared<AggregatePaymentRequirementFactory>(
            std::make_shared<PaymentRequirementFactory>(balance, 0));
        // Only this category counts a refund, so its payment is a different kind of requirement
        // from that of the others.
        payments->SetFactory("Transport",
                             std::make_shared<RefoundPaymentRequirementFactory>(balance, 0, refound));
        const auto jobs = std::make_shared<PaymentRequirementFactory>(balance, 0);
        payments->SetFactory("Job", jobs);
        payments->SetFactory("AdditionalJob", jobs);

        auto items = std::make_shared<ItemsLibrary>();
        items->AddLibrary(std::make_shared<InventoryItemsLibrary>(inventoryLibrary));
        items->AddLibrary(std::make_shared<EducationItemsLibrary>(educationLibrary, "Education"));
        // The name given here becomes the category of the items, and the payment factory is chosen
        // by it.
        items->AddLibrary(std::make_shared<JobItemsLibrary>(jobLibrary, "Job"));

        // The cooldown info gets the inventory categories only, which is why jobs and courses end
        // up without a cooldown requirement.
        library =
            std::make_shared<Library>(items, state, convertor, payments,
                                      std::make_shared<CooldownRequirementFactory>(
                                          std::make_shared<ItemsCooldown::CooldownInfo>(
                                              ItemsCategory::GetInventoryCategories(), inventoryLibrary),
                                          cooldown));
        // Starts at age 17, below the 21 that Food3 asks, so a test has to raise the age before
        // Food3 can be taken.
        life->Set(17, 996);
    }

    // Shares ownership of the group while pointing at its Main half, so the half cannot outlive
    // the group that contains it. Requirements built on it see what is in Main and nothing from
    // Temporal.
    std::shared_ptr<const GameCore::Inventory> Main() const { return {group, &group->Main}; }

    // Held, and sorted into the halves as the screen refresh does.
    void Hold(const GameCore::InventoryItemPtr& item, bool inProgress = false) {
        // The full list is filled as well as the group because the refund and the next job
        // detector read this one, while the level checks read Main.
        held->AddItem(item);
        (inProgress ? group->Temporal : group->Main).AddItem(item);
    }
    GameCore::InventoryItemPtr Make(const std::string& name) const {
        // Uses the multiplier as set at this point, so a test that needs a refund sets it before
        // making the item.
        return std::make_shared<GameCore::InventoryItem>(inventoryLibrary->GetItem(name), refoundMultiplier);
    }

    bool Met(const std::string& name) const { return library->GetAggregateRequirement(name)->IsFullFilled(); }

    // Each record serves a case: Food1 has only a monthly payment, Food2 has both, Food3 has
    // neither but asks for age and happiness. The two transports give a refund something to count
    // against, and Clothes1 mixes months in a job, holding a job and a car.
    std::shared_ptr<CoreItems::InventoryLibrary> inventoryLibrary =
        std::make_shared<CoreItems::InventoryLibrary>(std::vector<CoreItems::InventoryItemPtr>{
            Inventory("Food1", "Food", 1, 0, 40), Inventory("Food2", "Food", 2, 1000, 40),
            Inventory("Food3", "Food", 3, 0, 0, {{"Age", 21}, {"Happiness", 50}}),
            Inventory("Transport1", "Transport", 1, 400, 10),
            Inventory("Transport2", "Transport", 2, 1000, 20),
            Inventory("Clothes1", "Clothes", 1, 0, 0, {{"Job1.2", 6}, {"Job1.1", 0}, {"Collection", 3}})});
    std::shared_ptr<CoreItems::EducationLibrary> educationLibrary =
        std::make_shared<CoreItems::EducationLibrary>(
            std::vector<CoreItems::EducationItemPtr>{std::make_shared<CoreItems::EducationItem>(
                CoreItems::EducationItem{"Education1", "Main", 1, BigNumber(300), 6, {}})});
    // Job1.1 asks nothing at all. Job2.1 carries an entry with value 0 to show that it is dropped
    // from the list.
    std::shared_ptr<CoreItems::JobLibrary> jobLibrary = std::make_shared<CoreItems::JobLibrary>(
        std::vector<CoreItems::JobItemPtr>{
            Job("Job1.1", 1, 0, {}), Job("Job1.2", 1, 0, {{"Job1.1", 3}}),
            Job("Job2.1", 2, 250, {{"Education", 2}, {"Food", 2}, {"Collection", 0}})},
        [](std::uint32_t level) { return ItemsDefinition::ItemsSections::Job(level); });

    // With 0 a held item gives nothing back; only the transport test changes it.
    double refoundMultiplier = 0.0;
    // From here on the order of the members matters: the refund, the state resolver and the
    // cooldown are built from members declared above them, so moving one of those below its user
    // would hand over an empty pointer.
    std::shared_ptr<GameCore::Inventory> held = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<GameCore::InventoryGroup> group = std::make_shared<GameCore::InventoryGroup>();
    std::shared_ptr<GameCore::LifeTime> life = std::make_shared<GameCore::LifeTime>();
    // The happiness object is handed to its convertor as a pointer, so a later Set through this
    // group is seen by requirements already built.
    GameCore::WelfareGroup welfare;
    std::shared_ptr<GameCore::Testing::FakeExperience> experience =
        std::make_shared<GameCore::Testing::FakeExperience>();
    std::shared_ptr<GameCore::Balance> balance = std::make_shared<GameCore::Balance>();
    std::shared_ptr<GameCore::Refound> refound = std::make_shared<GameCore::Refound>(held);
    std::shared_ptr<FakeCarsCollection> cars = std::make_shared<FakeCarsCollection>();
    // Locked and held answers come from here. It gets the whole group and not just Main, so an
    // item in progress can count as taken.
    std::shared_ptr<GameCore::ItemsStateResolver> state = std::make_shared<GameCore::ItemsStateResolver>(
        GameItemsSettings::CreateLibrary(*inventoryLibrary, *educationLibrary, *jobLibrary), group,
        std::make_shared<GameCore::PremiumItemsInfo>(nullptr),
        std::make_shared<GameCore::NextJobDetector>(jobLibrary, held), jobLibrary);
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    // No test moves the clock itself; the cooldown test ends its cooldown with Reset.
    std::shared_ptr<ItemsCooldown::Cooldown> cooldown = std::make_shared<ItemsCooldown::Cooldown>(clock);
    std::shared_ptr<Library> library;
};

// Gives null when the requirement is of another kind, so a comparison with nullptr is also a check
// of the kind.
template <class T>
const T* As(const RequirementPtr& requirement) {
    return dynamic_cast<const T*>(requirement.get());
}

// The fee of 0 gives a total of 0 and so no payment, and a job has no cooldown, which leaves just
// the two state checks.
TEST_F(RequirementsTest, AJobWithoutEntriesOrFeeAsksOnlyNotLockedAndNotHeld) {
    const std::vector<RequirementPtr> requirements = library->GetRequirements("Job1.1");
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(requirements.size(), 2u);
    EXPECT_EQ(As<NotLockedRequirement>(requirements[0])->Item(), "Job1.1");
    EXPECT_EQ(As<NotActiveRequirement>(requirements[1])->Item(), "Job1.1");
    EXPECT_TRUE(Met("Job1.1"));
}

TEST_F(RequirementsTest, RequirementsComeInCatalogueOrderThenMoneyLockHeldCooldown) {
    const std::vector<RequirementPtr> job = library->GetRequirements("Job2.1");
    // "Collection" 0 asks nothing.
    ASSERT_EQ(job.size(), 5u);
    // Entries keep the order of the record: Education stands before Food, as written for Job2.1.
    EXPECT_EQ(As<InventoryRequirement>(job[0])->Category(), "Education");
    EXPECT_EQ(As<InventoryRequirement>(job[0])->Level(), 2u);
    EXPECT_EQ(As<InventoryRequirement>(job[1])->Category(), "Food");
    // The payment follows the last entry that asks something, so the dropped "Collection" leaves
    // no gap.
    EXPECT_EQ(As<BalanceRequirement>(job[2])->Balance(), BigNumber(250));
    EXPECT_NE(As<NotLockedRequirement>(job[3]), nullptr);
    EXPECT_NE(As<NotActiveRequirement>(job[4]), nullptr);

    const std::vector<RequirementPtr> clothes = library->GetRequirements("Clothes1");
    // Three entries, no payment since both amounts are 0, two state checks and the cooldown make
    // 6.
    ASSERT_EQ(clothes.size(), 6u);
    EXPECT_EQ(As<ExperienceRequirement>(clothes[0])->Item(), "Job1.2");
    // The value 6 makes this a check of periods, while value 0 in the next entry makes it a check
    // of holding the item.
    EXPECT_EQ(As<ExperienceRequirement>(clothes[0])->PeriodsCount(), 6u);
    EXPECT_EQ(As<ItemRequirement>(clothes[1])->Item(), "Job1.1");
    // Value 3 in the record has become the 0-based index 2.
    EXPECT_EQ(As<GameCollectionRequirement>(clothes[2])->Index(), 2u);
    EXPECT_NE(As<NotLockedRequirement>(clothes[3]), nullptr);
    EXPECT_NE(As<NotActiveRequirement>(clothes[4]), nullptr);
    EXPECT_NE(As<CooldownRequirement>(clothes[5]), nullptr);
}

TEST_F(RequirementsTest, PaymentAskedByKindOfItem) {
    struct Case {
        const char* Item;
        double Expected;
    };
    // A course its first month, an item its price or else its first month, a job its fee.
    const Case cases[] = {{"Education1", 300}, {"Food1", 40}, {"Food2", 1000}, {"Job2.1", 250}};
    // The trace puts the item name into a failure message, as all cases fail on the same lines
    // otherwise.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        const RequirementPtr payment = library->GetBalanceRequirement(c.Item);
        ASSERT_NE(payment, nullptr);
        const auto* balanceRequirement = As<BalanceRequirement>(payment);
        ASSERT_NE(balanceRequirement, nullptr);
        // Food1 gives 0 * 40 + 40 = 40, and Food2 gives 0 * 40 + 1000 = 1000.
        EXPECT_EQ(balanceRequirement->Balance(), BigNumber(c.Expected));
    }
    // Three ways to a null payment: no price and no monthly payment, a job without a fee, and a
    // name the library does not know.
    EXPECT_EQ(library->GetBalanceRequirement("Food3"), nullptr);
    EXPECT_EQ(library->GetBalanceRequirement("Job1.1"), nullptr);
    EXPECT_EQ(library->GetBalanceRequirement("Nothing"), nullptr);
    // A course has no cooldown.
    EXPECT_EQ(library->GetRequirements("Education1").size(), 3u);
}

// Calls the static sum directly, because the fixture uses 0 periods and would never reach the part
// that multiplies months.
TEST(PaymentTotalTest, PeriodsAddMonthsBeforeThePriceOrOneMoreMonth) {
    struct Case {
        double OneTime;
        double PerMonth;
        std::uint32_t Periods;
        double Expected;
    };
    // The third case is 3 * 40 plus one more month, 160; the fourth is 3 * 40 plus the price,
    // 1120. The last shows that periods alone cost nothing.
    const Case cases[] = {
        {1000, 40, 0, 1000}, {0, 40, 0, 40}, {0, 40, 3, 160}, {1000, 40, 3, 1120}, {0, 0, 5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PaymentRequirementFactory::GetTotalPayment(BigNumber(c.OneTime), BigNumber(c.PerMonth),
                                                             c.Periods),
                  BigNumber(c.Expected));
    }
}

// Having exactly the price is enough: 999 fails and 1000 passes, asked of one requirement object
// that was built before the balance was set.
TEST_F(RequirementsTest, BalanceEdgesAndMoneyLines) {
    const RequirementPtr payment = library->GetBalanceRequirement("Food2");
    balance->Set(BigNumber(999));
    EXPECT_FALSE(payment->IsFullFilled());
    balance->Set(BigNumber(1000));
    EXPECT_TRUE(payment->IsFullFilled());

    EXPECT_EQ(As<BalanceRequirement>(library->GetRequirement(BigNumber(70)))->Balance(), BigNumber(70));
    EXPECT_EQ(library->GetRequirement(BigNumber(0)), nullptr);
    // A negative amount stays negative in the total, so it falls under the same "not above 0" rule
    // as 0.
    EXPECT_EQ(library->GetRequirement(BigNumber(-5)), nullptr);
}

// The refund is added to the player's money for the comparison. With 250 back, 750 just reaches
// the price of 1000 and 749 does not.
TEST_F(RequirementsTest, TransportCountsTheRefundOfTheHeldTransport) {
    struct Case {
        double Multiplier;
        double Balance;
        bool Met;
    };
    // Transport1 costs 400: nothing back as bound, 250 back with a multiplier of 0.625.
    const Case cases[] = {{0.0, 1000, true}, {0.0, 999, false}, {0.625, 750, true}, {0.625, 749, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Multiplier);
        SCOPED_TRACE(c.Balance);
        // Set before Make below, since the item takes its multiplier from this field.
        refoundMultiplier = c.Multiplier;
        // Both places are emptied so that the transport of the previous case, made with another
        // multiplier, cannot count in this one.
        held->Clear();
        group->Main.Clear();
        Hold(Make("Transport1"));
        balance->Set(BigNumber(c.Balance));
        const RequirementPtr payment = library->GetBalanceRequirement("Transport2");
        const auto* refoundRequirement = As<RefoundPaymentRequirement>(payment);
        ASSERT_NE(refoundRequirement, nullptr);
        // The payment stays the full 1000 whatever the refund is; only the answer to IsFullFilled
        // takes the refund into account.
        EXPECT_EQ(refoundRequirement->Payment(), BigNumber(1000));
        EXPECT_EQ(payment->IsFullFilled(), c.Met);
    }
}

// Each case sets the model just short of the condition, builds the requirement, then takes the
// last step. The requirement is built once and asked twice, so a snapshot taken at construction
// would fail the second check.
TEST_F(RequirementsTest, ConvertedEntriesFollowTheModel) {
    struct Case {
        GameItemsSettings::Requirement Entry;
        std::function<void()> Before;
        bool MetBefore;
        std::function<void()> Change;
    };
    // The steps are stored as functions and run inside the loop, so a case touches the model only
    // when its turn comes. The happiness case goes from 49.9 to 50, which shows that the value is
    // not rounded and that the limit itself counts.
    const Case cases[] = {
        {{"Age", 21}, [&] { life->Set(20, 100); }, false, [&] { life->NextYear(); }},
        {{"Happiness", 50},
         [&] { welfare.Happiness()->Set(49.9); },
         false,
         [&] { welfare.Happiness()->Set(50); }},
        {{"Food", 2}, [&] { Hold(Make("Food1")); }, false, [&] { Hold(Make("Food2")); }},
        {{"Job1.2", 6},
         [&] { experience->Periods["Job1.2"] = 5; },
         false,
         [&] { experience->ReportItem("Job1.2", 1); }},
        {{"Food1", 0}, [] {}, false, [&] { Hold(Make("Food1")); }},
        {{"Collection", 3},
         [&] {
             // The entry asks for index 2, so its neighbours on both sides are collected: an index
             // off by one in either direction would already be fulfilled.
             cars->Collected = {1, 3};
         },
         false,
         [&] { cars->Collected.insert(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Entry.Dependency);
        // Items held by an earlier case would otherwise meet a later one: the Food2 case leaves
        // Food1 held, and a later case expects Food1 not to be held yet.
        held->Clear();
        group->Main.Clear();
        c.Before();
        const RequirementPtr requirement = library->GetRequirement(c.Entry);
        ASSERT_NE(requirement, nullptr);
        EXPECT_EQ(requirement->IsFullFilled(), c.MetBefore);
        c.Change();
        EXPECT_EQ(requirement->IsFullFilled(), !c.MetBefore);
    }
    EXPECT_EQ(library->GetRequirement(GameItemsSettings::Requirement{"Collection", 0}), nullptr);
    // The catalogue's own entry type goes through the other overload and must reach the same two
    // kinds: value 6 asks for months, value 0 for the item itself.
    EXPECT_NE(As<ExperienceRequirement>(library->GetRequirement(CoreItems::Requirement{"Job1.2", 6})),
              nullptr);
    EXPECT_NE(As<ItemRequirement>(library->GetRequirement(CoreItems::Requirement{"Job1.2", 0})), nullptr);
}

// The first item held has level 3, above the 2 asked, and still does not count because it sits in
// Temporal. The level 1 course in Main is too low, and only level 2 in Main meets the entry.
TEST_F(RequirementsTest, ACourseInProgressDoesNotCountAsItsLevel) {
    const RequirementPtr education = library->GetRequirement(GameItemsSettings::Requirement{"Education", 2});
    // All three courses are built as the same completed type, so the half they are put in is the
    // only thing that sets the first one apart.
    const auto course = [](std::uint32_t level, std::string name) {
        return std::make_shared<GameCore::CompletedEducationItem>(
            std::make_shared<CoreItems::EducationItem>(
                CoreItems::EducationItem{std::move(name), "Main", level, BigNumber(0), 6, {}}),
            "Education");
    };
    Hold(course(3, "Education3"), true);
    EXPECT_FALSE(education->IsFullFilled());
    Hold(course(1, "Education1"));
    EXPECT_FALSE(education->IsFullFilled());
    Hold(course(2, "Education2"));
    EXPECT_TRUE(education->IsFullFilled());
}

// Goes through the ways the inventory can change: adding, removing by name, replacing, removing a
// category and clearing. The answer has to follow each one, so an inventory that kept a highest
// level would have to refresh it in all of them.
TEST_F(RequirementsTest, AnInventoryAnswerFollowsEveryChangeOfTheItems) {
    const RequirementPtr food = library->GetRequirement(GameItemsSettings::Requirement{"Food", 2});
    // Works on Main directly and not through Hold, because only Main matters to this requirement
    // and the full list needs no upkeep here.
    const auto main = [this] { return &group->Main; };
    EXPECT_FALSE(food->IsFullFilled());
    Hold(Make("Food2"));
    EXPECT_TRUE(food->IsFullFilled());
    main()->RemoveItem("Food2");
    EXPECT_FALSE(food->IsFullFilled());
    main()->AddItem(Make("Food2"));
    EXPECT_TRUE(food->IsFullFilled());
    // The same name held again at a lower level.
    main()->AddItem(
        std::make_shared<GameCore::InventoryItem>(Inventory("Food2", "Food", 1, 0, 0), refoundMultiplier));
    // The later item has taken the place of the one with the same name, so the level in Food is
    // now 1 and no longer 2.
    EXPECT_FALSE(food->IsFullFilled());
    // Brings the level back up to 2, so that the removal of the category is what changes the
    // answer.
    main()->AddItem(Make("Food2"));
    main()->RemoveItemsInCategory("Food");
    EXPECT_FALSE(food->IsFullFilled());
    main()->AddItem(Make("Food2"));
    main()->Clear();
    EXPECT_FALSE(food->IsFullFilled());
}

// A missing collection changes only the answer of the requirement: value 0 still gives null, and
// value 1 still gives a requirement, for index 0, that is not met.
TEST_F(RequirementsTest, WithoutACollectionACarIsNeverCollected) {
    const GameCollectionRequirementConvertor convertor(nullptr);
    EXPECT_EQ(convertor.Convert({"Collection", 0}), nullptr);
    const RequirementPtr car = convertor.Convert({"Collection", 1});
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->IsFullFilled());
}

// Enough money for every item used here, so a refusal has to come from another requirement.
TEST_F(RequirementsTest, LockedHeldAndInProgressItemsCannotBeTaken) {
    balance->Set(BigNumber(10000));
    EXPECT_TRUE(Met("Food1"));
    // Job2.1 asks Food 2: the player may not go below it.
    Hold(std::make_shared<GameCore::JobItem>(jobLibrary->GetItem("Job2.1"), "Job",
                                             std::make_shared<const std::set<std::string>>()));
    // Food1 was free to take before the job was held. Its level 1 is below the Food 2 the job
    // asks, so it is now locked, while Food2 is not.
    EXPECT_FALSE(Met("Food1"));
    EXPECT_TRUE(Met("Food2"));
    Hold(Make("Food2"));
    // Holding the item itself is enough to refuse it, although it is still not locked.
    EXPECT_FALSE(Met("Food2"));
    // A job already passed.
    EXPECT_FALSE(Met("Job1.2"));

    // This item goes into Temporal, where it does not count for levels, yet it must still count as
    // taken so that the same course cannot be started twice.
    const auto inProgress =
        std::make_shared<GameCore::EducationItem>(educationLibrary->GetItem("Education1"), "Education");
    EXPECT_TRUE(Met("Education1"));
    Hold(inProgress, true);
    EXPECT_FALSE(Met("Education1"));
}

// The cooldown is started for Food2 alone, but the transports are refused as well, because one
// shared requirement asks about the cooldown as a whole.
TEST_F(RequirementsTest, AnyCooldownBlocksEveryCooldownCategoryAndNothingElse) {
    balance->Set(BigNumber(10000));
    // Built before the cooldown starts and asked again during it and after it, so the aggregate
    // has to read the cooldown live.
    const RequirementPtr transport = library->GetAggregateRequirement("Transport1");
    EXPECT_TRUE(transport->IsFullFilled());
    cooldown->Start("Food2", 10);
    // Four items from two categories, all affordable and not held, so the cooldown is what refuses
    // them.
    for (const char* name : {"Food1", "Food2", "Transport1", "Transport2"}) {
        EXPECT_FALSE(Met(name)) << name;
    }
    EXPECT_FALSE(transport->IsFullFilled());
    // Jobs and courses lie outside the categories given to the cooldown info, so they stay
    // available while it runs.
    EXPECT_TRUE(Met("Job1.1"));
    EXPECT_TRUE(Met("Education1"));
    // One shared object for every category.
    EXPECT_EQ(library->GetRequirements("Food1").back(), library->GetRequirements("Transport1").back());
    cooldown->Reset();
    EXPECT_TRUE(transport->IsFullFilled());
}

// An unknown name gives an empty list and the aggregate of an empty list is fulfilled. Callers
// that need to know whether an item exists cannot learn it from this answer.
TEST_F(RequirementsTest, UnknownNamesAskNothing) {
    EXPECT_TRUE(library->GetRequirements("Nothing").empty());
    EXPECT_TRUE(Met("Nothing"));
    EXPECT_TRUE(AggregateRequirement({}).IsFullFilled());
}

// One aggregate is kept through the whole test and asked after each change: age, then happiness,
// then holding the item.
TEST_F(RequirementsTest, AnAggregateKeepsAnsweringAsTheModelChanges) {
    // Food3 asks age 21 and happiness 50, no money.
    const auto food = library->GetAggregateRequirement("Food3");
    // Age, happiness, not locked, not active and the cooldown; there is no payment as both amounts
    // are 0.
    EXPECT_EQ(food->Requirements().size(), 5u);
    life->Set(21, 100);
    // The age is now met but happiness is not, and one open requirement is enough to refuse the
    // whole.
    EXPECT_FALSE(food->IsFullFilled());
    welfare.Happiness()->Set(80);
    EXPECT_TRUE(food->IsFullFilled());
    Hold(Make("Food3"));
    // The age and happiness are still met here; the item is refused because it is now held.
    EXPECT_FALSE(food->IsFullFilled());
}

// Needs only an empty inventory group, a life time and a fake experience, since it looks at the
// kind of requirement that comes back and never asks whether it is met.
TEST(AggregateConvertorTest, ALaterConvertorReplacesTheEarlierAndTheFallbackTakesTheRest) {
    const auto group = std::make_shared<GameCore::InventoryGroup>();
    // Points at the Main half while keeping the whole group alive, as the fixture does.
    const std::shared_ptr<const GameCore::Inventory> main(group, &group->Main);
    const auto life = std::make_shared<GameCore::LifeTime>();
    AggregateRequirementConvertor convertor(std::make_shared<ItemRequirementConvertor>(
        main, std::make_shared<GameCore::Testing::FakeExperience>()));
    // The first registration would make "Age" a level check in a category of that name; the cast
    // to AgeRequirement below proves that it is gone.
    convertor.SetConvertor("Age", std::make_shared<InventoryRequirementConvertor>(main));
    convertor.SetConvertor("Age", std::make_shared<AgeRequirementConvertor>(life));
    EXPECT_NE(As<AgeRequirement>(convertor.Convert({"Age", 3})), nullptr);
    // Nothing is registered under this name, so the fallback reads it as an item, and value 0
    // makes it a check for holding that item.
    EXPECT_NE(As<ItemRequirement>(convertor.Convert({"Lovers", 0})), nullptr);
}

}  // namespace
}  // namespace ItemsRequirements
