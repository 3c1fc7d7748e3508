/*
 * Checks which main-screen features the tutorial's guards open, in what order they are registered,
 * and what lock text each shows. A GuardsWorld builds its own catalogue, player state and
 * container, then binds the real guards and texts over them. The tests change that state through
 * Hold, TakeJob, Progress, Businesses and Texts, and read the outcome back through IsOpen and
 * TextOf. The container holds the same shared objects as the fixture's fields, so a change made
 * after binding is what the guards must see.
 */
#include "tutorial/guards/TutorialGuards.h"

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
#include "core/catalogue/JobLibrary.h"
#include "core/guards/Guard.h"
#include "core/guards/GuardsInstaller.h"
#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/ItemsSections.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/payments/IBusinessManager.h"
#include "di/Container.h"
#include "frame/game/GameState.h"
#include "platform/culture/Culture.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "tutorial/stages/TutorialProgress.h"
#include "util/localization/Localization.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"

namespace Tutorial {
namespace {

using GameCore::Testing::Table;

class FirstBusiness final : public PaymentsSystem::IBusinessManager {
public:
    std::size_t GetBusinessesCount() const override { return 2; }
    bool IsCompleted(std::size_t index) const override { return index == 0 && Bought; }
    ProjectUtils::BigNumber GetUpgradeCost(std::size_t) const override { return {}; }
    ProjectUtils::BigNumber GetIncomePerGameDay(std::size_t) const override { return {}; }
    bool Bought = false;
};

// The tutorial's guards and texts in a registry of their own, over a small catalogue whose jobs
// run Job1.1, Job1.2, AdditionalJob1.2, Job1.3, Job1.6.
struct GuardsWorld {
    // The fields below are initialised before this body runs, so each instance handed to the
    // container already exists. The flag picks whether passed stages may open features.
    explicit GuardsWorld(bool tutorial) {
        State->ShowTutorial = tutorial;
        Container.Bind<CoreItems::JobLibrary>().FromInstance(Jobs);
        Container.Bind<GameCore::BestJobInfo>().FromInstance(BestJob);
        Container.Bind<GameCore::Inventory>().FromInstance(Held);
        Container.Bind<PaymentsSystem::IBusinessManager>().FromInstance(Businesses);
        Container.Bind<TutorialProgress>().FromInstance(Progress);
        Container.Bind<ProjectUtils::GameState>().FromInstance(State);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        Container.Bind<LocalizationUtils::TranslationTable>().FromInstance(Texts);
        GameCore::GuardsInstaller::BindGuard(Container);
        TutorialGuards::Bind(Container);
        Container.Bind<GameView::GuardUnlockInfo>().AsSingle();
    }

    // Asks the combined Guard by tag rather than one tutorial guard, so the answer is the one the
    // container's whole set of guards gives.
    bool IsOpen(const std::string& tag) { return Container.Resolve<GameCore::Guard>()->IsAvailable(tag); }
    std::optional<std::string> TextOf(const std::string& tag) {
        return Container.Resolve<GameView::GuardUnlockInfo>()->GetUnlockDescription(tag);
    }
    // The name must be in one of the tables below. The cast yields null for an item that is not an
    // IInventoryItem, and that null would go straight into the inventory.
    void Hold(const std::string& name) {
        Held->AddItem(std::dynamic_pointer_cast<const GameCore::IInventoryItem>(Factory->Create(name)));
    }
    // A job counts in two places: as an item held in the inventory and as the best job reached.
    // Doing only one would leave the rules that look at the other unmet.
    void TakeJob(const std::string& name) {
        Hold(name);
        BestJob->ReportNewJob(name);
    }

