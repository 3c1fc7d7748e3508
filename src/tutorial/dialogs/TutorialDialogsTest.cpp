/*
 * Runs short stages in a test world and checks which dialog opens, what it says and when the wait
 * ends. The fixture adds the texts and starts the world; a test then starts a stage of two
 * messages and taps its way through. Some tests also take the DialogPerformer from the container
 * and call it directly, to choose the speaker or pass arguments. The path resolver is tested
 * alone, without a world.
 */
#include "tutorial/dialogs/DialogPerformer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Text.h"
#include "engine/widgets/text/TextSpan.h"
#include "tutorial/dialogs/TutorialDialogTemplates.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using Events = std::vector<std::string>;

// A stage of two messages that suspends at each one until the player continues. A missing name
// leaves the choice to the layer, which takes the stage name and a running number.
engine::Routine TwoMessages(TutorialLayer& layer, std::optional<std::string> first,
                            std::optional<std::string> second) {
    co_yield layer.ShowDialogAndWait(first);
    co_yield layer.ShowDialogAndWait(second);
    layer.ReportStageFinished();
}

class TutorialDialogsTest : public ::testing::Test {
protected:
    // The texts are in the table before the world starts; "Continue" is the caption of the button.
    TutorialDialogsTest() {
        World.Table->Add("Tutorial", "BankIntro1", "Welcome to the bank.");
        World.Table->Add("Tutorial", "BankIntro2", "Here your coins grow.");
        World.Table->Add("Tutorial", "Continue", "Continue");
        World.Start();
    }

    void StartTwoMessages(std::string stage, std::optional<std::string> first = std::nullopt,
                          std::optional<std::string> second = std::nullopt) {
        // The names are captured by value, as the stage starts only after this statement, on the
        // report and tick below.
        World.AddStage(std::move(stage),
                       [first, second](TutorialLayer& layer) { return TwoMessages(layer, first, second); });
        World.Report("Main");
        World.Tick();
    }
    engine::GameObject* Dialog() { return World.Container.Resolve<DialogPerformer>()->GetDialog(); }
    // Reads the label and not the message behaviour, so the wiring between them is tested too.
    // Without a dialog the result is empty.
    std::string Message() {
        engine::GameObject* dialog = Dialog();
        return dialog ? dialog->Find("Bubble/Message")->GetComponent<engine::widgets::Text>()->GetText() : "";
    }
    void Continue() {
        // The tap finishes the wait, and the tick lets the stage move on to its next step.
        World.Tap(*Dialog()->Find("Bubble/Continue"));
        World.Tick();
    }

    Testing::TutorialWorld World;
};

// Unnamed messages are the stage's numbered keys, all in the dialog the first one opened.
TEST_F(TutorialDialogsTest, UnnamedMessagesOfAStageShowItsNumberedTextsInOnePanel) {
    StartTwoMessages("BankIntro");
    engine::GameObject* first = Dialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "TutorialDialogPanel") << "BankIntro1 has no template of its own";
    EXPECT_EQ(Message(), "Welcome to the bank.");

    Continue();
    // The same object, not just the same template: the second message must not reopen the dialog.
    EXPECT_EQ(Dialog(), first);
    EXPECT_EQ(Message(), "Here your coins grow.");
    Continue();
    EXPECT_EQ(World.Recorder->Events, (Events{"started BankIntro", "marked BankIntro", "finished"}));
    EXPECT_EQ(Dialog(), nullptr) << "the end of the run closes it";
}

TEST_F(TutorialDialogsTest, TheOpenDialogTakesTheNextSpeakerToo) {
    // "Father" has a template of its own, which would open if the first dialog were not still
    // there.
    StartTwoMessages("BankIntro", "Bank", "Father");
    EXPECT_EQ(Dialog()->GetName(), "TutorialDialogPanelBank");
    Continue();
    EXPECT_EQ(Dialog()->GetName(), "TutorialDialogPanelBank");
}

TEST_F(TutorialDialogsTest, TheMessageCounterRestartsWithEachStage) {
    World.Table->Add("Tutorial", "Other1", "Other one.");
    StartTwoMessages("BankIntro");
    Continue();
    Continue();
    // The first stage used the numbers 1 and 2. A counter that ran on would ask for "Other3",
    // which has no text.
    StartTwoMessages("Other");
    EXPECT_EQ(Message(), "Other one.");
}

