/*
 * Tests the guard registry at two levels. The GuardTest cases build a GuardWorld, a container with
 * real guards, a small catalogue and a fake business manager, then change the inventory, the best
 * job or the businesses and ask the registry by tag. The GuardRegistryTest cases use a bare Guard
 * or a nearly empty container to check replacement, handles and the case without job infos. The
 * registry is filled when it is first resolved, so the world binds everything before that and the
 * tests change only the model afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/EducationItemsReader.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/guards/BusinessGuard.h"
#include "core/guards/Guard.h"
#include "core/guards/GuardStub.h"
#include "core/guards/GuardsInstaller.h"
#include "core/guards/IGuard.h"
#include "core/guards/InventoryGuard.h"
#include "core/guards/JobGuard.h"
#include "core/guards/JobGuardInfo.h"
#include "core/items/IInventoryItem.h"
#include "core/items/ITemporalItem.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/ItemsSections.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/payments/IBusinessManager.h"
#include "di/Container.h"

namespace GameCore {
namespace {

using Testing::Table;

// Three businesses, of which only the first can become bought. FirstBought is read on every call,
// so a test can flip it after the guards are built and expect a new answer.
class FakeBusinessManager final : public PaymentsSystem::IBusinessManager {
public:
    std::size_t GetBusinessesCount() const override { return 3; }
    bool IsCompleted(std::size_t index) const override { return index == 0 ? FirstBought : false; }
    ProjectUtils::BigNumber GetUpgradeCost(std::size_t) const override {
        return ProjectUtils::BigNumber(0.0);
    }
    ProjectUtils::BigNumber GetIncomePerGameDay(std::size_t) const override { return {}; }
    bool FirstBought = false;
};

// Gives a constant answer, so a test can tell from the result which of two guards under one tag is
// in place.
class FixedGuard final : public IGuard {
public:
    FixedGuard(std::string tag, bool available) : m_Tag(std::move(tag)), m_Available(available) {}
    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return m_Available; }

private:
    std::string m_Tag;
    bool m_Available;
};

// Jobs in table order: Job1.1 0, Job1.2 1, AdditionalJob1.2 2, Job1.3 3, Job1.6 4, Job2.1 5.
struct Catalogue {
    // Each item gives a test something to hold in its category. There is no Clothes item, so in
    // these tests that tag can open only by a job.
    std::shared_ptr<CoreItems::InventoryLibrary> Inventory = std::make_shared<CoreItems::InventoryLibrary>(
        CoreItems::InventoryItemsReader(Table("Name,Section,Category,Level,CostPerMonth,Cost\n"
                                              "Food1,Main,Food,1,10,0\n"
                                              "Accommodation1,Main,Accommodation,1,10,0\n"
                                              "Marital1,Main,Marital,1,10,0\n"
                                              "Transport1,Main,Transport,1,10,0\n"))
            .Read());
    // Job4.1 is left out on purpose of the Car6 case, which needs a job that the table does not
    // have.
    std::shared_ptr<CoreItems::JobLibrary> Jobs = std::make_shared<CoreItems::JobLibrary>(
        CoreItems::JobItemsReader(Table("Name,Section,Level,Income\n"
                                        "Job1.1,Main,1,100\n"
                                        "Job1.2,Main,1,110\n"
                                        "AdditionalJob1.2,Additional,1,40\n"
                                        "Job1.3,Main,1,120\n"
                                        "Job1.6,Main,1,150\n"
                                        "Job2.1,Main,2,200\n"))
            .Read(),
        [](std::uint32_t level) { return ItemsDefinition::ItemsSections::Job(level); });
    // The one course serves twice: held as it is, it is a course in progress, and its completed
    // item stands for finished education.
    std::shared_ptr<CoreItems::EducationLibrary> Education = std::make_shared<CoreItems::EducationLibrary>(
        CoreItems::EducationItemsReader(Table("Name,Section,Level,Duration,CostPerMonth,Requirement\n"
                                              "Education1,Main,1,6,20,\n"))
            .Read());
};

// The registry as the composition fills it: job-unlocked tags first (one car of each set), then
// guards of other features in their order: the tutorial's table built with this feature's kinds,
// and the store's "Investments". An earlier "Business" answers true, so the later one shows.
struct GuardWorld {
    explicit GuardWorld(bool withBusinesses = true) {
        if (withBusinesses) {
            // Left unbound when the flag is false, so CreateJobGuards finds no manager; the
            // tutorial guards below then get null as well.
            m_Container.Bind<PaymentsSystem::IBusinessManager>().FromInstance(m_Businesses);
        }
        m_Container.Bind<BestJobInfo>().FromInstance(m_BestJob);
        m_Container.Bind<Inventory>().FromInstance(m_Inventory);
        // Installed before the infos are bound. Its job guards take the first place in the IGuard
        // order, while the infos themselves are collected only when the registry is resolved.
        m_Container.Install<GuardsInstaller>();
        BindInfo("Car1", "Job1.3");
        BindInfo("Car6", "Job4.1");
        BindGuard(std::make_shared<FixedGuard>("Business", true));

        // Job is looked at first, then Section; a row with both blank gets a stub that is open.
        struct Row {
            const char* Tag;
            const char* Job;
            const char* Section;
        };
        // For example, Food gets a JobGuard on Job1.1, Goals a BusinessGuard, Bank an
        // InventoryGuard on Marital and Lovers a stub.
        const Row tutorial[] = {
            {"Marital", "Job1.6", ""},           {"Lovers", "", ""},
            {"Transport", "Job1.6", ""},         {"Bank", "", "Pets"},
            {"Vizorado", "Job1.3", ""},          {"Goals", "", "Business"},
            {"EndlessFortune", "", "Education"}, {"Food", "Job1.1", ""},
            {"Clothes", "Job1.2", ""},           {"Job", "", "Accommodation"},
            {"Education", "Job1.3", ""},         {"Pets", "", "Marital"},
            {"FriendshipTree", "", "Pets"},      {"Business", "AdditionalJob1.2", ""},
            {"Accommodation", "", ""},
        };
        auto businesses = withBusinesses ? m_Businesses : nullptr;
        for (const Row& row : tutorial) {
            const std::string section = row.Section;
            if (!std::string(row.Job).empty()) {
                // Shares m_BestJob and m_Inventory with the guards the installer makes, so one
                // change in a test reaches both groups.
                BindGuard(std::make_shared<JobGuard>(JobGuardInfo(row.Tag, *m_Catalogue.Jobs, row.Job),
                                                     m_BestJob, m_Inventory, businesses));
            } else if (section == "Business") {
                BindGuard(std::make_shared<BusinessGuard>(row.Tag, businesses));
            } else if (section == "Pets") {
                // The catalogue has no Pets items, so a Pets row asks for Marital instead: holding
                // Marital1 opens Bank and FriendshipTree.
                BindGuard(std::make_shared<InventoryGuard>(row.Tag, m_BestJob, m_Inventory, "Marital"));
            } else if (!section.empty()) {
                BindGuard(std::make_shared<InventoryGuard>(row.Tag, m_BestJob, m_Inventory, section));
            } else {
                BindGuard(std::make_shared<GuardStub>(row.Tag));
            }
        }
        BindGuard(std::make_shared<GuardStub>("Investments"));
        // Resolved last, because the registry takes in the bound guards once, when it is created;
        // a guard bound after this would not be in it.
        m_Guard = m_Container.Resolve<Guard>();
    }

    // Binds only the description of a job guard; the installer builds the guard from it. BindGuard
    // adds one that is already built.
    void BindInfo(const char* tag, const char* job) {
        m_Container.Bind<JobGuardInfo>().FromInstance(
            std::make_shared<JobGuardInfo>(tag, *m_Catalogue.Jobs, job));
    }
    // Bound under the interface whatever the concrete type, because the registry collects IGuard
    // bindings.
    void BindGuard(std::shared_ptr<IGuard> guard) {
        m_Container.Bind<IGuard>().FromInstance(std::move(guard));
    }

    // Changes the inventory alone and reports nothing to m_BestJob.
    void Hold(const std::string& name) {
        m_Inventory->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(m_Factory->Create(name)));
    }
    // Does both halves of taking a job: the inventory holds it and m_BestJob is told its name.
    void TakeJob(const std::string& name) {
        Hold(name);
        m_BestJob->ReportNewJob(name);
    }
    // Adds what the course turns into, not the course itself. Hold with the same name would add
    // the course still in progress.
    void CompleteCourse(const std::string& name) {
        auto course = std::dynamic_pointer_cast<const ITemporalItem>(m_Factory->Create(name));
        m_Inventory->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(course->GetCompletedItem()));
    }

    // Declared before the factory and the best job, whose initialisers read its libraries. Members
    // are built in declaration order, so moving it below them would make them read libraries not
    // yet built.
    Catalogue m_Catalogue;
    std::shared_ptr<ItemsFactory> m_Factory =
        ItemsFactory::CreateDefault(m_Catalogue.Inventory, m_Catalogue.Jobs, m_Catalogue.Education);
    std::shared_ptr<BestJobInfo> m_BestJob = std::make_shared<BestJobInfo>(m_Catalogue.Jobs);
    std::shared_ptr<Inventory> m_Inventory = std::make_shared<Inventory>();
    std::shared_ptr<FakeBusinessManager> m_Businesses = std::make_shared<FakeBusinessManager>();
    di::Container m_Container;
    std::shared_ptr<Guard> m_Guard;
};

// Setup runs after the registry has been filled, so a tag that turns open shows its guard reading
// the present state and not what it saw when it was built.
TEST(GuardTest, EveryTagAnswersFromTheLiveModel) {
    struct Case {
        const char* Name;
        std::function<void(GuardWorld&)> Setup;
        const char* Tag;
        bool Expected;
    };
    const auto nothing = [](GuardWorld&) {};
    // Some rows work as pairs. Education1 in progress opens Education, whose job guard accepts a
    // held course, but not EndlessFortune, whose InventoryGuard needs a level above 0. Food is
    // asked with no job and with Job1.1, whose order is 0, so that order must not be taken for
    // having no job.
    const Case cases[] = {
        // A car opens with its unlock job or any later one.
        {"car before its job", [](GuardWorld& t) { t.TakeJob("Job1.2"); }, "Car1", false},
        {"car at its job", [](GuardWorld& t) { t.TakeJob("Job1.3"); }, "Car1", true},
        {"car after its job", [](GuardWorld& t) { t.TakeJob("Job2.1"); }, "Car1", true},
        {"car of a job the table lacks", [](GuardWorld& t) { t.TakeJob("Job2.1"); }, "Car6", false},
        // A job guard on a category tag also opens while the category is held.
        {"food before any job", nothing, "Food", false},
        {"food held", [](GuardWorld& t) { t.Hold("Food1"); }, "Food", true},
        {"food by the first job", [](GuardWorld& t) { t.TakeJob("Job1.1"); }, "Food", true},
        {"marital held", [](GuardWorld& t) { t.Hold("Marital1"); }, "Marital", true},
        {"transport before its job", [](GuardWorld& t) { t.TakeJob("Job1.3"); }, "Transport", false},
        {"transport held", [](GuardWorld& t) { t.Hold("Transport1"); }, "Transport", true},
        {"clothes by a later job", [](GuardWorld& t) { t.TakeJob("Job1.6"); }, "Clothes", true},
        {"education course started", [](GuardWorld& t) { t.Hold("Education1"); }, "Education", true},
        // Other tags open by the job only.
        {"vizorado with food and a business",
         [](GuardWorld& t) {
             // Food1 opens Food and a bought business opens Goals and Business, yet Vizorado must
             // still wait for Job1.3.
             t.Hold("Food1");
             t.m_Businesses->FirstBought = true;
         },
         "Vizorado", false},
        {"vizorado by its job", [](GuardWorld& t) { t.TakeJob("Job1.3"); }, "Vizorado", true},
        // "Business" was registered twice: the tutorial's job guard, the later one, answers.
        {"business before its job", nothing, "Business", false},
        {"business by its job", [](GuardWorld& t) { t.TakeJob("AdditionalJob1.2"); }, "Business", true},
        {"business bought", [](GuardWorld& t) { t.m_Businesses->FirstBought = true; }, "Business", true},
        // Business guard.
        {"goals before a business", nothing, "Goals", false},
        {"goals with the first business", [](GuardWorld& t) { t.m_Businesses->FirstBought = true; }, "Goals",
         true},
        // Inventory guards.
        {"bank without marital", [](GuardWorld& t) { t.Hold("Food1"); }, "Bank", false},
        {"bank with marital", [](GuardWorld& t) { t.Hold("Marital1"); }, "Bank", true},
        {"pets with marital", [](GuardWorld& t) { t.Hold("Marital1"); }, "Pets", true},
        {"friendship tree with marital", [](GuardWorld& t) { t.Hold("Marital1"); }, "FriendshipTree", true},
        {"fortune with a course in progress", [](GuardWorld& t) { t.Hold("Education1"); }, "EndlessFortune",
         false},
        {"fortune with a completed course", [](GuardWorld& t) { t.CompleteCourse("Education1"); },
         "EndlessFortune", true},
        {"job tab before anything", nothing, "Job", false},
        {"job tab with the first job", [](GuardWorld& t) { t.TakeJob("Job1.1"); }, "Job", true},
        {"job tab with accommodation", [](GuardWorld& t) { t.Hold("Accommodation1"); }, "Job", true},
        // Stubs and unknown tags.
        {"lovers", nothing, "Lovers", true},
        {"accommodation", nothing, "Accommodation", true},
        {"investments", nothing, "Investments", true},
        {"unknown tag", [](GuardWorld& t) { t.TakeJob("Job2.1"); }, "MetaScene", false},
        {"empty tag", nothing, "", false},
    };
    for (const auto& c : cases) {
        // A new world for each row keeps one row's items and jobs from opening the next row's tag.
        GuardWorld world;
        c.Setup(world);
        EXPECT_EQ(world.m_Guard->IsAvailable(c.Tag), c.Expected) << c.Name;
    }
}

// Without a manager the Goals guard holds null and stays closed, while job guards can still open
// by their job.
TEST(GuardTest, WithoutBusinessesOnlyJobsAndItemsOpen) {
    GuardWorld world(false);
    EXPECT_FALSE(world.m_Guard->IsAvailable("Goals"));
    EXPECT_FALSE(world.m_Guard->IsAvailable("Business"));
    world.TakeJob("AdditionalJob1.2");
    EXPECT_TRUE(world.m_Guard->IsAvailable("Business"));
    // Car1's guard was made by the installer, not by the world, so this also covers
    // CreateJobGuards when TryResolve finds no manager.
    world.TakeJob("Job1.3");
    EXPECT_TRUE(world.m_Guard->IsAvailable("Car1"));
}

TEST(GuardTest, TheRegistryIsFilledOnceInBindingOrder) {
    GuardWorld world;
    // The same pointer shows that a second request does not build and fill another registry.
    EXPECT_EQ(world.m_Container.Resolve<Guard>(), world.m_Guard);
    const auto guards = world.m_Container.ResolveAll<IGuard>();
    // Ends the test if there are fewer, since the checks below index the first two.
    ASSERT_GE(guards.size(), 2u);
    // The job guards of the infos come where their statement was bound, in the infos' order.
    EXPECT_EQ(guards[0]->Tag(), "Car1");
    EXPECT_EQ(guards[1]->Tag(), "Car6");
    // Job1.3 is the fourth row of the job table, so its order counted from zero is 3.
    EXPECT_EQ(std::dynamic_pointer_cast<const JobGuard>(guards[0])->GetGuardInfo().JobOrder, 3u);
    // Job4.1 is not in the table, and its order is the largest unsigned 32-bit value, above that
    // of every listed job; this is why Job2.1, with order 5, leaves Car6 closed.
    EXPECT_EQ(std::dynamic_pointer_cast<const JobGuard>(guards[1])->GetGuardInfo().JobOrder, 4294967295u);
}

TEST(GuardRegistryTest, ALaterGuardReplacesAnEarlierOneOfItsTag) {
    Guard guard;
    EXPECT_FALSE(guard.IsAvailable("Bank"));
    guard.Set(std::make_shared<FixedGuard>("Bank", true));
    // A second tag shows that replacing Bank's guard leaves the others alone.
    guard.Set(std::make_shared<FixedGuard>("Shop", false));
    EXPECT_TRUE(guard.IsAvailable("Bank"));
    guard.Set(std::make_shared<FixedGuard>("Bank", false));
    EXPECT_FALSE(guard.IsAvailable("Bank"));
    EXPECT_FALSE(guard.IsAvailable("Shop"));
    // Tags are compared with their letter case, and only the capitalised one was set.
    EXPECT_FALSE(guard.IsAvailable("bank"));
}

// A handle taken before its tag has a guard, and kept while the guard is replaced and many other
// tags grow the table, answers as the registry does at every step.
TEST(GuardRegistryTest, AHandleFollowsTheGuardSetAndReplacedAfterIt) {
    Guard guard;
    // Creates an entry holding null, which the handle and the registry must both read as closed.
    const GuardHandle bank = guard.Handle("Bank");
    EXPECT_FALSE(bank.IsAvailable());
    EXPECT_FALSE(guard.IsAvailable("Bank"));
    guard.Set(std::make_shared<FixedGuard>("Bank", true));
    EXPECT_TRUE(bank.IsAvailable());
    // Enough new tags to make the hash table rehash. The handle's pointer stays good because
    // unordered_map does not move its elements when it does.
    for (int i = 0; i < 200; ++i) {
        guard.Set(std::make_shared<FixedGuard>("Tag" + std::to_string(i), true));
    }
    EXPECT_TRUE(bank.IsAvailable());
    // Set assigns into the entry that already exists, so the old handle now reads the new guard.
    guard.Set(std::make_shared<FixedGuard>("Bank", false));
    EXPECT_FALSE(bank.IsAvailable());
    EXPECT_EQ(bank.IsAvailable(), guard.IsAvailable("Bank"));
    // This tag already has a guard, so Handle finds its entry and adds nothing.
    EXPECT_TRUE(guard.Handle("Tag7").IsAvailable());
    // A default handle points at no entry at all, which is a different null from an entry without
    // a guard.
    EXPECT_FALSE(GuardHandle().IsAvailable());
}

// Neither BestJobInfo nor Inventory is bound here, so CreateJobGuards has to return before it
// resolves them.
TEST(GuardRegistryTest, NoJobInfoGivesNoJobGuard) {
    di::Container container;
    container.Install<GuardsInstaller>();
    container.Bind<IGuard>().FromInstance(std::make_shared<GuardStub>("Investments"));
    EXPECT_TRUE(container.Resolve<Guard>()->IsAvailable("Investments"));
    // Only the stub is counted: without infos the job-guard statement adds no entry, not even a
    // null one.
    EXPECT_EQ(container.ResolveAll<IGuard>().size(), 1u);
}

}  // namespace
}  // namespace GameCore
