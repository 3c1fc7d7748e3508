/*
 * Checks which texts the standard dialogs show, when their handlers run, and what happens on a
 * second answer, a panel that cannot open or a repeated settings name. The fixture builds a
 * DialogGame, resolves the StandardDialogManager from its container and reads texts from the
 * widgets in the scene. A typical test opens a dialog, lets the animation settle, taps a button by
 * its path and compares the answers collected by the handler. Some tests call the panel's
 * component or the underlying DialogManager directly, to reach cases that a tap cannot produce.
 */
#include "shell/dialogs/standard/StandardDialogManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/IDialogManager.h"
#include "engine/widgets/Text.h"
#include "platform/testing/LogCapture.h"
#include "shell/dialogs/DialogNames.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"
#include "shell/dialogs/standard/DialogInfoBehaviour.h"
#include "shell/dialogs/standard/StandardDialogSettings.h"
#include "shell/dialogs/testing/DialogGame.h"

namespace GameView {
namespace {

using ::testing::ElementsAre;

// Scene paths of the opened panels: the dialog layer, then the last part of the template's path,
// so "Prefabs/StandardConfirmDialogPanel" is found as "StandardConfirmDialogPanel".
constexpr const char* ConfirmPanel = "Screen/DialogLayer/StandardConfirmDialogPanel";
constexpr const char* OppositePanel = "Screen/DialogLayer/OppositeConfirmDialogPanel";
constexpr const char* InfoPanel = "Screen/DialogLayer/StandardInfoDialogPanel";
constexpr const char* ItemPanel = "Screen/DialogLayer/ConfirmItemDialogPanel";

class StandardDialogsTest : public ::testing::Test {
protected:
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = game.Find(path);
        // A missing object gives a text that names its path, so a failed comparison shows what was
        // absent and the test does not stop on a null pointer.
        if (!object) {
            return "<none at " + path + ">";
        }
        return object->GetComponent<engine::widgets::Text>()->GetText();
    }
    // Title, message, then the labels of the buttons.
    std::vector<std::string> Texts(const std::string& panel, std::initializer_list<const char*> buttons) {
        std::vector<std::string> texts{TextAt(panel + "/Title"), TextAt(panel + "/Message")};
        for (const char* button : buttons) {
            texts.push_back(TextAt(panel + "/" + button + "/Label"));
        }
        return texts;
    }
    // Lets a show or hide animation finish: 0.45 seconds at 60 frames a second is 27 frames, and
    // TickSeconds adds 2, which makes 29.
    void Settle() { game.TickSeconds(0.45f); }

    // Members are built in this order: the log exists before the game, and the game before
    // dialogs, whose initializer resolves from the game's container. Moving dialogs above game
    // would use a container that does not exist yet.
    platform::testing::LogCapture log;
    Testing::DialogGame game;
    std::shared_ptr<StandardDialogManager> dialogs = game.Container.Resolve<StandardDialogManager>();
};

// One request and the texts expected on its panel. Open is a function, so each case can choose its
// own Confirm overload and arguments. Name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct ConfirmCase {
    const char* Name;
    std::function<void(StandardDialogManager&, StandardDialogManager::CompletionHandler)> Open;
    const char* Panel;
    std::vector<std::string> Texts;  // title, message, confirm, decline
};

class ConfirmTextsTest : public StandardDialogsTest, public ::testing::WithParamInterface<ConfirmCase> {};

// The handler does nothing, as only the texts matter here. They are read after the panel has
// settled.
TEST_P(ConfirmTextsTest, ShowsTheTextsOfItsSettingsTranslatedWhenKeys) {
    const ConfirmCase& c = GetParam();
    c.Open(*dialogs, [](bool) {});
    Settle();
    EXPECT_EQ(Texts(c.Panel, {"Confirm", "Decline"}), c.Texts);
}