TEST(TutorialDialogPathResolverTest, UnknownAndEmptyNamesOpenTheDefault) {
    auto resolver = TutorialDialogTemplates::CreatePathResolver();
    EXPECT_EQ(resolver->GetDialogPath("Quenby"), "Prefabs/MetaTutorialDialogPanel");
    EXPECT_EQ(resolver->GetDialogPath("CharacterLeftBubbleDown"), "Prefabs/DailyBonusTutorialDialogPanel");
    EXPECT_EQ(resolver->GetDialogPath("AccommodationOpened1"), "Prefabs/AccommodationTutorialDialogPanel");
    // Names match as a whole: sharing a beginning with "AccommodationOpened1" is not enough.
    EXPECT_EQ(resolver->GetDialogPath("AccommodationOpened2"), "Prefabs/TutorialDialogPanel");
    EXPECT_EQ(resolver->GetDialogPath("Nobody"), "Prefabs/TutorialDialogPanel");
    EXPECT_EQ(resolver->GetDialogPath(""), "Prefabs/TutorialDialogPanel");
}

TEST_F(TutorialDialogsTest, EveryTemplateOpensWithAPanelAndAControlThatContinues) {
    StartTwoMessages("BankIntro");
    auto performer = World.Container.Resolve<DialogPerformer>();
    std::vector<std::string_view> paths{TutorialDialogTemplates::DefaultPath};
    for (const auto& speaker : TutorialDialogTemplates::Speakers) {
        // An open dialog would take the next message whatever its speaker, so each template needs
        // the previous dialog hidden first.
        performer->Hide();
        World.Tick();
        auto wait = performer->ShowAndWait(speaker.Name, "BankIntro1", std::nullopt);
        ASSERT_NE(wait, nullptr) << speaker.Name;
        World.Tick();
        // A template has one of two controls, so a missing continue button means a close button.
        engine::GameObject* control = Dialog()->Find("Bubble/Continue");
        if (!control) {
            control = Dialog()->Find("Bubble/Close");
        }
        ASSERT_NE(control, nullptr) << speaker.Name;
        World.Tap(*control);
        // No tick is needed here: the tap runs the completion directly.
        EXPECT_TRUE(wait->IsDone()) << speaker.Name;
        // The dialog is still open and keeps its text, since finishing a wait hides nothing.
        EXPECT_EQ(Message(), "Welcome to the bank.") << speaker.Name;
    }
}

TEST_F(TutorialDialogsTest, ADialogLeansToItsOrientation) {
    StartTwoMessages("BankIntro");
    auto performer = World.Container.Resolve<DialogPerformer>();
    // The default template leans right, which puts the pivot at x = 1.
    EXPECT_EQ(Dialog()->GetRectTransform().GetPivot(), (engine::Vector2{1.0f, 0.0f}));
    performer->Hide();
    World.Tick();
    // This speaker's template leans left, so the pivot moves to x = 0.
    performer->ShowAndWait("CharacterLeft", "BankIntro1", std::nullopt);
    EXPECT_EQ(Dialog()->GetRectTransform().GetPivot(), (engine::Vector2{0.0f, 0.0f}));
}

// The character's name shows as typed; any other named placeholder is a picture on its own line.
TEST_F(TutorialDialogsTest, NamedPlaceholdersAreTheNameAndPictures) {
    World.Character->Name = "<b>Bo</b>";
    World.Table->Add("Tutorial", "Hello1", "Hi, {Name}!{Coin}");
    World.Table->Add("Tutorial", "Args1", "{0} coins");
    // The first message becomes "Hello1"; the second, "Missing", has no entry in the table.
    StartTwoMessages("Hello", std::nullopt, std::string("Missing"));
    EXPECT_EQ(Message(),
              "Hi, " + engine::widgets::EscapeMarkup("<b>Bo</b>") + "!\n\n<sprite name=\"Coin\">\n\n");
    // Parsing the shown text gives the typed name back, brackets included, and none of it turns
    // bold.
    const auto spans = engine::widgets::ParseTextMarkup(Message(), {}, 20.0f);
    ASSERT_FALSE(spans.empty());
    EXPECT_EQ(spans.front().Text, "Hi, <b>Bo</b>!");
    EXPECT_FALSE(spans.front().Style.Bold);
    Continue();
    EXPECT_EQ(Message(), "") << "a key without text shows nothing";

    auto performer = World.Container.Resolve<DialogPerformer>();
    // The dialog is still open, so the empty speaker name is not used. Argument 0 fills the
    // numbered placeholder: 5 gives "5 coins".
    performer->ShowAndWait("", "Args1", MessageArgs{TextUtils::FormatArg(5)});
    EXPECT_EQ(Message(), "5 coins");
}

}  // namespace
}  // namespace Tutorial
