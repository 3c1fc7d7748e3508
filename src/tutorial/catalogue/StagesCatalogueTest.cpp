/*
 * Pins down the stage catalogue: the order and conditions of its stages, the expansion of the
 * new-item groups, and the way definitions become bound stages. The first tests compare plain data
 * with tables written out by hand, so a change to the catalogue must be repeated here on purpose.
 * The last two go further, one counting the stages a started world holds and the other building a
 * single stage through MakeStage. Several checks use fixed positions, which shift when a stage is
 * inserted ahead of them.
 */
#include "tutorial/catalogue/StagesCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tutorial/catalogue/StageScripts.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/testing/BankServices.h"
#include "tutorial/testing/ScriptServices.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using Names = std::vector<std::string>;

// One expected stage. The installer has no column, because the test derives it from the position.
struct Row {
    const char* Name;
    Names Locations;
    std::optional<Names> Depends;
    bool Chain;
    bool Always;
};

const Names Main{"MainOnEnter", "Main"};
const Names MainFirst{"Main", "MainOnEnter"};
const Names MiniGame{"MainOnEnter", "MainOnCloseDialog"};
const Names Meta{"Meta", "MetaOnEnter"};

// The catalogue as the game's design lists it, position by position.
const std::vector<Row>& Expected() {
    // An empty pair of braces in the second column means no locations, and nullopt in the third
    // means no dependencies. The group rows are spelled out stage by stage instead of being built
    // from NewItemGroup, so a mistake in the expansion cannot repeat itself in the expected
    // values.
    static const std::vector<Row> rows{
        {"AccommodationIntro", Main, std::nullopt, true, false},
        {"AccommodationOpen", Main, Names{"AccommodationIntro"}, true, false},
        {"AccommodationOpened", {"Accommodation"}, Names{"AccommodationIntro"}, true, false},
        {"AccommodationActivate", Main, Names{"AccommodationOpened"}, true, false},
        {"Job1Intro", {}, std::nullopt, true, false},
        {"Job1Activate", Main, Names{"Job1Intro"}, true, false},
        {"FoodIntro", Main, std::nullopt, true, false},
        {"FoodActivate", Main, Names{"FoodIntro"}, true, false},
        {"Job2Intro", {}, std::nullopt, true, false},
        {"Job2Activate", Main, Names{"Job2Intro"}, true, false},
        {"ClothesIntro", Main, std::nullopt, true, false},
        {"ClothesActivate", Main, Names{"ClothesIntro"}, true, false},
        {"Job3Intro", {}, std::nullopt, true, false},
        {"Job3Activate", Main, Names{"Job3Intro"}, true, false},
        {"MainPart", Main, std::nullopt, true, false},
        {"EducationIntro", Main, Names{"Vizorado"}, true, false},
        {"EducationActivate", Main, Names{"EducationIntro"}, true, false},
        {"VizoradoIntro", Main, std::nullopt, true, false},
        {"VizoradoOpenSection", Main, Names{"VizoradoIntro"}, true, false},
        {"Vizorado", {"Vizorado"}, Names{"VizoradoIntro"}, true, false},
        {"BusinessIntro", Main, std::nullopt, true, false},
        {"BusinessActivate", Main, Names{"BusinessIntro"}, true, false},
        {"BusinessCollect", {}, std::nullopt, true, false},
        {"BusinessUpgrade", {}, std::nullopt, true, false},
        {"MainPartEnd", Main, std::nullopt, true, false},
        {"Wishes", {}, std::nullopt, true, false},
        {"SellTransport", {"Transport"}, std::nullopt, true, true},
        {"Health", {}, std::nullopt, true, true},
        {"Happiness", {}, std::nullopt, true, true},
        {"BalanceInfo", {"MainOnEnter"}, Names{"MainPartEnd"}, false, true},
        {"Store", {"StoreOnEnter"}, std::nullopt, false, true},
        {"MetaStarCurrency", Main, std::nullopt, false, true},
        {"MetaIntro", {}, std::nullopt, true, true},
        {"CollectionStars", MainFirst, Names{"MetaIntro"}, false, true},
        {"BankStars", MainFirst, Names{"MetaIntro"}, false, true},
        {"MetaIntroEnd", MainFirst, Names{"BankStars"}, true, true},
        {"MetaBuild", Meta, std::nullopt, true, true},
        {"MetaUpgrade", Meta, Names{"MetaBuild"}, true, true},
        {"GuessCard", {"GuessCardOnEnter"}, std::nullopt, true, true},
        {"LifeTime", {}, std::nullopt, false, true},
        {"YearsLeft", {"MainOnEnter"}, std::nullopt, false, true},
        {"SlotsIntro", MiniGame, std::nullopt, false, true},
        {"TwoCardsCoinsIntro", MiniGame, std::nullopt, false, true},
        {"GuessCardCoinsIntro", MiniGame, std::nullopt, false, true},
        {"MetaFinale", {"Meta"}, std::nullopt, true, true},
        {"Collection", {}, std::nullopt, false, true},
        {"Dialog", {}, std::nullopt, true, true},
        {"TwoCardsCoinsEnd", {"CoinsTwoCards"}, Names{"TwoCardsCoinsIntro"}, true, true},
        {"BankIntro", {}, std::nullopt, true, true},
        {"Bank", {}, Names{"BankIntro"}, true, true},
        {"Notifications", {}, std::nullopt, true, true},
        {"GoalDeposit", {}, std::nullopt, true, true},
    };
    return rows;
}

