/*
 * Builds the ordered list of tutorial stages as plain data, with no scripts attached. A
 * NewItemGroup expands into two or four linked stages, and StagesCatalogue::Stages sets the groups
 * between stages that are written out one by one. Stages are tied together by name alone:
 * dependencies refer to other stages by name, and BindStages finds scripts the same way, so a
 * rename has to be made in all those places. Each call to Stages returns a new vector that the
 * caller may keep or change.
 */
#include "tutorial/catalogue/StagesCatalogue.h"

#include "core/items/ItemsNames.h"

namespace Tutorial {

namespace {

using Names = std::vector<std::string>;

const Names Main{"MainOnEnter", "Main"};
// Holds the same two names as Main in the other order. MakeStage adds locations in list order,
// while the catalogue's test sorts them before comparing.
const Names MainFirst{"Main", "MainOnEnter"};
const Names MiniGameIntro{"MainOnEnter", "MainOnCloseDialog"};
const Names Meta{"Meta", "MetaOnEnter"};
// An empty list, so MakeStage adds no location to a stage defined with it.
const Names Any{};

// The flag chain becomes ContinueStages and always becomes ShowAlways; they are neighbouring
// bools, so swapped arguments still compile. The values fill StageDefinition by position and must
// follow the order of its fields. For dependencies, nullopt and an empty list are different
// values.
StageDefinition Define(std::string name, Names locations, std::optional<Names> dependencies, bool chain,
                       bool always, StageInstaller installer = StageInstaller::Tutorial) {
    return StageDefinition{
        std::move(name), std::move(locations), std::move(dependencies), chain, always, installer, {}};
}

// Stages() returns a temporary that lives until the loop ends, so its elements can be moved out
// without touching the group.
void Append(std::vector<StageDefinition>& stages, const NewItemGroup& group) {
    for (StageDefinition& stage : group.Stages()) {
        stages.push_back(std::move(stage));
    }
}

}  // namespace

// ItemIndex counts from 0 while the names count from 1: Business with index 0 gives "business_1",
// Job with index 2 gives "Job1.3" and Food with index 0 gives "Food1".
std::string NewItemGroup::ItemName() const {
    if (Category == "Business") {
        return "business_" + std::to_string(ItemIndex + 1);
    }
    if (Category == "Job") {
        return ItemsDefinition::ItemsNames::Job(0, ItemIndex);
    }
    return ItemsDefinition::ItemsNames::GetName(Category, ItemIndex);
}

// These names must match what Stages() builds for the same variant, because
// ItemsTutorialCompletion is given this list while the bound stages come from the other.
std::vector<std::string> NewItemGroup::GetAllStagesNames() const {
    if (IsLongVariant) {
        return {IntroStage(), OpenSectionStage(), SectionOpenedStage(), ActivateStage()};
    }
    return {IntroStage(), ActivateStage()};
}

std::vector<StageDefinition> NewItemGroup::Stages() const {
    // A job's intro gets no location, while the intro of every other category gets the two main
    // ones.
    const Names introLocations = Category == "Job" ? Any : Main;
    std::optional<Names> introDependencies;
    // DependentStage holds back the intro only; the stages after it wait on the intro or on one
    // another.
    if (DependentStage) {
        introDependencies = Names{*DependentStage};
    }
    std::vector<StageDefinition> stages;
    stages.push_back(Define(IntroStage(), introLocations, introDependencies, true, false));
    if (IsLongVariant) {
        // Both section stages depend on the intro, not on each other. The second one is located in
        // the category's own section, such as "Accommodation".
        stages.push_back(Define(OpenSectionStage(), Main, Names{IntroStage()}, true, false));
        stages.push_back(Define(SectionOpenedStage(), Names{Category}, Names{IntroStage()}, true, false));
    }
    // Activation waits for the step just before it in its variant: AccommodationActivate for
    // AccommodationOpened, but FoodActivate for FoodIntro.
    stages.push_back(Define(ActivateStage(), Main, Names{IsLongVariant ? SectionOpenedStage() : IntroStage()},
                            true, false));
    for (StageDefinition& stage : stages) {
        stage.Group = Name;
    }
    return stages;
}

const std::vector<NewItemGroup>& StagesCatalogue::NewItemGroups() {
    // The two optional columns are the required job, set only for Business, and the stage the
    // intro depends on, set only for Education. The last column picks the four-stage variant.
    // Stages() takes the rows by index, so a row put in the middle shifts the later groups, and
    // one added at the end is not listed until Stages() appends it.
    static const std::vector<NewItemGroup> groups{
        {"Accommodation", "Accommodation", 0, std::nullopt, std::nullopt, true},
        {"Job1", "Job", 0, std::nullopt, std::nullopt, false},
        {"Food", "Food", 0, std::nullopt, std::nullopt, false},
        {"Job2", "Job", 1, std::nullopt, std::nullopt, false},
        {"Clothes", "Clothes", 0, std::nullopt, std::nullopt, false},
        {"Job3", "Job", 2, std::nullopt, std::nullopt, false},
        {"Education", "Education", 0, std::nullopt, "Vizorado", false},
        {"Business", "Business", 0, std::string(BusinessRequiredJobName), std::nullopt, false},
    };
    return groups;
}

std::vector<StageDefinition> StagesCatalogue::Stages(bool timeMachine) {
    const std::vector<NewItemGroup>& groups = NewItemGroups();
    std::vector<StageDefinition> stages;
    // Accommodation gives four stages and the other five groups two each, so these take positions
    // 1 to 14 and MainPart comes 15th.
    for (std::size_t i = 0; i < 6; ++i) {
        Append(stages, groups[i]);
    }
    stages.push_back(Define("MainPart", Main, std::nullopt, true, false));
    // EducationIntro stands ahead of the Vizorado stages yet depends on "Vizorado", so list order
    // here is not the order of play.
    Append(stages, groups[6]);
    stages.push_back(Define("VizoradoIntro", Main, std::nullopt, true, false));
    stages.push_back(Define("VizoradoOpenSection", Main, Names{"VizoradoIntro"}, true, false));
    stages.push_back(Define("Vizorado", Names{"Vizorado"}, Names{"VizoradoIntro"}, true, false));
    Append(stages, groups[7]);
    stages.push_back(Define("BusinessCollect", Any, std::nullopt, true, false));
    stages.push_back(Define("BusinessUpgrade", Any, std::nullopt, true, false));
    stages.push_back(Define("MainPartEnd", Main, std::nullopt, true, false));
    stages.push_back(Define("Wishes", Any, std::nullopt, true, false));
    // From this stage on every definition sets ShowAlways, and none before it does; a new stage
    // has to go on the right side of that line.
    stages.push_back(Define("SellTransport", Names{"Transport"}, std::nullopt, true, true));
    stages.push_back(Define("Health", Any, std::nullopt, true, true));
    stages.push_back(Define("Happiness", Any, std::nullopt, true, true));
    stages.push_back(Define("BalanceInfo", Names{"MainOnEnter"}, Names{"MainPartEnd"}, false, true));
    stages.push_back(Define("Store", Names{"StoreOnEnter"}, std::nullopt, false, true));
    stages.push_back(Define("MetaStarCurrency", Main, std::nullopt, false, true));
    stages.push_back(Define("MetaIntro", Any, std::nullopt, true, true));
    stages.push_back(Define("CollectionStars", MainFirst, Names{"MetaIntro"}, false, true));
    stages.push_back(Define("BankStars", MainFirst, Names{"MetaIntro"}, false, true));
    stages.push_back(Define("MetaIntroEnd", MainFirst, Names{"BankStars"}, true, true));
    stages.push_back(Define("MetaBuild", Meta, std::nullopt, true, true));
    stages.push_back(Define("MetaUpgrade", Meta, Names{"MetaBuild"}, true, true));
    // The extra stage goes between MetaUpgrade and GuessCard and moves every later stage down one
    // place.
    if (timeMachine) {
        stages.push_back(Define("TimeMachine", MainFirst, std::nullopt, false, true));
    }
    stages.push_back(Define("GuessCard", Names{"GuessCardOnEnter"}, std::nullopt, true, true));
    stages.push_back(Define("LifeTime", Any, std::nullopt, false, true));
    stages.push_back(Define("YearsLeft", Names{"MainOnEnter"}, std::nullopt, false, true));
    stages.push_back(Define("SlotsIntro", MiniGameIntro, std::nullopt, false, true));
    stages.push_back(Define("TwoCardsCoinsIntro", MiniGameIntro, std::nullopt, false, true));
    stages.push_back(Define("GuessCardCoinsIntro", MiniGameIntro, std::nullopt, false, true));
    stages.push_back(Define("MetaFinale", Names{"Meta"}, std::nullopt, true, true));
    stages.push_back(Define("Collection", Any, std::nullopt, false, true));
    stages.push_back(Define("Dialog", Any, std::nullopt, true, true));
    stages.push_back(
        Define("TwoCardsCoinsEnd", Names{"CoinsTwoCards"}, Names{"TwoCardsCoinsIntro"}, true, true));
    // The last four stages carry the bank installer, so BindStages passes over them when called
    // for the ordinary tutorial.
    const StageInstaller bank = StageInstaller::BankTutorial;
    stages.push_back(Define("BankIntro", Any, std::nullopt, true, true, bank));
    stages.push_back(Define("Bank", Any, Names{"BankIntro"}, true, true, bank));
    stages.push_back(Define("Notifications", Any, std::nullopt, true, true, bank));
    stages.push_back(Define("GoalDeposit", Any, std::nullopt, true, true, bank));
    return stages;
}

std::vector<StageDefinition> StagesCatalogue::NotInstalledStages() {
    // BindStages reads only Stages(), so nothing here gets bound through this list. TimeMachine is
    // defined with the same values in both places, and a change to one has to be repeated in the
    // other.
    std::vector<StageDefinition> stages;
    stages.push_back(Define("BankFinale", Any, Names{"Bank"}, true, true, StageInstaller::BankTutorial));
    stages.push_back(Define("TimeMachine", MainFirst, std::nullopt, false, true));
    stages.push_back(Define("DailyBonus", Any, Names{"Slots"}, true, false));
    stages.push_back(Define("Slots", Any, Names{"Marital"}, true, false));
    stages.push_back(Define("Goals", Any, Names{"BusinessUpgrade"}, true, false));
    stages.push_back(Define("SecondGoal", Names{"MainOnEnter"}, Names{"Goals"}, true, false));
    return stages;
}

}  // namespace Tutorial