INSTANTIATE_TEST_SUITE_P(
    StandardDialogs, ConfirmTextsTest,
    ::testing::Values(
        ConfirmCase{"DefaultsWithoutArguments",
                    [](StandardDialogManager& d, auto h) { d.Confirm(std::nullopt, {}, {}, {}, {}, h); },
                    ConfirmPanel,
                    {"Are you sure?", "", "Yes", "No"}},
        ConfirmCase{"DefaultByName",
                    [](StandardDialogManager& d, auto h) {
                        d.Confirm(ConfirmDialog::Default, {}, "Sell the car?", {}, {}, h);
                    },
                    ConfirmPanel,
                    {"Are you sure?", "Sell the car?", "Yes", "No"}},
        ConfirmCase{
            "OppositeWithOnlyAMessage",
            [](StandardDialogManager& d, auto h) {
                // The opposite settings bring only their panel, so the title and both labels
                // expected here come from the defaults, while the message is a key given as an
                // argument.
                d.Confirm(ConfirmDialog::Opposite, {}, "GUI/ConfirmItemMessage", {}, {}, h);
            },
            OppositePanel,
            {"Are you sure?", "With this your money will run short within three months. Take it anyway?",
             "Yes", "No"}},
        ConfirmCase{"ArgumentsThatAreNoKeysShowUnchanged",
                    [](StandardDialogManager& d, auto h) {
                        // Arguments win over the settings but still go through translation:
                        // "GUI/Ok" shows as "OK", while "GUI/NoSuchKey" has no translation and
                        // stays as written.
                        d.Confirm("Opposite", "Quit the job", "GUI/NoSuchKey", "GUI/Ok", "Stay", h);
                    },
                    OppositePanel,
                    {"Quit the job", "GUI/NoSuchKey", "OK", "Stay"}},
        ConfirmCase{"UnknownSettingsNameTakesTheDefaults",
                    [](StandardDialogManager& d, auto h) { d.Confirm("Whatever", {}, {}, {}, {}, h); },
                    ConfirmPanel,
                    {"Are you sure?", "", "Yes", "No"}}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.Name); });

// IsOpened is read inside the handler, so "yes, closing" proves that the manager has stopped
// counting the dialog as open before the handler runs. The panel object itself goes only after the
// second Settle, when it has faded out.
TEST_F(StandardDialogsTest, ConfirmingAnswersTrueOnceTheDialogHasStartedToClose) {
    std::vector<std::string> answers;
    dialogs->Confirm(std::nullopt, {}, {}, {}, {}, [&](bool confirmed) {
        answers.push_back(std::string(confirmed ? "yes" : "no") +
                          (game.Manager->IsOpened() ? ", open" : ", closing"));
    });
    Settle();
    game.Tap(std::string(ConfirmPanel) + "/Confirm");
    EXPECT_THAT(answers, ElementsAre("yes, closing"));
    Settle();
    EXPECT_EQ(game.Find(ConfirmPanel), nullptr);
}

TEST_F(StandardDialogsTest, DecliningAnswersFalseAndSkipsAnOnConfirmAction) {
    std::vector<bool> answers;
    dialogs->Confirm(std::nullopt, {}, {}, {}, {}, [&](bool confirmed) { answers.push_back(confirmed); });
    Settle();
    game.Tap(std::string(ConfirmPanel) + "/Decline");
    EXPECT_THAT(answers, ElementsAre(false));

    int confirmed = 0;
    // Lets the declined panel disappear before the next dialog opens.
    Settle();
    dialogs->Confirm(ConfirmDialog::Opposite, {}, {}, {}, {},
                     StandardDialogManager::Action([&] { ++confirmed; }));
    Settle();
    // Buttons are found by name, not by place: on this panel "Decline" sits on the right and still
    // answers false.
    game.Tap(std::string(OppositePanel) + "/Decline");
    EXPECT_EQ(confirmed, 0);
    Settle();
    dialogs->Confirm(ConfirmDialog::Opposite, {}, {}, {}, {},
                     StandardDialogManager::Action([&] { ++confirmed; }));
    Settle();
    game.Tap(std::string(OppositePanel) + "/Confirm");
    EXPECT_EQ(confirmed, 1);
}

// An answer closes its dialog, so a repeated answer must not close another one that is shown by
// then. This is tried first with a dialog beneath the answered one, then with one opened after it.
TEST_F(StandardDialogsTest, ASecondAnswerCallsNoHandlerAndLeavesTheCoveredDialogShown) {
    int infoDone = 0;
    dialogs->Info(std::nullopt, "Under", {}, {}, [&] { ++infoDone; });
    Settle();
    // Pushed through the DialogManager itself because Confirm returns no pointer to the panel, and
    // the test needs the component to answer twice.
    auto* confirmation = game.Manager->Push<DialogConfirmationBehaviour>("Confirm");
    ASSERT_NE(confirmation, nullptr);
    Settle();
    int calls = 0;
    confirmation->SetCompletionHandler([&](bool) { ++calls; });
    confirmation->Confirm(true);
    // A second close would take away the info dialog underneath; IsOpened staying true shows that
    // it was left alone.
    confirmation->Confirm(true);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(game.Manager->IsOpened());
    Settle();
    EXPECT_EQ(game.Find(ConfirmPanel), nullptr);
    EXPECT_EQ(TextAt(std::string(InfoPanel) + "/Title"), "Under");

    // The same for the info dialog's answer, pressed twice over the next dialog.
    auto* info = game.Find(InfoPanel)->GetComponent<DialogInfoBehaviour>();
    // No frame passes between these three calls. The second Done comes from a dialog already
    // answered and must neither run its handler again nor close the confirmation just opened.
    info->Done();
    game.Manager->Open("Confirm");
    info->Done();
    EXPECT_EQ(infoDone, 1);
    EXPECT_TRUE(game.Manager->IsOpened());
    Settle();
    EXPECT_NE(game.Find(ConfirmPanel), nullptr);
}