// Takes its argument by value, so the caller's list keeps its order. It makes a comparison of
// locations independent of order: {"Main", "MainOnEnter"} and {"MainOnEnter", "Main"} count as
// equal.
Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(StagesCatalogueTest, TheFiftyTwoStagesInOrderWithTheirConditions) {
    const std::vector<StageDefinition> stages = StagesCatalogue::Stages();
    // Both sizes are asserted, not just expected, because the loop indexes the two lists together
    // and would read past the end of a shorter one.
    ASSERT_EQ(stages.size(), 52u);
    ASSERT_EQ(Expected().size(), 52u);
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const Row& row = Expected()[i];
        const StageDefinition& stage = stages[i];
        // Failure messages count from 1, as the positions in the test comments do, while the index
        // counts from 0.
        const std::string at = "#" + std::to_string(i + 1) + " " + row.Name;
        EXPECT_EQ(stage.Name, row.Name) << at;
        EXPECT_EQ(Sorted(stage.Locations), Sorted(row.Locations)) << at;
        // Dependencies are compared as they stand, unsorted, and nullopt does not equal an empty
        // list.
        EXPECT_EQ(stage.DependentStages, row.Depends) << at;
        EXPECT_EQ(stage.ContinueStages, row.Chain) << at;
        EXPECT_EQ(stage.ShowAlways, row.Always) << at;
        // Indices 0 to 47 belong to the ordinary tutorial and 48 to 51 to the bank, which makes
        // the last four stages BankIntro, Bank, Notifications and GoalDeposit.
        EXPECT_EQ(stage.Installer, i < 48 ? StageInstaller::Tutorial : StageInstaller::BankTutorial) << at;
    }
}

// With the tutorial off, only positions 27 to 52 may start.
TEST(StagesCatalogueTest, WithTheTutorialOffOnlyTheLaterStagesStart) {
    const std::vector<StageDefinition> stages = StagesCatalogue::Stages();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        // Index 26 is position 27, SellTransport. The equality checks both directions: a stage
        // before it with the flag set fails just as one after it without the flag does.
        EXPECT_EQ(stages[i].ShowAlways, i >= 26) << stages[i].Name;
    }
}

TEST(StagesCatalogueTest, StagesOfOtherInstallersAndTheTimeMachineAreNotListed) {
    std::vector<std::string> listed;
    for (const StageDefinition& stage : StagesCatalogue::Stages()) {
        listed.push_back(stage.Name);
    }
    // Every definition kept aside is looked up among the default stages. TimeMachine passes
    // because Stages() is called without its switch here.
    for (const StageDefinition& stage : StagesCatalogue::NotInstalledStages()) {
        EXPECT_EQ(std::count(listed.begin(), listed.end(), stage.Name), 0) << stage.Name;
    }
    const std::vector<StageDefinition> withMachine = StagesCatalogue::Stages(true);
    // One more than the usual 52. The neighbours on both sides are checked too, so the test fixes
    // where the stage is inserted as well as its presence.
    ASSERT_EQ(withMachine.size(), 53u);
    EXPECT_EQ(withMachine[37].Name, "MetaUpgrade");
    EXPECT_EQ(withMachine[38].Name, "TimeMachine");
    EXPECT_FALSE(withMachine[38].ContinueStages);
    EXPECT_TRUE(withMachine[38].ShowAlways);
    EXPECT_EQ(withMachine[39].Name, "GuessCard");
}

