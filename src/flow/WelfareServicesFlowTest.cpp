/*
 * Drives the health and happiness layers through taps and reads the results back from both the
 * widgets and the model. The fixture turns the open list into rows of names, and those names lead
 * to the slot to read or tap, so a test refers to services by name and not by position. Tests put
 * the welfare values, coins or age in place directly, open a layer, take a service, then compare
 * the values with the price and effect the slot shows. The model and the window share one game, so
 * a model change made while a layer is open has to be announced before the widgets are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/GameObject.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "ui/items/lists/GroupItem.h"
#include "ui/items/lists/ItemsListBehaviour.h"
#include "ui/items/model/WelfareItem.h"
#include "ui/items/welfare/WelfareInfoItem.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "values/BigNumber.h"

namespace ProjectUtils {
namespace {

using ProjectUtils::BigNumber;

// The health and happiness layers of the main screen, as a player sees and uses their services.
class WelfareServicesFlowTest : public Testing::NewLifeTest {
protected:
    // The base set-up comes first because the lessons and the driver both need the running game.
    // The later lessons are passed before a test opens a layer.
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    // The driver is built on a reference to the game, so it goes before the base class tears the
    // game down.
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    // What a row of the open list holds: the names of its services, or its one item's name.
    std::vector<std::vector<std::string>> Rows() {
        std::vector<std::vector<std::string>> rows;
        // With no list open the result is empty, so a comparison with expected rows fails and does
        // not crash.
        ItemsListView::ItemsLazyList* list = Player->List();
        if (list == nullptr) {
            return rows;
        }
        for (const auto& row : list->GetItems()) {
            std::vector<std::string> names;
            // A row's key is either a group of services or a single item; the cast tells them
            // apart. Names keep the group's order, which Slot relies on to pick the child.
            if (const auto* group = dynamic_cast<const ItemsListView::GroupItem*>(row.Key.get())) {
                for (const auto& item : group->Items()) {
                    names.push_back(item->Name());
                }
            } else {
                names.push_back(row.Key->Name());
            }
            rows.push_back(names);
        }
        return rows;
    }

    // The slot that shows the service, dragged into view: the whole cell of a video service, the
    // row's child of a paid one.
    engine::GameObject* Slot(std::string_view name) {
        // Returns null when the name is not listed or its row cannot be shown. The first row
        // holding the name wins.
        const auto rows = Rows();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const auto found = std::find(rows[index].begin(), rows[index].end(), name);
            if (found == rows[index].end()) {
                continue;
            }
            engine::GameObject* cell = Player->ShowRow(static_cast<int>(index));
            if (cell == nullptr) {
                return nullptr;
            }
            const bool group = dynamic_cast<const ItemsListView::GroupItem*>(
                                   Player->List()->GetItems()[index].Key.get()) != nullptr;
            // The position of the name within its row is also the index of the child that shows
            // it: Health4 in the row Health3, Health4 is at offset 1, so child 1 of that cell. A
            // row that is not a group has no such children and the cell itself is the slot.
            return group ? cell->GetChild(static_cast<int>(found - rows[index].begin())) : cell;
        }
        return nullptr;
    }

    // A path that does not exist gives a marker text, so the comparison fails with a readable
    // message.
    static std::string TextOf(engine::GameObject& slot, std::string_view path) {
        engine::GameObject* object = slot.Find(path);
        return object != nullptr ? object->GetComponent<engine::widgets::Text>()->GetText() : "<missing>";
    }
    // False both for an object that is absent and for one hidden by itself or by a parent.
    static bool Shows(engine::GameObject& slot, std::string_view path) {
        engine::GameObject* object = slot.Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }
    // For slots with a take button only: neither the button nor its behaviour is checked for null.
    static bool Disabled(engine::GameObject& slot) {
        return slot.Find("TakeButton")->GetComponent<ButtonWithStatesBehaviour>()->IsDisabled();
    }

    // Taps the service's take button and agrees to the low-coins warning if it comes.
    void Take(std::string_view name) {
        // The slot is looked up on each call, so the row is scrolled into view again before the
        // tap.
        engine::GameObject* slot = Slot(name);
        // A fatal assertion leaves only this helper; the calling test carries on, and its own
        // expectations then fail as well.
        ASSERT_NE(slot, nullptr) << name;
        Player->Tap(*slot->Find("TakeButton"));
        // When no warning comes there is nothing to answer, so the same helper serves cheap, dear
        // and disabled services.
        Player->AnswerDialogs([](const std::string&) { return std::string("Confirm"); });
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }

    // The model changed outside the screens: they are told, as the game's own changes do.
    void Refresh() {
        // Post announces the change and the tick lets the screens act on it; tests call this after
        // setting coins under an open layer.
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick();
    }

    std::shared_ptr<GameCore::Welfare> Health() { return Resolve<GameCore::WelfareGroup>()->Health(); }
    std::shared_ptr<GameCore::Balance> Coins() { return Resolve<GameCore::Balance>(); }

    std::unique_ptr<Testing::PlayerDriver> Player;
};

// Pins the order and grouping of the rows at the starting age, then the look of one paid slot and
// of the video one. The vitamins' +3 and 60 are the numbers the later tests do their sums with.
TEST_F(WelfareServicesFlowTest, TheHealthLayerListsItsInformationItsVideoThenThePaidServicesTwoToARow) {
    ASSERT_TRUE(Player->OpenLayer("Health"));
    const std::vector<std::vector<std::string>> expected{{"HealthInfo"},         {"VideoHealth"},
                                                         {"Health1", "Health2"}, {"Health3", "Health4"},
                                                         {"Health5", "Health6"}, {"EndlessHealth"}};
    EXPECT_EQ(Rows(), expected) << "the store's endless health ends the list";

    engine::GameObject* vitamins = Slot("Health1");
    ASSERT_NE(vitamins, nullptr);
    EXPECT_EQ(TextOf(*vitamins, "Title"), "VITAMINS");
    EXPECT_EQ(TextOf(*vitamins, "Effect/Label"), "+3");
    EXPECT_EQ(TextOf(*vitamins, "Cost/Label"), "60");
    EXPECT_TRUE(Shows(*vitamins, "Cost/Coin"));
    EXPECT_FALSE(Shows(*vitamins, "Cooldown/Timer"));

    // The video's service is free; its button waits for a video that can be shown.
    engine::GameObject* video = Slot("VideoHealth");
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(TextOf(*video, "Title"), "ONLINE DOCTOR");
    EXPECT_EQ(TextOf(*video, "Cost/Label"), "Free");
    EXPECT_FALSE(Shows(*video, "Cost/Coin"));
    EXPECT_TRUE(Shows(*video, "TakeButton")) << "a video takes it";
    EXPECT_TRUE(Shows(*video, "TakeButton/VideoMark"));
}

// Each at the place of its category, with its own choice dialog.
TEST_F(WelfareServicesFlowTest, TheVideoServicesButtonOffersItsChoiceAndTheWatchedVideoTakesTheService) {
    struct Case {
        const char* Layer;
        const char* Service;
        const char* Choice;
    };
    // Each case ties a layer to its video service and to the dialog that must open for it, so a
    // dialog of the other category fails the lookup by path.
    const Case cases[] = {{"Health", "VideoHealth", "HealthRewardedVideoDialogPanel"},
                          {"Happiness", "VideoHappiness", "HappinessRewardedVideoDialogPanel"}};
    auto welfare = Resolve<GameCore::WelfareGroup>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Service);
        // The layer is a plain char pointer, so it is wrapped in a string_view to compare the text
        // and not the addresses.
        const std::shared_ptr<GameCore::Welfare> value =
            std::string_view(c.Layer) == "Health" ? welfare->Health() : welfare->Happiness();
        // Back on the main view, whatever a watched video brings up there is closed first.
        Player->CloseLayer();
        Player->AnswerDialogs(&Testing::PlayerDriver::CloseAnswer);
        // Starting at 60 leaves room for the reward to show as a rise, and undoes whatever earlier
        // steps did to the value.
        value->Set(60);
        ASSERT_TRUE(Player->OpenLayer(c.Layer));
        engine::GameObject* video = Slot(c.Service);
        ASSERT_NE(video, nullptr);
        Player->Tap(*video->Find("TakeButton"));
        Game->Tick(30);
        const std::string choice = std::string("Canvas/DialogLayer/PopUpLayer/") + c.Choice;
        ASSERT_NE(Game->Find(choice), nullptr) << "the video or the tickets, as the player likes";
        // The ads' stand-in loads its ad in two seconds and shows it for five, then the reward.
        Game->Tick(150);
        Game->Tap(choice + "/VideoButton");
        // The wait ends as soon as the choice closes and is capped at 600 frames, so a video that
        // never finishes fails the expectation below and does not hang the run.
        for (int frame = 0; frame < 600 && Game->Find(choice) != nullptr; ++frame) {
            Game->Tick();
        }
        EXPECT_EQ(Game->Find(choice), nullptr);
        EXPECT_GT(value->Value(), 60.0);
    }
}

// One purchase followed through the model and the slot: health 50 + 3 = 53, coins 5000 - 60 =
// 4940. The large balance keeps price from being the reason the button is disabled afterwards;
// only the cooldown is left.
TEST_F(WelfareServicesFlowTest, TakingAServiceRaisesHealthPaysItsPriceAndShowsItsCooldownInDays) {
    Health()->Set(50);
    Coins()->Set(BigNumber(5000));
    ASSERT_TRUE(Player->OpenLayer("Health"));
    Take("Health1");
    EXPECT_DOUBLE_EQ(Health()->Value(), 53);
    EXPECT_EQ(Coins()->Value(), BigNumber(4940));

    engine::GameObject* vitamins = Slot("Health1");
    ASSERT_NE(vitamins, nullptr);
    EXPECT_TRUE(Shows(*vitamins, "Cooldown/Timer"));
    EXPECT_EQ(TextOf(*vitamins, "Cooldown/Timer/Label"), "Again in 5 days");
    EXPECT_TRUE(Disabled(*vitamins));
    EXPECT_TRUE(Shows(*vitamins, "NotAvailable"));

    // Cooling down, it takes nothing however often it is tapped.
    Take("Health1");
    // The same numbers as after the first take: a second effect would give 56 and a second payment
    // 4880.
    EXPECT_DOUBLE_EQ(Health()->Value(), 53);
    EXPECT_EQ(Coins()->Value(), BigNumber(4940));
}

// With 100 coins the vitamins at 60 stay enabled while Health2 does not, so the state is decided
// for each service by its own price.
TEST_F(WelfareServicesFlowTest, AServiceThePlayerCannotPayIsDisabledAndTakesNothing) {
    Health()->Set(50);
    Coins()->Set(BigNumber(100));
    ASSERT_TRUE(Player->OpenLayer("Health"));
    engine::GameObject* gym = Slot("Health2");
    ASSERT_NE(gym, nullptr);
    EXPECT_TRUE(Disabled(*gym));
    EXPECT_FALSE(Disabled(*Slot("Health1")));
    // The disabled button is tapped all the same, to show that the tap itself has no effect and
    // not only that the button looks disabled.
    Take("Health2");
    EXPECT_DOUBLE_EQ(Health()->Value(), 50);
    EXPECT_EQ(Coins()->Value(), BigNumber(100));

    // More coins, and the screens follow.
    Coins()->Set(BigNumber(5000));
    // The layer is already open, so without this the slot could still show the state for 100
    // coins.
    Refresh();
    EXPECT_FALSE(Disabled(*Slot("Health2")));
}

// A price that would leave too few coins for the months ahead asks first; declining takes nothing.
TEST_F(WelfareServicesFlowTest, APriceThatLeavesTooFewCoinsAsksFirst) {
    // Food costs every month and nothing comes in.
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Food1");
    Health()->Set(50);
    Coins()->Set(BigNumber(100));
    ASSERT_TRUE(Player->OpenLayer("Health"));
    engine::GameObject* vitamins = Slot("Health1");
    ASSERT_NE(vitamins, nullptr);
    Player->Tap(*vitamins->Find("TakeButton"));
    // The answers come back as the names of the dialogs met, which shows that exactly one question
    // was asked and which one.
    std::vector<std::string> asked =
        Player->AnswerDialogs([](const std::string&) { return std::string("Decline"); });
    EXPECT_EQ(asked, std::vector<std::string>{"ConfirmItemDialogPanel"});
    EXPECT_DOUBLE_EQ(Health()->Value(), 50);
    EXPECT_EQ(Coins()->Value(), BigNumber(100));

    // Declining is not remembered: the second tap asks again, and confirming this time pays 100 -
    // 60 = 40 and raises health from 50 to 53.
    Player->Tap(*Slot("Health1")->Find("TakeButton"));
    asked = Player->AnswerDialogs([](const std::string&) { return std::string("Confirm"); });
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_DOUBLE_EQ(Health()->Value(), 53);
    EXPECT_EQ(Coins()->Value(), BigNumber(40));
}

TEST_F(WelfareServicesFlowTest, AServiceThatGivesNothingAtTheCharactersAgeIsNotListed) {
    auto life = Resolve<GameCore::LifeTime>();
    // Only the first value changes; the life energy is passed back as it was. This is done before
    // the layer opens, so the list is built for the new age.
    life->Set(70, life->GetLifeEnergy());
    ASSERT_TRUE(Player->OpenLayer("Health"));
    // With Health1 gone the remaining services pair up afresh: Health2 moves in beside Health3,
    // and Health6 is left alone in its row.
    const std::vector<std::vector<std::string>> expected{
        {"HealthInfo"},         {"VideoHealth"}, {"Health2", "Health3"},
        {"Health4", "Health5"}, {"Health6"},     {"EndlessHealth"}};
    EXPECT_EQ(Rows(), expected);
    engine::GameObject* clinic = Slot("Health6");
    ASSERT_NE(clinic, nullptr);
    EXPECT_EQ(TextOf(*clinic, "Effect/Label"), "+40");
}

TEST_F(WelfareServicesFlowTest, TheHappinessLayerListsItsOwnServices) {
    ASSERT_TRUE(Player->OpenLayer("Happiness"));
    const std::vector<std::vector<std::string>> expected{{"HappinessInfo"},
                                                         {"VideoHappiness"},
                                                         {"Happiness1", "Happiness2"},
                                                         {"Happiness3", "Happiness4"},
                                                         {"Happiness5", "Happiness6"},
                                                         {"EndlessHappiness"}};
    EXPECT_EQ(Rows(), expected);
    // Health is noted first to show that a happiness service leaves it alone, while happiness
    // itself goes from 40 to 43.
    const double before = Health()->Value();
    auto happiness = Resolve<GameCore::WelfareGroup>()->Happiness();
    happiness->Set(40);
    Coins()->Set(BigNumber(5000));
    Take("Happiness1");
    EXPECT_DOUBLE_EQ(happiness->Value(), 43);
    EXPECT_DOUBLE_EQ(Health()->Value(), before);
}

}  // namespace
}  // namespace ProjectUtils