TEST_F(StandardDialogsTest, InfoShowsItsDefaultsAndRunsItsHandlerWhenDone) {
    int done = 0;
    dialogs->Info(InfoDialog::Default, {}, "You found a coin.", {}, [&] { ++done; });
    Settle();
    EXPECT_EQ(Texts(InfoPanel, {"Done"}), (std::vector<std::string>{"Attention", "You found a coin.", "OK"}));
    // Showing the dialog alone does not run the handler; the tap on "Done" does.
    EXPECT_EQ(done, 0);
    game.Tap(std::string(InfoPanel) + "/Done");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(game.Manager->IsOpened());
    game.Tap(std::string(InfoPanel) + "/Done");  // still fading out: blocked, and no second call
    EXPECT_EQ(done, 1);
}

TEST_F(StandardDialogsTest, ADialogThatCannotOpenCallsNoConfirmHandlerButTheInfoHandlerAtOnce) {
    // Only the name and the panel are given, and the panel's name is one that cannot be opened.
    // The other fields stay unset until the manager's constructor fills them.
    auto confirm = std::make_shared<ConfirmDialogSettings>(ConfirmDialogSettings{"Car", "NoSuchDialog"});
    auto info =
        std::make_shared<InfoDialogSettings>(InfoDialogSettings{"CarUpgradeUnlock", "CarUpgradeUnlockInfo"});
    StandardDialogManager own(game.Manager, game.Localization, StandardDialogSettings::DefaultConfirm(),
                              {confirm}, StandardDialogSettings::DefaultInfo(), {info});
    EXPECT_EQ(own.GetInfoSettings("CarUpgradeUnlock").Title, "GUI/AlertTitle");  // filled from the default

    // Both handlers count in the same variable: it stays 0 after Confirm and becomes 1 straight
    // after Info, without a frame in between.
    int calls = 0;
    own.Confirm("Car", {}, {}, {}, {}, [&](bool) { ++calls; });
    EXPECT_EQ(calls, 0);
    own.Info("CarUpgradeUnlock", {}, {}, {}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.Manager->IsOpened());
    // One error for each of the two dialogs that failed to open.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

// The name alone decides, as the two panels differ. Confirmation and information settings are kept
// in separate maps, so one name may appear once in each.
TEST_F(StandardDialogsTest, TwoSettingsOfOneKindWithTheSameNameAreRefused) {
    auto first = std::make_shared<ConfirmDialogSettings>(ConfirmDialogSettings{"Sell"});
    auto second = std::make_shared<ConfirmDialogSettings>(ConfirmDialogSettings{"Sell", "ConfirmOpposite"});
    EXPECT_THROW(
        StandardDialogManager(game.Manager, game.Localization, StandardDialogSettings::DefaultConfirm(),
                              {first, second}, StandardDialogSettings::DefaultInfo(), {}),
        std::invalid_argument);
}

TEST_F(StandardDialogsTest, TheItemConfirmationCarriesItsOwnTexts) {
    // Opened without the StandardDialogManager, so nothing writes texts after opening; those
    // expected below come from the panel's template.
    auto* confirmation = game.Manager->Open<DialogConfirmationBehaviour>(DialogNames::ConfirmItem);
    ASSERT_NE(confirmation, nullptr);
    std::vector<std::string> taken;
    confirmation->SetConfirmationHandler([&] { taken.push_back("Car1"); });
    Settle();
    EXPECT_EQ(Texts(ItemPanel, {"Confirm", "Decline"}),
              (std::vector<std::string>{
                  "Are you sure?", "With this your money will run short within three months. Take it anyway?",
                  "Yes", "No"}));
    game.Tap(std::string(ItemPanel) + "/Confirm");
    EXPECT_THAT(taken, ElementsAre("Car1"));
}

TEST_F(StandardDialogsTest, TheCoreOpensDialogsByNameThroughItsInterface) {
    // The interface leads to the same manager the test world uses, as game.Manager reports the
    // dialog opened through it.
    auto core = game.Container.Resolve<IDialogManager>();
    core->Open("Info");
    EXPECT_TRUE(game.Manager->IsOpened());
    EXPECT_NE(game.Find(InfoPanel), nullptr);
    core->Open("SpeedUpTime");  // not built yet: nothing, and the shown one stays
    EXPECT_NE(game.Find(InfoPanel), nullptr);
}

}  // namespace
}  // namespace GameView
