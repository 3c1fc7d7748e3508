/*
 * Plays the survey through its real bindings and dialogs, with taps and ticks in place of a
 * player. The fixture builds a container, registers the templates and creates the dialog layer;
 * the tests then take a job, start the task and work through the panels. Results are checked in
 * three places: the widgets on the layer, the events held by the recording reporter, and the JSON
 * written by the save handlers. Time moves only when a test ticks, so a panel is looked up after a
 * tick.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItem.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "rewards/bonuses/survey/Survey.h"
#include "rewards/bonuses/survey/SurveyInstaller.h"
#include "rewards/bonuses/survey/SurveyQuestionDialogBehaviour.h"
#include "rewards/bonuses/survey/SurveyQuestionFormatter.h"
#include "rewards/bonuses/survey/SurveySummary.h"
#include "rewards/bonuses/survey/SurveyTemplates.h"
#include "rewards/bonuses/testing/RecordingReporters.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/layer/PopUpBehaviour.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/tasks/ITask.h"
#include "shell/testing/Texts.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"

namespace SurveySystem {
namespace {

// Its category equals the one SurveyActivateJobItemsProcessor declares, so the name alone decides
// whether the survey starts.
class Job final : public GameCore::IItem {
public:
    explicit Job(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }

private:
    std::string m_Name;
    std::string m_Category = "Job";
};

// The survey with its dialogs in a container of its own, over a dialog layer and the game's
// English texts; the player taps through the panels.
class SurveyDialogsTest : public ::testing::Test,
                          public GameView::Testing::DialogWorld,
                          public GameView::Testing::Texts {
protected:
    SurveyDialogsTest() {
        // Console output is a static setting shared by the whole process, so the destructor has to
        // turn it back on for the tests that follow.
        engine::Log::SetConsoleEnabled(false);
        LoadGameTexts();
        UseGameFormatters();
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        // The same recorder stays reachable as AppsFlyer, which lets a test read the events that
        // StatisticsSurveyHandler sends.
        Container.Bind<Statistics::IAppsFlyerReporter>().FromInstance(AppsFlyer);
        Container.Install<SurveyInstaller>();
        // SurveyInstaller does not bind ISurveyDialogs itself; this second installer supplies it
        // on top of the dialog manager.
        Container.Install<SurveyDialogsInstaller>();
        Container.Install<GameView::DialogPresenterInstaller>();
        Container.Install<GameView::DialogManagerInstaller>();
        // Comes after all the installs, so whatever is created now can find its bindings.
        Container.ResolveNonLazy();
        // The answer rows are made from paths in SurveyTemplates, so the templates must be
        // registered before a test shows a question.
        SurveyTemplates::Register(Engine->GetTemplates());
        CreateLayer(Container.Resolve<GameView::DefaultDialogPresenter>());
    }
    ~SurveyDialogsTest() override { engine::Log::SetConsoleEnabled(true); }

    void TakeJob(const char* name) {
        // Takes the first bound processor, which has to be the survey's for the tests to work.
        Container.ResolveAll<GameCore::ICategoryItemsProcessor>().front()->Activate(
            std::make_shared<Job>(name));
    }
    std::shared_ptr<GameTasks::ITask> Task() { return Container.ResolveAll<GameTasks::ITask>().front(); }
    // The panel shown on the layer, once it has come in.
    engine::GameObject* Shown() {
        TickSeconds(1.0f);
        return Find("Screen/DialogLayer")->GetComponent<GameView::PopUpBehaviour>()->Content();
    }
    static std::string TextOf(engine::GameObject& panel, std::string_view path) {
        engine::GameObject* object = panel.Find(path);
        auto* text = object ? object->GetComponentInChildren<engine::widgets::Text>(true) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    std::vector<std::string> Answers(SurveyQuestionDialogBehaviour& dialog) {
        std::vector<std::string> texts;
        for (SurveyVariantItemBehaviour* item : dialog.Variants()) {
            texts.push_back(item->Label->GetText());
        }
        return texts;
    }
    void Choose(SurveyQuestionDialogBehaviour& dialog, std::size_t answer) {
        TickSeconds(0.1f);
        // at() throws for a row that does not exist, so a wrong index fails the test rather than
        // reading past the list.
        TapAt(dialog.Variants().at(answer)->GetGameObject());
    }

    std::shared_ptr<RewardSystem::Testing::RecordingAppsFlyer> AppsFlyer =
        std::make_shared<RewardSystem::Testing::RecordingAppsFlyer>();
};

// Follows one full run: the job starts the survey, the task opens the start panel, each sent
// answer leads on, and the last one ends in the reported events and the saved record.
TEST_F(SurveyDialogsTest, TheStartPanelThenOneQuestionPanelEachAndTheAnswersReachTheRecord) {
    TakeJob("Job3.4");
    ASSERT_TRUE(Task()->IsReady("Main"));
    Task()->Start("Main");
    engine::GameObject* start = Shown();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetName(), "SurveyStartDialogPanel");
    EXPECT_EQ(TextOf(*start, "Title"), "A quick question");
    TapAt(*start->Find("Confirm"));

    engine::GameObject* gender = Shown();
    ASSERT_NE(gender, nullptr);
    auto* dialog = gender->GetComponent<SurveyQuestionDialogBehaviour>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleLabel->GetText(), "What is your gender?");
    EXPECT_EQ(dialog->DetailsLabel->GetText(), "Your answer helps us make the game better.");
    EXPECT_EQ(dialog->ActivateLabel->GetText(), "Next");
    // These are localised labels, while events use GenderName: the third answer reads "Non-binary"
    // here but would be reported as "NonBinary".
    EXPECT_EQ(Answers(*dialog),
              (std::vector<std::string>{"Male", "Female", "Non-binary", "Prefer not to say"}));
    EXPECT_TRUE(dialog->ActivateButton->IsDisabled()) << "nothing chosen yet";
    // Activate finds SelectedIndex at -1 and returns early, so the completion is kept for the real
    // press later.
    TapAt(*gender->Find("Send"));
    EXPECT_EQ(Find("Screen/DialogLayer")->GetComponent<GameView::PopUpBehaviour>()->Content(), gender)
        << "a press without an answer does nothing";

    // Answer 1 is Female in SurveyInstaller::Questions, which the event and the saved record below
    // rely on.
    Choose(*dialog, 1);
    EXPECT_FALSE(dialog->ActivateButton->IsDisabled());
    EXPECT_TRUE(dialog->Variants()[1]->IsSelected());
    EXPECT_EQ(dialog->Variants()[1]->Label->GetColour(), dialog->Variants()[1]->SelectedTextColor);
    EXPECT_EQ(dialog->Variants()[0]->Label->GetColour(), dialog->Variants()[0]->NormalTextColor);
    TapAt(*gender->Find("Send"));

    engine::GameObject* age = Shown();
    ASSERT_NE(age, nullptr);
    // The second question has a panel of its own, so the behaviour is fetched again instead of
    // reusing the pointer from the first.
    dialog = age->GetComponent<SurveyQuestionDialogBehaviour>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleLabel->GetText(), "How old are you?");
    EXPECT_EQ(dialog->ActivateLabel->GetText(), "Send");
    EXPECT_EQ(Answers(*dialog), (std::vector<std::string>{"13-17", "18-24", "25-34", "35-44", "45-65", "66+",
                                                          "Prefer not to say"}));
    // Answer 5 is AgeRange::Over(66), the one range with an open top, which covers both the "66+"
    // text and the largest stored value.
    Choose(*dialog, 5);
    TapAt(*age->Find("Send"));
    TickSeconds(1.0f);
    EXPECT_EQ(Find("Screen/DialogLayer")->GetComponent<GameView::PopUpBehaviour>()->Content(), nullptr)
        << "the last answer closes the survey";

    EXPECT_TRUE(Task()->IsCompleted());
    EXPECT_EQ(AppsFlyer->Events, (std::vector<std::string>{"Gender value=Female", "Age value=66+"}));
    SaveSystem::Json saved = SaveSystem::Json::object();
    SaveSystem::JsonWriteValueContainer writer(saved);
    // Every bound save handler writes into the same JSON object; only the "Survey" entry is
    // compared.
    for (const auto& handler : Container.ResolveAll<SaveSystem::ISaveHandler>()) {
        handler->Save(writer);
    }
    // One finished run leaves IsActive false and the count at 1, as Survey::Finish sets them. The
    // open top is stored as 4294967295, the value of AgeRange::NotLimited.
    EXPECT_EQ(saved["Survey"], (SaveSystem::Json{{"IsActive", false},
                                                 {"AtteptsCount", 1},
                                                 {"UserGender", "Female"},
                                                 {"UserStartAge", 66},
                                                 {"UserMaxAge", 4294967295u}}));
}

// Declining closes the panel but is no answer: the survey stays active and the task stays
// uncompleted.
TEST_F(SurveyDialogsTest, DecliningTheStartLeavesTheSurveyWaiting) {
    TakeJob("Job3.4");
    Task()->Start("Main");
    engine::GameObject* start = Shown();
    ASSERT_NE(start, nullptr);
    TapAt(*start->Find("Decline"));
    TickSeconds(1.0f);
    EXPECT_EQ(Find("Screen/DialogLayer")->GetComponent<GameView::PopUpBehaviour>()->Content(), nullptr);
    EXPECT_FALSE(Task()->IsCompleted());
    EXPECT_TRUE(Container.Resolve<Survey>()->IsActive);
}

// A question shown again rebuilds its answers instead of adding to them; the formatter prints
// nothing for an answer it does not have.
TEST_F(SurveyDialogsTest, AQuestionShownAgainHasItsAnswersOnce) {
    auto survey = Container.Resolve<Survey>();
    // Opened straight through the manager, without the session, so the test itself supplies the
    // question and the completion.
    auto* dialog =
        Container.Resolve<GameView::DialogManager>()->Open<SurveyQuestionDialogBehaviour>("SurveyQuestion");
    ASSERT_NE(dialog, nullptr);
    int completed = 0;
    dialog->SetQuestion(survey->GetQuestion(0), [&completed] { ++completed; });
    // Replaces the first completion as well as the rows. Both lambdas raise the same counter, so a
    // leftover first handler would show up in the count.
    dialog->SetQuestion(survey->GetQuestion(0), [&completed] { ++completed; });
    TickSeconds(0.5f);
    EXPECT_EQ(dialog->Variants().size(), 4u);
    // Counts the scene's children apart from the behaviour's own list, which catches old rows that
    // were forgotten but never detached.
    EXPECT_EQ(dialog->VariantsList->GetChildCount(), 4);
    Choose(*dialog, 3);
    dialog->Activate();
    // The first call emptied the handler, so this one selects the same answer again and runs
    // nothing.
    dialog->Activate();
    EXPECT_EQ(completed, 1) << "the completion runs once";
    EXPECT_TRUE(std::holds_alternative<SkipVariant>(*survey->GetQuestion(0)->GetAnswer()));
    // The gender question has answers 0 to 3, so 9 is out of range.
    EXPECT_EQ(Container.Resolve<SurveyQuestionFormatter>()->GetVariant(*survey->GetQuestion(0), 9), "");
}

}  // namespace
}  // namespace SurveySystem