    // Fields are initialised in the order they are declared, so the libraries must stay above
    // Factory and BestJob, and Texts above Localization. This table gives one level 1 item for
    // each section the cases need to hold.
    std::shared_ptr<CoreItems::InventoryLibrary> Items = std::make_shared<CoreItems::InventoryLibrary>(
        CoreItems::InventoryItemsReader(Table("Name,Section,Category,Level,CostPerMonth,Cost\n"
                                              "Food1,Main,Food,1,10,0\n"
                                              "Accommodation1,Main,Accommodation,1,10,0\n"
                                              "Marital1,Main,Marital,1,10,0\n"
                                              "Transport1,Main,Transport,1,10,0\n"))
            .Read());
    // The order matters to the cases: reaching Job1.3 also satisfies a rule that asks for
    // AdditionalJob1.2, which comes earlier, but not one that asks for Job1.6.
    std::shared_ptr<CoreItems::JobLibrary> Jobs = std::make_shared<CoreItems::JobLibrary>(
        CoreItems::JobItemsReader(Table("Name,Section,Level,Income\n"
                                        "Job1.1,Main,1,100\n"
                                        "Job1.2,Main,1,110\n"
                                        "AdditionalJob1.2,Additional,1,40\n"
                                        "Job1.3,Main,1,120\n"
                                        "Job1.6,Main,1,150\n"))
            .Read(),
        [](std::uint32_t level) { return ItemsDefinition::ItemsSections::Job(level); });
    // Only the header row, so there are no courses; the library exists because the factory takes
    // one.
    std::shared_ptr<CoreItems::EducationLibrary> Courses = std::make_shared<CoreItems::EducationLibrary>(
        CoreItems::EducationItemsReader(Table("Name,Section,Level,Duration,CostPerMonth,Requirement\n"))
            .Read());
    std::shared_ptr<GameCore::ItemsFactory> Factory =
        GameCore::ItemsFactory::CreateDefault(Items, Jobs, Courses);
    // Built on the same Jobs library that the container hands to the guards, so both rank jobs by
    // one catalogue.
    std::shared_ptr<GameCore::BestJobInfo> BestJob = std::make_shared<GameCore::BestJobInfo>(Jobs);
    std::shared_ptr<GameCore::Inventory> Held = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<FirstBusiness> Businesses = std::make_shared<FirstBusiness>();
    std::shared_ptr<TutorialProgress> Progress = std::make_shared<TutorialProgress>();
    std::shared_ptr<ProjectUtils::GameState> State = std::make_shared<ProjectUtils::GameState>();
    std::shared_ptr<LocalizationUtils::TranslationTable> Texts =
        std::make_shared<LocalizationUtils::TranslationTable>();
    // Reads from the same Texts table the tests fill, so a text set after construction can still
    // be found.
    std::shared_ptr<LocalizationUtils::Localization> Localization =
        std::make_shared<LocalizationUtils::Localization>(
            std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en")), Texts);
    di::Container Container;
};

// Both lists are compared whole, so an extra, missing or moved entry fails. Fifteen guards less
// the two without a text leave thirteen texts in the same relative order.
TEST(TutorialGuardsTest, FifteenGuardsAndThirteenTextsInTheTableOrder) {
    GuardsWorld world(true);
    std::vector<std::string> guards;
    for (const auto& guard : world.Container.ResolveAll<GameCore::IGuard>()) {
        guards.push_back(guard->Tag());
    }
    const std::vector<std::string> order{
        "Marital", "Lovers", "Transport", "Bank", "Vizorado",       "Goals",    "EndlessFortune", "Food",
        "Clothes", "Job",    "Education", "Pets", "FriendshipTree", "Business", "Accommodation"};
    EXPECT_EQ(guards, order);
    std::vector<std::string> texts;
    for (const auto& text : world.Container.ResolveAll<GameView::IGuardUnlockInfo>()) {
        texts.push_back(text->Name());
    }
    // Derived from the guards' order instead of written out again; std::erase keeps the remaining
    // tags in sequence.
    std::vector<std::string> withText = order;
    std::erase(withText, "Lovers");
    std::erase(withText, "Accommodation");
    EXPECT_EQ(texts, withText);
}

// For a job rule the job's title replaces {Job}: Food needs Job1.1, titled "Courier", which gives
// "Food opens when you become Courier". For a section rule the section picks a whole text, with
// nothing to fill in. A feature without a text gives nullopt rather than an empty string.
TEST(TutorialGuardsTest, TheLockTextsNameTheJobOrTheSection) {
    GuardsWorld world(true);
    world.Texts->Set("ItemsTitles/Job1.1", "Courier");
    world.Texts->Set("ItemsTitles/Job1.3", "Clerk");
    world.Texts->Set("GUI/FoodGuardMsg", "Food opens when you become {Job}");
    world.Texts->Set("GUI/JobUnlockGuardMsg", "Opens when you become {Job}");
    world.Texts->Set("Tutorial/UnlockOnPets", "Have a family");
    world.Texts->Set("Tutorial/UnlockOnMarital", "Have a partner");
    EXPECT_EQ(world.TextOf("Food"), "Food opens when you become Courier");
    // No text of its own: the general job text.
    EXPECT_EQ(world.TextOf("Vizorado"), "Opens when you become Clerk");
    // The section is used as written: the pets' text for the bank.
    EXPECT_EQ(world.TextOf("Bank"), "Have a family");
    EXPECT_EQ(world.TextOf("FriendshipTree"), "Have a family");
    EXPECT_EQ(world.TextOf("Pets"), "Have a partner");
    EXPECT_EQ(world.TextOf("Lovers"), std::nullopt);
    EXPECT_EQ(world.TextOf("Accommodation"), std::nullopt);
    // A text is read at each use, so it follows the language.
    world.Texts->Set("Tutorial/UnlockOnPets", "Ten una familia");
    EXPECT_EQ(world.TextOf("Bank"), "Ten una familia");
}

// Each row sets up one state and lists tags that must be open and tags that must be closed. Rows
// come partly in pairs, with the same stages passed and the tutorial on and then off, which shows
// that the stage alone is not enough.
TEST(TutorialGuardsTest, APassedStageOpensOnlyWithTheTutorialOnElseTheOrdinaryRuleDecides) {
    // Open and Closed need not cover every tag. A tag in neither list is simply not checked, so a
    // new feature has to be added to the rows that concern it.
    struct Case {
        const char* Name;
        bool Tutorial;
        std::function<void(GuardsWorld&)> Setup;
        std::vector<std::string> Open;
        std::vector<std::string> Closed;
    };
    // The inner lambda copies the stage names, because the parameter is gone by the time Setup is
    // called in the loop below.
    const auto passed = [](std::vector<std::string> stages) {
        return [stages](GuardsWorld& w) {
            for (const auto& stage : stages) {
                w.Progress->MarkStageAsPassed(stage);
            }
        };
    };
    // The thirteen features that start locked; the two left out are open from the start.
    const std::vector<std::string> allButStubs{
        "Marital", "Transport", "Bank",      "Vizorado", "Goals",          "EndlessFortune", "Food",
        "Clothes", "Job",       "Education", "Pets",     "FriendshipTree", "Business"};
    // Holding Job1.3 opens Vizorado, which asks for that very job, and Business, which asks for
    // the earlier AdditionalJob1.2, while Marital and Transport wait for a later one. Job1.6 opens
    // those two but not Bank or Pets, which follow a section instead: Marital1 in the inventory
    // opens them. Buying the first business opens Goals and Business without any job.
    const Case cases[] = {
        {"a new life", true, [](GuardsWorld&) {}, {"Lovers", "Accommodation"}, allButStubs},
        {"a new life without the tutorial",
         false,
         [](GuardsWorld&) {},
         {"Lovers", "Accommodation"},
         allButStubs},
        {"wishes passed", true, passed({"Wishes"}), {"Marital", "Lovers", "Transport"}, {"Food", "Bank"}},
        {"wishes passed, tutorial off", false, passed({"Wishes"}), {"Lovers"}, {"Marital", "Transport"}},
        {"marital by its job",
         false,
         [](GuardsWorld& w) { w.TakeJob("Job1.6"); },
         {"Marital", "Transport", "Food", "Clothes", "Vizorado", "Education", "Business", "Job"},
         {"Bank", "Pets"}},
        {"a job before marital's",
         false,
         [](GuardsWorld& w) { w.TakeJob("Job1.3"); },
         {"Vizorado", "Education", "Business"},
         {"Marital", "Transport"}},
        {"a transport held", false, [](GuardsWorld& w) { w.Hold("Transport1"); }, {"Transport"}, {"Marital"}},
        {"a partner held",
         false,
         [](GuardsWorld& w) { w.Hold("Marital1"); },
         {"Marital", "Bank", "Pets", "FriendshipTree"},
         {"Transport", "Job"}},
        {"bank intro passed", true, passed({"BankIntro"}), {"Bank", "Pets", "FriendshipTree"}, {"Marital"}},
        {"bank intro passed, tutorial off",
         false,
         passed({"BankIntro"}),
         {},
         {"Bank", "Pets", "FriendshipTree"}},
        {"an accommodation held", false, [](GuardsWorld& w) { w.Hold("Accommodation1"); }, {"Job"}, {"Food"}},
        {"the first job", false, [](GuardsWorld& w) { w.TakeJob("Job1.1"); }, {"Job", "Food"}, {"Clothes"}},
        {"the food intro passed", true, passed({"FoodIntro"}), {"Food"}, {"Job", "Clothes"}},
        {"the first business",
         false,
         [](GuardsWorld& w) { w.Businesses->Bought = true; },
         {"Goals", "Business"},
         {"Vizorado"}},
        {"the business intro passed",
         true,
         passed({"BusinessIntro", "VizoradoIntro"}),
         {"Business", "Vizorado"},
         {"Goals"}},
        {"the business stages, tutorial off",
         false,
         passed({"BusinessIntro", "BusinessActivate"}),
         {},
         {"Business", "Goals"}},
    };
    // A fresh world for each row keeps items, jobs and passed stages from leaking into the next
    // one.
    for (const Case& c : cases) {
        GuardsWorld world(c.Tutorial);
        // Runs after the guards are bound, so the row passes only if they look at the state when
        // asked.
        c.Setup(world);
        for (const auto& tag : c.Open) {
            // EXPECT lets the remaining tags and rows run after a failure, and the message names
            // the row and the tag at fault.
            EXPECT_TRUE(world.IsOpen(tag)) << c.Name << ": " << tag;
        }
        for (const auto& tag : c.Closed) {
            EXPECT_FALSE(world.IsOpen(tag)) << c.Name << ": " << tag;
        }
    }
}

// One world goes through open, closed and open again, so a guard that kept its first answer would
// fail. The last step also shows that the ordinary rule still works while the tutorial is on:
// Job1.1 opens Food with no stage passed.
TEST(TutorialGuardsTest, AnOrdinaryNewLifeLocksFoodAgainNothingIsCached) {
    GuardsWorld world(true);
    world.Progress->MarkStageAsPassed("FoodIntro");
    // An ASSERT, because the closed check after the reset proves nothing unless Food was open
    // before it.
    ASSERT_TRUE(world.IsOpen("Food"));
    world.Progress->Reset();
    EXPECT_FALSE(world.IsOpen("Food"));
    world.TakeJob("Job1.1");
    EXPECT_TRUE(world.IsOpen("Food"));
}

}  // namespace
}  // namespace Tutorial
