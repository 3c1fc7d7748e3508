/*
 * Tests the item queries: names, locked and hidden states, premium, job dependencies, name lists,
 * game completion and the container bindings. Most tests run on a world with the built-in
 * catalogue, where items are taken into the main inventory and an update then carries them to the
 * group the state resolver reads. The catalogue facts use a small hand-made library instead, whose
 * gaps in the levels are chosen to reach the empty answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "core/dismissal/testing/ChainWorld.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "core/items/InventoryUpdator.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/items/ItemsSections.h"
#include "core/queries/CoreInfo.h"
#include "core/queries/DependentItemResolver.h"
#include "core/queries/IActivatedItemsSet.h"
#include "core/queries/ICoreInfo.h"
#include "core/queries/IInvestmentsLibrary.h"
#include "core/queries/ItemsInfoInstaller.h"
#include "core/queries/ItemsInfoResolver.h"
#include "core/queries/ItemsNamesListBuilder.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/JobItemsNamesListBuilder.h"
#include "core/queries/NextJobDetector.h"
#include "core/queries/PremiumInventoryItemsNamesListBuilder.h"
#include "core/queries/PremiumItemsInfo.h"
#include "core/queries/WelfareItemsNamesListBuilder.h"
#include "core/requirements/libraries/Item.h"

namespace GameCore {
namespace {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsNames;
using ItemsDefinition::ItemsSections;
using Strings = std::vector<std::string>;

// Indexes count from zero while names count from one, so Job(6, 8) is "Job7.9". The job section is
// the exception and takes the level as it is: Job(3) is "Job3", whereas Marital(0) is "Marital1".
TEST(ItemsNamesTest, NamesAreFormedFromZeroBasedIndexesExceptTheJobLevel) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {ItemsNames::GetName("Food", 2), "Food3"},
        {ItemsNames::GetName("Job", 0, 0), "Job1.1"},
        {ItemsNames::Premium("Transport"), "PremiumTransport"},
        {ItemsNames::GetPremiumName("Transport", 1), "PremiumTransport2"},
        {ItemsNames::Video("Health"), "VideoHealth"},
        {ItemsNames::Food(0), "Food1"},
        {ItemsNames::Accommodation(9), "Accommodation10"},
        {ItemsNames::Marital(1), "Marital2"},
        {ItemsNames::Clothes(2), "Clothes3"},
        {ItemsNames::Transport(3), "Transport4"},
        {ItemsNames::Education(4), "Education5"},
        {ItemsNames::PremiumAccommodation(0), "PremiumAccommodation1"},
        {ItemsNames::PremiumTransport(1), "PremiumTransport2"},
        {ItemsNames::Job(6, 8), "Job7.9"},
        {ItemsNames::AdditionalJob(1, 2), "AdditionalJob2.3"},
        {ItemsSections::Job(3), "Job3"},
        {ItemsSections::Job(1), "Job1"},
        {ItemsSections::Marital(0), "Marital1"},
        {ItemsCategory::JobSection(0), "JobSection1"},
    };
    for (const auto& [made, expected] : cases) {
        EXPECT_EQ(made, expected);
    }
    // Comparing whole vectors pins the order of the categories as well as their presence.
    EXPECT_EQ(ItemsCategory::GetFireCategories(),
              (Strings{"Food", "Accommodation", "Marital", "Clothes", "Transport", "Lovers", "Job"}));
    EXPECT_EQ(ItemsCategory::GetAllCategories().size(), 9u);
    EXPECT_EQ(ItemsCategory::Business, "Business");
}

// Stands in for the store; a test grants an item by inserting its name, and the next query sees
// it.
class FakeActivatedItems final : public StoreItems::IActivatedItemsSet {
public:
    // The set uses the default comparator, which has no lookup by string_view, hence the temporary
    // string.
    bool IsActivated(std::string_view name) const override { return Names.contains(std::string(name)); }
    std::set<std::string> Names;
};

// The built-in catalogue with the item library, the screens' split of the held items and the
// state resolver over them.
struct InfoWorld : Testing::ChainWorld {
    // Call this after taking items and before asking the resolver: the resolver is given the
    // group, which would otherwise still show the holdings of the last update.
    std::vector<std::string> HeldAfterUpdate() {
        Updator.OnUpdate();
        return Group->Main.GetAllItemsNames();
    }

    // The members below build on each other, so their order counts: the library, group, store and
    // detector must exist before the resolver that receives them.
    std::shared_ptr<GameItemsSettings::Library> Library =
        GameItemsSettings::CreateLibrary(*Items.Inventory, *Items.Education, *Items.Jobs);
    std::shared_ptr<InventoryGroup> Group = std::make_shared<InventoryGroup>();
    InventoryUpdator Updator{Experience, MainInventory, Group};
    std::shared_ptr<FakeActivatedItems> Store = std::make_shared<FakeActivatedItems>();
    // Works from the main inventory itself, unlike the resolver, which is handed the group.
    std::shared_ptr<NextJobDetector> Detector = std::make_shared<NextJobDetector>(Items.Jobs, MainInventory);
    ItemsStateResolver Resolver{
        Library, Group,
        std::make_shared<PremiumItemsInfo>(std::shared_ptr<StoreItems::IActivatedItemsSet>(Store)), Detector,
        Items.Jobs};
};

// The test framework makes a new fixture for each test, so holdings and store grants never carry
// over from one to the next.
class ItemsStateResolverTest : public ::testing::Test, public InfoWorld {};

// Without a job there is no requirement to fall below, so the required level is 0 and even the
// first and last items of a category stay unlocked.
TEST_F(ItemsStateResolverTest, WithNoJobHeldNothingIsLockedAndTheFirstJobIsNext) {
    Take({"Food1", "Transport1"});
    HeldAfterUpdate();
    for (const char* name : {"Food1", "Transport8", "Accommodation10", "Job1.1", "Job7.9", "Education9"}) {
        EXPECT_FALSE(Resolver.IsLocked(name)) << name;
    }
    EXPECT_EQ(Resolver.GetRequiredLevel("Transport"), 0u);
    EXPECT_TRUE(Resolver.IsNextJob("Job1.1"));
    EXPECT_FALSE(Resolver.IsHidden("Job1.1"));
    // Only the next job is on show; the one after it stays hidden until the career gets there.
    EXPECT_TRUE(Resolver.IsHidden("Job1.2"));
}

TEST_F(ItemsStateResolverTest, ItemsBelowWhatAHeldJobNeedsAreLocked) {
    // Job4.1 needs Transport 3; Job3.1 beside it needs only 2.
    Take({"Job4.1"});
    HeldAfterUpdate();
    // With both jobs in play the higher requirement counts, 3 rather than 2.
    EXPECT_EQ(Resolver.GetRequiredLevel("Transport"), 3u);
    // The bound is exclusive: level 2 is below 3 and locked, level 3 meets the requirement and
    // stays open.
    EXPECT_TRUE(Resolver.IsLocked("Transport2"));
    EXPECT_FALSE(Resolver.IsLocked("Transport3"));
    EXPECT_FALSE(Resolver.IsLocked("Transport4"));
    // The same rule in another category, where the job asks for Food 5.
    EXPECT_TRUE(Resolver.IsLocked("Food4"));
    EXPECT_FALSE(Resolver.IsLocked("Food5"));
    // Requirements that are no item category lock nothing.
    EXPECT_EQ(Resolver.GetRequiredLevel("Lovers"), 0u);
    // A required level of 0 locks nothing, and a name the catalogue lacks is reported as not
    // locked rather than failing.
    EXPECT_FALSE(Resolver.IsLocked("Lovers1"));
    EXPECT_FALSE(Resolver.IsLocked("Education2"));
    EXPECT_FALSE(Resolver.IsLocked("NoSuchItem"));
}

TEST_F(ItemsStateResolverTest, PassedJobsAreLockedAndLaterOnesNot) {
    Take({"Job1.3"});
    HeldAfterUpdate();
    // For jobs the lock follows the position in the career, not a required level: what lies behind
    // the held Job1.3 is locked, the held job and those ahead are not.
    EXPECT_TRUE(Resolver.IsLocked("Job1.2"));
    // Additional jobs share that career order. With Job1.3 held, AdditionalJob1.1 counts as
    // passed, while AdditionalJob1.3 is the very next job.
    EXPECT_TRUE(Resolver.IsLocked("AdditionalJob1.1"));
    EXPECT_FALSE(Resolver.IsLocked("Job1.3"));
    EXPECT_FALSE(Resolver.IsLocked("AdditionalJob1.3"));
    EXPECT_FALSE(Resolver.IsLocked("Job2.1"));
    EXPECT_TRUE(Resolver.IsNextJob("AdditionalJob1.3"));
    // Locked items are shown, not hidden.
    EXPECT_FALSE(Resolver.IsHidden("Job1.2"));
    // Not locked, yet hidden, because it is neither held nor next; the two answers are
    // independent.
    EXPECT_TRUE(Resolver.IsHidden("Job2.1"));
    // IsJob takes a category, not an item name, and additional jobs count as jobs.
    EXPECT_TRUE(ItemsStateResolver::IsJob("AdditionalJob"));
    EXPECT_FALSE(ItemsStateResolver::IsJob("Education"));
}

// In progress and active exclude each other for a course: a held course that still runs is only
// the first, a finished one only the second. Either is enough to keep it from being hidden.
TEST_F(ItemsStateResolverTest, ACourseUnderWayIsInProgressNotActive) {
    Take({"Education1", "Food1"});
    HeldAfterUpdate();
    EXPECT_TRUE(Resolver.IsInProgress("Education1"));
    EXPECT_FALSE(Resolver.IsActive("Education1"));
    EXPECT_FALSE(Resolver.IsHidden("Education1"));
    EXPECT_TRUE(Resolver.IsActive("Food1"));
    EXPECT_FALSE(Resolver.IsHidden("Food1"));
    EXPECT_TRUE(Resolver.IsHidden("Education2"));
    // Puts the course in as already completed, so no months have to pass in the test.
    TakeFinished("Education2");
    // A second update is needed, since the group still shows the holdings from before this course.
    HeldAfterUpdate();
    EXPECT_TRUE(Resolver.IsActive("Education2"));
    EXPECT_FALSE(Resolver.IsInProgress("Education2"));
}

// Here premium means still to be bought, so the answer depends on the catalogue and the store
// together. Nothing is held, so no update is needed.
TEST_F(ItemsStateResolverTest, APremiumItemStopsBeingPremiumOnceTheStoreGrantedIt) {
    EXPECT_TRUE(Resolver.IsPremium("PremiumTransport1"));
    EXPECT_FALSE(Resolver.IsPremium("Transport4"));
    EXPECT_FALSE(Resolver.IsPremium("NoSuchItem"));
    // The resolver shares this store object, so the grant takes effect without building a new
    // resolver.
    Store->Names.insert("PremiumTransport1");
    EXPECT_FALSE(Resolver.IsPremium("PremiumTransport1"));

    // Without a store nothing was bought.
    ItemsStateResolver noStore{Library, Group, std::make_shared<PremiumItemsInfo>(nullptr), Detector,
                               Items.Jobs};
    EXPECT_TRUE(noStore.IsPremium("PremiumTransport1"));
}

// A catalogue of hand-made records for the catalogue facts.
std::shared_ptr<GameItemsSettings::Library> HandMadeLibrary() {
    using GameItemsSettings::Item;
    // Sets only the fields these tests need; the others keep their defaults.
    const auto item = [](std::string name, std::string category, std::uint32_t level, double perMonth,
                         bool premium) {
        Item made;
        made.Name = std::move(name);
        made.Category = std::move(category);
        made.Level = level;
        made.PaymentPerMonth = ProjectUtils::BigNumber(perMonth);
        made.IsPremium = premium;
        return made;
    };
    // There is no plain Transport3 or Transport4, which leaves PremiumTransport2 of level 4
    // without a plain counterpart, and no Transport6, which makes Transport5 the best.
    return std::make_shared<GameItemsSettings::Library>(std::vector<Item>{
        item("Transport1", "Transport", 1, 10, false), item("Transport2", "Transport", 2, 40, false),
        item("Transport5", "Transport", 5, 900, false), item("PremiumTransport1", "Transport", 2, 40, true),
        item("PremiumTransport2", "Transport", 4, 100, true), item("Health1", "Health", 1, 0, false),
        item("Health2", "Health", 2, 0, false)});
}

// Knows two investments, of which only "Gold" is premium. The listing can stay empty because the
// resolver under test never asks for it.
class FakeInvestments final : public InvestmentsSystem::IInvestmentsLibrary {
public:
    bool HasInvestment(std::string_view name) const override { return name == "Gold" || name == "Shares"; }
    bool IsPremium(std::string_view name) const override { return name == "Gold"; }
    std::vector<InvestmentsSystem::InvestmentListing> GetInvestments(std::string_view) const override {
        return {};
    }
};

TEST(ItemsInfoResolverTest, BestSimilarAndPremiumFromTheCatalogue) {
    const ItemsInfoResolver resolver(
        HandMadeLibrary(),
        std::shared_ptr<InvestmentsSystem::IInvestmentsLibrary>(std::make_shared<FakeInvestments>()));
    // Level 5 leads to the name "Transport6", which is missing, so this is the best; level 1 leads
    // to "Transport2", which exists.
    EXPECT_TRUE(resolver.IsBest("Transport5"));
    EXPECT_FALSE(resolver.IsBest("Transport1"));
    // An unknown name is not the best, although nothing stands above it either.
    EXPECT_FALSE(resolver.IsBest("NoSuchItem"));
    // PremiumTransport1 has level 2 and so resembles Transport2; the number in its own name plays
    // no part.
    EXPECT_EQ(resolver.GetSimilarNotPremiumItemName("PremiumTransport1"), "Transport2");
    EXPECT_EQ(resolver.GetSimilarNotPremiumItemName("PremiumTransport2"), "");
    EXPECT_EQ(resolver.GetSimilarNotPremiumItemName("NoSuchItem"), "");

    EXPECT_TRUE(resolver.IsPremium("PremiumTransport1"));
    EXPECT_FALSE(resolver.IsPremium("Transport1"));
    // Found among the investments, not in the item library; "Shares" is found there too but is not
    // premium.
    EXPECT_TRUE(resolver.IsPremium("Gold"));
    EXPECT_FALSE(resolver.IsPremium("Shares"));
    EXPECT_FALSE(resolver.IsPremium("NoSuchItem"));

    // With null investments the catalogue half of the answer must go on working.
    const ItemsInfoResolver noInvestments(HandMadeLibrary(), nullptr);
    EXPECT_FALSE(noInvestments.IsPremium("Gold"));
    EXPECT_TRUE(noInvestments.IsPremium("PremiumTransport2"));
}

TEST(DependentItemResolverTest, FindsTheEarlierJobAJobNeedsAndForHowLong) {
    InfoWorld world;
    // Dereferences the lookup unchecked, so pass only names the built-in catalogue holds. The item
    // is returned by value.
    const auto item = [&](const char* name) { return *world.Library->GetItem(name); };
    const DependentItemResolver jobs(world.Library, ItemsCategory::GetJobCategories());
    // Job2.1's entries name categories, "Age", then the last job of level 1.
    const auto required = jobs.GetRequirement(item("Job2.1"));
    // Asserted rather than expected, because the lines below dereference the result.
    ASSERT_TRUE(required);
    EXPECT_EQ(required->Item.Name, "Job1.6");
    EXPECT_EQ(required->Periods, 4u);
    // An additional job depends on a main job, found through the same job categories.
    EXPECT_EQ(jobs.GetRequirement(item("AdditionalJob1.1"))->Item.Name, "Job1.1");
    // The first job has no earlier job to ask for.
    EXPECT_FALSE(jobs.GetRequirement(item("Job1.1")));
    // A course asks for the previous course, which is no job.
    EXPECT_FALSE(jobs.GetRequirement(item("Education2")));
    EXPECT_TRUE(jobs.IsNeededDependentItem(item("AdditionalJob1.1")));
    EXPECT_FALSE(jobs.IsNeededDependentItem(item("Education2")));

    // Three ways to give no filter, one for each constructor: no category, an empty name and an
    // empty list. All must accept a course, which the job resolver above turned down.
    for (const DependentItemResolver& any :
         {DependentItemResolver(world.Library), DependentItemResolver(world.Library, std::string()),
          DependentItemResolver(world.Library, Strings{})}) {
        const auto course = any.GetRequirement(item("Education2"));
        ASSERT_TRUE(course);
        EXPECT_EQ(course->Item.Name, "Education1");
        // A requirement of zero months is still returned, so callers can't take 0 to mean that
        // there is none.
        EXPECT_EQ(course->Periods, 0u);
    }
    const DependentItemResolver education(world.Library, std::string("Education"));
    // Job2.1 does have a requirement, but it names a job, and the filter admits only courses.
    EXPECT_FALSE(education.GetRequirement(item("Job2.1")));
    EXPECT_EQ(education.GetRequirement(item("Education3"))->Item.Name, "Education2");
}

TEST(ItemsNamesListBuildersTest, ListsFollowTheCatalogue) {
    InfoWorld world;
    const ItemsNamesListBuilder names(world.Library);
    // The expected names come in level order; a category the catalogue lacks gives an empty list,
    // not an error.
    EXPECT_EQ(names.Build("Lovers"),
              (Strings{"Lovers1", "Lovers2", "Lovers3", "Lovers4", "Lovers5", "Lovers6"}));
    EXPECT_TRUE(names.Build("Nothing").empty());

    // Premium items stand among the plain ones instead of after them: PremiumTransport1 follows
    // Transport2, and PremiumTransport2 follows Transport5.
    EXPECT_EQ(PremiumInventoryItemsNamesListBuilder(world.Library).Build("Transport"),
              (Strings{"Transport1", "Transport2", "PremiumTransport1", "Transport3", "Transport4",
                       "Transport5", "PremiumTransport2", "Transport6", "Transport7", "Transport8"}));

    const JobItemsNamesListBuilder jobs(world.Library);
    // The argument is a zero-based level, so 0 lists the jobs named 1.x and 2 those named 3.x.
    // Main jobs come before the additional ones of the same level.
    EXPECT_EQ(jobs.Build(0),
              (Strings{"Job1.1", "Job1.2", "Job1.3", "Job1.4", "Job1.5", "Job1.6", "AdditionalJob1.1",
                       "AdditionalJob1.2", "AdditionalJob1.3", "AdditionalJob1.4"}));
    EXPECT_EQ(jobs.Build(2), (Strings{"Job3.1", "Job3.2", "Job3.3", "Job3.4", "Job3.5"}));
    // The last level is 7, at index 6, so index 7 is just past the end and gives an empty list.
    EXPECT_TRUE(jobs.Build(7).empty());
    const Strings all = jobs.Build();
    // Without an argument every level is listed; the count shows that no job is lost or repeated
    // between levels.
    EXPECT_EQ(all.size(), world.Items.Jobs->ItemsCount());
    EXPECT_EQ(all.back(), "Job7.9");
    EXPECT_EQ(all.front(), "Job1.1");

    // The video entry is put in front of the catalogue items and does not come from the library.
    EXPECT_EQ(WelfareItemsNamesListBuilder(HandMadeLibrary()).Build("Health"),
              (Strings{"VideoHealth", "Health1", "Health2"}));
    // The hand-made library has no items of this category, yet the video entry remains.
    EXPECT_EQ(WelfareItemsNamesListBuilder(HandMadeLibrary()).Build("Happiness"),
              (Strings{"VideoHappiness"}));
}

TEST(CoreInfoTest, TheGameIsCompletedOnceTheFinalJobWasReachedInThisLife) {
    const Testing::Catalogue catalogue = Testing::Catalogue::BuiltIn();
    auto best = std::make_shared<BestJobInfo>(catalogue.Jobs);
    const CoreInfo info(best, catalogue.Jobs, CoreInfo::FinalJob);
    EXPECT_FALSE(info.IsGameCompleted());
    // One step short of the final job must not count as completed.
    best->ReportNewJob("Job7.8");
    EXPECT_FALSE(info.IsGameCompleted());
    best->ReportNewJob("Job7.9");
    EXPECT_TRUE(info.IsGameCompleted());
    // Completion belongs to the current life: once its best job is cleared, the earlier final job
    // no longer counts.
    best->ResetCurrentGame();
    EXPECT_FALSE(info.IsGameCompleted());

    // A job table without the final job counts every game as completed.
    const Testing::SmallCatalogue small;
    // No job has been reported to this new best job, so the answer comes from the missing final
    // job alone.
    const CoreInfo without(std::make_shared<BestJobInfo>(small.Jobs), small.Jobs, CoreInfo::FinalJob);
    EXPECT_TRUE(without.IsGameCompleted());
}

// Binds the world's own objects, so what the test takes later is seen by the services the
// container builds. Neither a store nor investments are bound, which also checks that the services
// resolve without them.
TEST(ItemsInfoInstallerTest, BindsEachServiceOnceOverTheCore) {
    InfoWorld world;
    di::Container container;
    container.Bind<GameItemsSettings::Library>().FromInstance(world.Library);
    container.Bind<CoreItems::JobLibrary>().FromInstance(world.Items.Jobs);
    container.Bind<Inventory>().FromInstance(world.MainInventory);
    container.Bind<InventoryGroup>().FromInstance(world.Group);
    // Must be single: the test reports a job to the same object that the completion query reads.
    container.Bind<BestJobInfo>().AsSingle();
    container.Install<ItemsInfoInstaller>();

    world.Take({"Job4.1"});
    world.HeldAfterUpdate();
    // Equal pointers show that both calls gave the same instance.
    EXPECT_EQ(container.Resolve<NextJobDetector>(), container.Resolve<NextJobDetector>());
    EXPECT_EQ(container.Resolve<NextJobDetector>()->GetCurrentJobName(), "Job4.1");
    EXPECT_TRUE(container.Resolve<ItemsStateResolver>()->IsLocked("Transport2"));
    // With no store bound, nothing counts as bought and the item stays premium.
    EXPECT_TRUE(container.Resolve<ItemsStateResolver>()->IsPremium("PremiumTransport1"));
    EXPECT_FALSE(container.Resolve<PremiumItemsInfo>()->IsBoughtOrUnlocked("PremiumTransport1"));
    // Confirms the job filter of the binding: the answer is the last job of the level before.
    EXPECT_EQ(container.Resolve<DependentItemResolver>()
                  ->GetRequirement(*world.Library->GetItem("Job4.1"))
                  ->Item.Name,
              "Job3.5");
    EXPECT_TRUE(container.Resolve<ItemsInfoResolver>()->IsBest("Transport8"));
    EXPECT_FALSE(container.Resolve<ICoreInfo>()->IsGameCompleted());
    container.Resolve<BestJobInfo>()->ReportNewJob("Job7.9");
    // The service was already resolved above and still notices the new job, because it asks the
    // shared best job each time.
    EXPECT_TRUE(container.Resolve<ICoreInfo>()->IsGameCompleted());
}

}  // namespace
}  // namespace GameCore