TEST(StagesCatalogueTest, TheNewItemGroupsGiveTheirStagesItemsAndGaps) {
    // Expected values for one group: the item its lesson teaches, its stage names in order, and
    // the result of IntroNextStageCooldown().
    struct GroupRow {
        const char* Name;
        const char* Item;
        Names Stages;
        float Gap;
    };
    // Accommodation is the one long variant, with four stages and a gap of 10; the others have two
    // stages and a gap of 15. The rows follow the order of NewItemGroups(), since they are
    // compared by index.
    const std::vector<GroupRow> expected{
        {"Accommodation",
         "Accommodation1",
         {"AccommodationIntro", "AccommodationOpen", "AccommodationOpened", "AccommodationActivate"},
         10.0f},
        {"Job1", "Job1.1", {"Job1Intro", "Job1Activate"}, 15.0f},
        {"Food", "Food1", {"FoodIntro", "FoodActivate"}, 15.0f},
        {"Job2", "Job1.2", {"Job2Intro", "Job2Activate"}, 15.0f},
        {"Clothes", "Clothes1", {"ClothesIntro", "ClothesActivate"}, 15.0f},
        {"Job3", "Job1.3", {"Job3Intro", "Job3Activate"}, 15.0f},
        {"Education", "Education1", {"EducationIntro", "EducationActivate"}, 15.0f},
        {"Business", "business_1", {"BusinessIntro", "BusinessActivate"}, 15.0f},
    };
    const std::vector<NewItemGroup>& groups = StagesCatalogue::NewItemGroups();
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].Name, expected[i].Name);
        EXPECT_EQ(groups[i].ItemName(), expected[i].Item) << expected[i].Name;
        EXPECT_EQ(groups[i].GetAllStagesNames(), expected[i].Stages) << expected[i].Name;
        // Exact comparison of floats works here because 10 and 15 are represented without
        // rounding.
        EXPECT_EQ(groups[i].IntroNextStageCooldown(), expected[i].Gap) << expected[i].Name;
    }
    // Business is the last group, at index 7. Its required job is checked on its own, as GroupRow
    // has no column for it.
    EXPECT_EQ(groups[7].RequiredJobName, std::optional<std::string>("AdditionalJob1.2"));
}

// A stage without its script is not bound, and the game plays as if it were passed.
TEST(StagesCatalogueTest, AStageIsListedOnceItsScriptExists) {
    Testing::TutorialWorld world;
    // The bank services share the world's dispatcher and are bound before the world starts, so
    // that the factories of the bank lessons can resolve what they need when the stages are made.
    Testing::BankServices bank(world.Dispatcher);
    bank.Bind(world.Container);
    // The count below includes the four bank stages, and this installer is the one that binds
    // them.
    world.Container.Install<BankTutorialInstaller>();
    world.Start();
    // The expected number is computed through StageScripts::Find, the same lookup BindStages uses,
    // so it follows along when a script is added. A stage whose feature is absent still counts,
    // because its factory exists.
    std::size_t scripted = 0;
    for (const StageDefinition& stage : StagesCatalogue::Stages()) {
        scripted += StageScripts::Find(stage.Name) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(world.Starter()->GetStages().size(), scripted);
}

TEST(StagesCatalogueTest, AStageIsMadeWithItsDefinition) {
    // Index 29 is BalanceInfo, a useful sample: it has one location, one dependency, and flags
    // that differ from each other, so a mix-up of the two would show. The element is copied, as
    // the vector is gone after this line.
    const StageDefinition definition = StagesCatalogue::Stages()[29];
    auto progress = std::make_shared<TutorialProgress>();
    auto stage = MakeStage(definition, std::make_shared<Testing::ScriptedStage>([](TutorialLayer& layer) {
                               return Testing::WaitThenFinish(layer, 0, true);
                           }),
                           progress);
    EXPECT_EQ(stage->Name(), "BalanceInfo");
    // MainOnEnter and Main are separate names: accepting the first does not imply the second.
    EXPECT_TRUE(stage->AcceptLocation("MainOnEnter"));
    EXPECT_FALSE(stage->AcceptLocation("Main"));
    EXPECT_FALSE(stage->ContinueStages());
    EXPECT_TRUE(stage->ShowAlways());
    EXPECT_FALSE(stage->IsReady()) << "it waits for the main part's end";
    // The stage shares this progress object, so marking the dependency here changes the next
    // answer of IsReady() without touching the stage.
    progress->MarkStageAsPassed("MainPartEnd");
    EXPECT_TRUE(stage->IsReady());
}

}  // namespace
}  // namespace Tutorial
