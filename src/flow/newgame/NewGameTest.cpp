/*
 * Checks character creation from the name table up to the running game. The table and generator
 * tests work on plain values, while the scene tests run a whole headless game opened by the
 * fixture: they find objects by path, tap and type, then read the widgets and the state held in
 * the root container. The last tests put a single behaviour into a bare engine. Tweens, blinking
 * and scene changes need ticks, so the order of action, ticks and check matters throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/loop/Calendar.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/text/FallbackTextMeasurer.h"
#include "flow/newgame/CharacterSelectionBehaviour.h"
#include "flow/newgame/Controller.h"
#include "flow/newgame/ControllerDelegate.h"
#include "flow/newgame/GameOverStatisticsControllerDelegateDecorator.h"
#include "flow/newgame/IScreenKeyboard.h"
#include "flow/newgame/KeyboardHandleBehaviour.h"
#include "flow/newgame/NewGameScene.h"
#include "flow/newgame/SelectionAnimation.h"
#include "flow/newgame/StatisticsControllerDelegateDecorator.h"
#include "flow/newgame/names/CsvNamesLoader.h"
#include "flow/newgame/names/NameFieldBehaviour.h"
#include "flow/newgame/names/NameGenerator.h"
#include "flow/scenes/SceneTransfer.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/MainRoad.h"
#include "frame/game/DevelopmentTools.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "platform/testing/TempFolder.h"
#include "ui/dates/DateFormatter.h"

namespace NewGame {
namespace {

// The controller's own delegate inside the statistics decorators.
ControllerDelegate* Unwrapped(std::shared_ptr<Controller::IDelegate> delegate) {
    // The parameter is a copy, so it can step inwards: the game-over decorator, then the
    // statistics decorator, then the delegate itself. A missing layer is passed over, and another
    // type at the end gives null. The result is a plain pointer, so the caller keeps its own
    // shared pointer while using it.
    if (auto* outer = dynamic_cast<GameOverStatisticsControllerDelegateDecorator*>(delegate.get())) {
        delegate = outer->Inner();
    }
    if (auto* statistics = dynamic_cast<StatisticsControllerDelegateDecorator*>(delegate.get())) {
        delegate = statistics->Inner();
    }
    return dynamic_cast<ControllerDelegate*>(delegate.get());
}

using ProjectUtils::Testing::HeadlessGame;

constexpr const char* Field = "Canvas/Panel/NameField";
constexpr const char* Start = "Canvas/Panel/StartButton";
constexpr const char* StartDisabled = "Canvas/Panel/StartButtonDisabled";

TEST(NameTableTest, RowsMakeComponentsAndTheFormatClosesTheOpenOne) {
    // Ann opens First and the empty key adds Bea. The format row closes First, so Cid belongs to
    // no component and is dropped.
    auto model =
        CsvNamesLoader::Read({{"First", "Ann"}, {"", "Bea"}, {"FullNameFormat", "{First}"}, {"", "Cid"}});
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(model->Format, "{First}");
    ASSERT_EQ(model->Components.size(), 1u);
    EXPECT_EQ(model->Components.at("First"), (std::vector<std::string>{"Ann", "Bea"}));

    EXPECT_FALSE(CsvNamesLoader::Read({{"First", "Ann"}}).has_value()) << "no format";
    EXPECT_FALSE(CsvNamesLoader::Read({{"FullNameFormat", "{First}"}}).has_value()) << "no component";
}

TEST(NameTableTest, BuiltInTableFollowsTheLanguage) {
    auto resources = std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR));
    CsvNamesLoader loader(resources, std::string(CsvNamesLoader::ResourcesPath));
    auto english = loader.Load({"en"});
    auto russian = loader.Load({"ru"});
    ASSERT_TRUE(english && russian);
    EXPECT_EQ(english->Components.at("FirstName").front(), "Alex");
    // A difference from the English entry is enough to show that the preferred language reached
    // the reader.
    EXPECT_NE(russian->Components.at("FirstName").front(), "Alex");
    EXPECT_FALSE(CsvNamesLoader(resources, "Localization/Missing").Load({"en"}).has_value());
}

TEST(NameGeneratorTest, DrawsEachPlaceholderFromItsComponent) {
    std::uint64_t next = 0;
    // A counter in place of a random source makes the picks predictable: the entry taken is the
    // draw modulo the size of its list.
    NameGenerator generator([&next] { return next++; });
    // Before the first Set there is a built-in name, and making it uses up no draw.
    EXPECT_EQ(generator.Generate(), "John Doe");
    // A placeholder with an empty list or with no component adds nothing and uses up no draw. The
    // first name below takes draws 0 and 1: 0 % 3 gives Ann and 1 % 1 gives Cole.
    generator.Set({{"First", {"Ann", "Bea", "Cid"}}, {"Last", {"Cole"}}, {"Empty", {}}},
                  "{First} {Last}{Empty}{None}");
    EXPECT_EQ(generator.Generate(), "Ann Cole");
    EXPECT_EQ(generator.Generate(), "Cid Cole");  // draws 2 and 3: 2 % 3 and 3 % 1
    EXPECT_THROW(generator.Set({}, ""), std::invalid_argument);
}

class NewGameSceneTest : public ::testing::Test {
protected:
    // The switch is static, so it holds for the whole test process and TearDown has to turn it
    // back on for later tests.
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    // A game started on the folder, waiting in the new-game scene.
    std::unique_ptr<HeadlessGame> Open(
        std::initializer_list<std::pair<const std::string, std::string>> settings = {}) {
        auto game = std::make_unique<HeadlessGame>(m_Folder.Path(), settings);
        game->Game->Start();
        // EXPECT and not ASSERT, which gtest allows only in functions returning void. A scene that
        // is not reached is recorded as a failure and the test still goes on.
        EXPECT_TRUE(game->TickUntilScene("NewGameScene"));
        game->Tick();
        return game;
    }

    static bool StartShown(HeadlessGame& game) {
        // The two buttons take turns, so both are checked: with both or neither active the result
        // is false.
        return game.Find(Start)->IsActiveSelf() && !game.Find(StartDisabled)->IsActiveSelf();
    }

    static std::string FieldText(HeadlessGame& game) {
        return game.Find(Field)->GetComponent<engine::widgets::InputField>()->GetText();
    }

    // One folder for the whole test, so a second game opened on it finds the save of the first.
    // gtest makes a new fixture for each test, so saves do not pass from one test to the next.
    platform::testing::TempFolder m_Folder;
};

TEST_F(NewGameSceneTest, StartingCreatesTheCharacterSavesAndComesBackAfterARestart) {
    GameCore::GameDate playedDate;
    {
        // The first game lives in this block and is gone before the second opens the same folder.
        // Only playedDate is carried out.
        auto game = Open();
        EXPECT_FALSE(FieldText(*game).empty()) << "a generated name";
        EXPECT_FALSE(game->Find("Canvas/Panel/Tutorial")->IsActiveSelf()) << "the first life always teaches";
        EXPECT_FALSE(StartShown(*game)) << "no character chosen yet";

        game->Tap("Canvas/Characters/Woman");
        EXPECT_TRUE(StartShown(*game));
        EXPECT_FALSE(game->Find("Canvas/Characters/SelectHands")->IsActiveSelf());
        game->Type(Field, "Dana");
        game->Tap(Start);
        // Past the tutorial's main road, whose first lesson would hold the days.
        ProjectUtils::Testing::PassMainRoad(game->Game->GetContexts().Project());
        ASSERT_TRUE(game->TickUntilScene("Core", 20));

        di::Container& root = game->Game->GetContexts().Root();
        auto state = root.Resolve<ProjectUtils::GameState>();
        EXPECT_EQ(state->Status, ProjectUtils::GameStatus::Active);
        EXPECT_EQ(state->GamesCount, 1u);
        // The toggle was hidden, yet the tutorial is on: in the first life it is not the player's
        // choice.
        EXPECT_TRUE(state->ShowTutorial);
        EXPECT_FALSE(state->DevelopmentMode);
        // Days run in the game scene: a second of play is a day.
        auto calendar = root.Resolve<GameCore::Calendar>();
        const GameCore::GameDate start = calendar->GetCurrentDate();
        game->Tick(200);
        EXPECT_GT(std::chrono::sys_days(calendar->GetCurrentDate()), std::chrono::sys_days(start));
        // Read after the last tick, so it is the day on which the second game must resume.
        playedDate = calendar->GetCurrentDate();
        game->Quit();
    }
    auto again = std::make_unique<HeadlessGame>(m_Folder.Path());
    again->Game->Start();
    // Nothing is tapped this time: with a saved character the game reaches its main scene by
    // itself.
    ASSERT_TRUE(again->TickUntilScene("Core"));
    auto character = again->Game->GetContexts().Root().Resolve<GameView::CharacterState>();
    EXPECT_EQ(character->Name, "Dana");
    EXPECT_EQ(character->Model, "Woman");
    EXPECT_EQ(again->Game->GetContexts().Root().Resolve<GameCore::Calendar>()->GetCurrentDate(), playedDate);
    again->Tick();
    // The game scene comes back with its main view and runs on from the saved day.
    ASSERT_NE(again->Find("Canvas/MainView"), nullptr);
    EXPECT_TRUE(again->Find("Canvas/MainView")->IsActiveInHierarchy());
    again->Tick(200);
    EXPECT_GT(std::chrono::sys_days(
                  again->Game->GetContexts().Root().Resolve<GameCore::Calendar>()->GetCurrentDate()),
              std::chrono::sys_days(playedDate));
}

// A model not chosen keeps its own colours and shows through; darkening it would read as another
// skin tone.
TEST_F(NewGameSceneTest, ModelsNotChosenAreFadedNotDarkened) {
    auto game = Open();
    auto colour = [&](const char* model) {
        return game->Find(std::string("Canvas/Characters/") + model)
            ->GetComponent<engine::widgets::Image>()
            ->GetColour();
    };
    for (const auto& model : NewGameScene::Models) {
        SCOPED_TRACE(model.Name);
        EXPECT_EQ(colour(std::string(model.Name).c_str()), NewGameScene::UnselectedColour);
    }
    game->Tap("Canvas/Characters/Woman");
    // Gives the selection tween time to end; midway the colour would lie between the faded and the
    // full one.
    game->Tick(30);
    EXPECT_EQ(colour("Woman"), (engine::Rgba{0xFF, 0xFF, 0xFF, 0xFF}));
    for (const char* model : {"Man", "Person"}) {
        SCOPED_TRACE(model);
        const engine::Rgba faded = colour(model);
        EXPECT_EQ(faded, NewGameScene::UnselectedColour);
        EXPECT_LT(faded.A, 0xFF);
        // 0xFF in the three colour channels means no darkening, so the fade comes from alpha
        // alone: 0x70, or 112 of 255.
        EXPECT_EQ(faded.R, 0xFF);
        EXPECT_EQ(faded.G, 0xFF);
        EXPECT_EQ(faded.B, 0xFF);
    }
}

TEST_F(NewGameSceneTest, NameFieldCutsLongNamesAndClearEmptiesIt) {
    auto game = Open();
    game->Tap("Canvas/Characters/Man");
    game->Type(Field, "Abcdefghijklmnopqrstuvwxyz");
    // The limit cuts the 26 letters typed to the first 20, a to t.
    EXPECT_EQ(FieldText(*game), "Abcdefghijklmnopqrst");
    game->Tap(std::string(Field) + "/Clear");
    EXPECT_EQ(FieldText(*game), "");
    EXPECT_FALSE(StartShown(*game)) << "no name";
    EXPECT_FALSE(game->Find(std::string(Field) + "/Clear")
                     ->GetComponent<engine::widgets::Button>()
                     ->GetInteractable());
    // With the start button hidden, a tap on its path must do nothing and the scene stays.
    game->Tap(Start);
    EXPECT_EQ(game->SceneName(), "NewGameScene");
}

// A tap on the name field shows the caret after the name, where typing goes; it blinks, follows
// what is typed and erased, and goes when the field is left.
TEST_F(NewGameSceneTest, TheNameFieldShowsItsCaretWhereTypingGoes) {
    auto game = Open();
    auto* field = game->Find(Field)->GetComponent<engine::widgets::InputField>();
    engine::GameObject* text = game->Find(std::string(Field) + "/Text");
    engine::GameObject* caretObject = game->Find(std::string(Field) + "/Text/Caret");
    ASSERT_NE(caretObject, nullptr);
    auto* caret = caretObject->GetComponent<engine::widgets::Image>();
    // The image found by path must be the one the field drives, or the checks below would watch
    // the wrong object.
    ASSERT_EQ(field->GetCaret(), caret);
    EXPECT_FALSE(caret->IsEnabled()) << "no caret before the field is chosen";

    game->Tap(Field);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(caret->IsEnabled());
    // The headless game lays out with the fallback measure.
    engine::widgets::FallbackTextMeasurer measurer;
    const auto caretLeft = [&] { return caret->GetRectTransform().GetWorldCorners()[1].X; };
    // Worked out apart from the field: the left edge of the text plus its measured width, held
    // back so that the caret stays inside the box. If the box were 300 wide and the caret 2, a
    // text 320 wide would put the caret at 298, not 320.
    const auto expectedLeft = [&] {
        const float width = measurer.MeasureWidth(field->GetText(), 26.0f, {});
        const float box = text->GetRectTransform().GetRect().Width;
        return text->GetRectTransform().GetWorldCorners()[0].X +
               std::min(width, box - engine::widgets::InputField::CaretWidth);
    };
    EXPECT_NEAR(caretLeft(), expectedLeft(), 0.01f) << field->GetText();
    // Within the field's height, drawn over the field, in the screen's text colour.
    const auto caretCorners = caret->GetRectTransform().GetWorldCorners();
    const auto fieldCorners = game->Find(Field)->GetRectTransform().GetWorldCorners();
    EXPECT_GT(caretCorners[0].Y, fieldCorners[0].Y);
    EXPECT_LT(caretCorners[1].Y, fieldCorners[1].Y);
    EXPECT_GT(caretCorners[1].Y - caretCorners[0].Y, 20.0f);
    EXPECT_EQ(caret->GetColour(), NewGameScene::TextColour);

    // These 40 ticks end in a dark phase of the blink, so the check after the erasing proves that
    // the change itself lit the caret.
    game->Tick(40);
    EXPECT_FALSE(caret->IsEnabled()) << "blinks";
    while (!field->GetText().empty()) {
        field->ProcessBackspace();
    }
    game->Tick();
    EXPECT_TRUE(caret->IsEnabled()) << "shows again at once on a change";
    EXPECT_NEAR(caretLeft(), text->GetRectTransform().GetWorldCorners()[0].X, 0.01f) << "at the start";
    field->ProcessTextInput("Jo");
    game->Tick();
    EXPECT_NEAR(caretLeft(), expectedLeft(), 0.01f);

    field->DeactivateInputField();
    game->Tick(40);
    EXPECT_FALSE(caret->IsEnabled());
}

TEST_F(NewGameSceneTest, SelectionAnimatesTheChosenCharacterAndAnUnknownModelClearsIt) {
    auto game = Open();
    auto* selection = game->Find("Canvas/Characters")->GetComponent<CharacterSelectionBehaviour>();
    auto* man = game->Find("Canvas/Characters/Man")->GetComponent<SelectionAnimation>();
    auto* woman = game->Find("Canvas/Characters/Woman")->GetComponent<SelectionAnimation>();
    game->Tap("Canvas/Characters/Man");
    // Checked right after the tap, while the tween still runs; 60 ticks later it has reached its
    // end.
    EXPECT_TRUE(man->IsAnimating());
    game->Tick(60);
    EXPECT_FLOAT_EQ(man->GetCurrentPosition(), 1.0f);
    EXPECT_FLOAT_EQ(woman->GetCurrentPosition(), 0.0f);
    EXPECT_GT(man->m_Target->GetLocalScale().X, 1.0f);

    // The position is already 1, so SelectAnimated finds no way left to go and applies the look
    // without a tween.
    selection->Select("Man");
    EXPECT_FALSE(man->IsAnimating()) << "already selected: nothing to tween";

    // No model has this name, so the choice becomes empty and the man tweens back to 0.
    selection->Select("Robot");
    EXPECT_FALSE(selection->GetSelectedCharacterModel().has_value());
    game->Tick(60);
    EXPECT_FLOAT_EQ(man->GetCurrentPosition(), 0.0f);
    // Called by hand, since the selection was changed in code and not by a tap.
    game->Find("Canvas")->GetComponent<Controller>()->UpdateAvailability();
    EXPECT_FALSE(StartShown(*game));
}

TEST_F(NewGameSceneTest, LaterLivesShowTheTutorialToggleOff) {
    auto game = Open();
    // A first life is started here so that the next visit to the screen is a later one.
    game->Tap("Canvas/Characters/Person");
    game->Tap(Start);
    ASSERT_TRUE(game->TickUntilScene("Core", 20));
    game->Game->GetContexts().Root().Resolve<ProjectUtils::SceneTransfer>()->OpenNewGameScene(true);
    ASSERT_TRUE(game->TickUntilScene("NewGameScene", 10));
    game->Tick();
    auto* toggle = game->Find("Canvas/Panel/Tutorial")->GetComponent<engine::widgets::Toggle>();
    EXPECT_TRUE(toggle->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(toggle->IsOn());
    game->Tap("Canvas/Characters/Man");
    game->Tap(Start);
    ASSERT_TRUE(game->TickUntilScene("Core", 20));
    auto state = game->Game->GetContexts().Root().Resolve<ProjectUtils::GameState>();
    EXPECT_EQ(state->GamesCount, 2u);
    // This time the toggle decides, and it was left off.
    EXPECT_FALSE(state->ShowTutorial);
}

TEST_F(NewGameSceneTest, DevelopmentCodeNeedsTheSettingAndExactCase) {
    auto game = Open({{"LIFESIM_DEVELOPMENT_ACCESS_CODE", "QuietHarbor42"}});
    auto delegate = game->Game->GetContexts().Root().Resolve<Controller::IDelegate>();
    // IsDevelopmentCode is called on the concrete class, so the decorators have to be taken off
    // first.
    auto* concrete = Unwrapped(delegate);
    ASSERT_NE(concrete, nullptr);
    EXPECT_FALSE(concrete->IsDevelopmentCode("quietharbor42"));
    // The rest needs a build with the development tools. Without them even the exact code is
    // refused, and the test ends here.
    if (!ProjectUtils::DevelopmentToolsBuilt) {
        EXPECT_FALSE(concrete->IsDevelopmentCode("QuietHarbor42"))
            << "release builds have no development mode";
        return;
    }
    EXPECT_TRUE(concrete->IsDevelopmentCode("QuietHarbor42"));
    game->Tap("Canvas/Characters/Man");
    game->Type(Field, "QuietHarbor42");
    game->Tap(Start);
    ASSERT_TRUE(game->TickUntilScene("Core", 20));
    auto state = game->Game->GetContexts().Root().Resolve<ProjectUtils::GameState>();
    EXPECT_TRUE(state->DevelopmentMode);
    // A first life would normally have the tutorial on; development mode turns it off.
    EXPECT_FALSE(state->ShowTutorial);
    // The code typed into the field must not end up as the character's name.
    EXPECT_NE(game->Game->GetContexts().Root().Resolve<GameView::CharacterState>()->Name, "QuietHarbor42");
}

TEST_F(NewGameSceneTest, WithoutTheSettingNoNameTurnsOnDevelopmentMode) {
    auto game = Open();
    auto delegate = game->Game->GetContexts().Root().Resolve<Controller::IDelegate>();
    auto* concrete = Unwrapped(delegate);
    ASSERT_NE(concrete, nullptr);
    EXPECT_FALSE(concrete->IsDevelopmentCode(""));
    EXPECT_FALSE(concrete->IsDevelopmentCode("QuietHarbor42"));
}

}  // namespace
}  // namespace NewGame

namespace NewGame {
namespace {

// The test keeps its own pointer and flips Visible while the behaviour holds the same object, so
// the change is seen on the next tick.
class FakeKeyboard final : public IScreenKeyboard {
public:
    bool IsVisible() const override { return Visible; }
    bool Visible = false;
};

TEST(KeyboardHandleTest, PanelRisesWhileTheKeyboardIsUpAndComesBack) {
    engine::Engine engine;
    engine::GameObject* panel = engine.GetScenes().GetActiveScene().CreateObject("Panel");
    auto* handle = panel->AddComponent<KeyboardHandleBehaviour>();
    auto keyboard = std::make_shared<FakeKeyboard>();
    handle->Init(di::Optional<IScreenKeyboard>(std::shared_ptr<IScreenKeyboard>(keyboard)));
    handle->m_Target = &panel->GetRectTransform();
    handle->m_Animation = {200.0f, 0.2f};
    // Enabled again so that it remembers where the panel rests.
    handle->SetEnabled(false);
    handle->SetEnabled(true);
    const float rest = panel->GetRectTransform().GetWorldPosition().Y;

    keyboard->Visible = true;
    // 30 ticks of 1/60 s are half a second, enough for the rise to end at the full 200.
    for (int i = 0; i < 30; ++i) {
        engine.Tick(1.0f / 60.0f);
    }
    EXPECT_NEAR(panel->GetRectTransform().GetWorldPosition().Y, rest + 200.0f, 0.01f);
    keyboard->Visible = false;
    for (int i = 0; i < 30; ++i) {
        engine.Tick(1.0f / 60.0f);
    }
    EXPECT_NEAR(panel->GetRectTransform().GetWorldPosition().Y, rest, 0.01f);
}

TEST(KeyboardHandleTest, WithoutAKeyboardNothingMoves) {
    engine::Engine engine;
    engine::GameObject* panel = engine.GetScenes().GetActiveScene().CreateObject("Panel");
    auto* handle = panel->AddComponent<KeyboardHandleBehaviour>();
    // Init is not called in this test, so the behaviour has no keyboard to ask and the panel must
    // stay at rest.
    handle->m_Target = &panel->GetRectTransform();
    const float rest = panel->GetRectTransform().GetWorldPosition().Y;
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(panel->GetRectTransform().GetWorldPosition().Y, rest);
}

// The field and its clear button may outlive the behaviour wired to them (under ASan, calling it
// would read freed memory).
TEST(NameFieldTest, ABehaviourDestroyedBeforeItsClearButtonIsClickedIsNotCalled) {
    engine::Engine engine;
    engine::GameObject* root = engine.GetScenes().GetActiveScene().CreateObject("Name");
    auto* field = root->CreateChild("Field")->AddComponent<engine::widgets::InputField>();
    auto* clear = root->CreateChild("Clear")->AddComponent<engine::widgets::Button>();
    engine::GameObject* object = root->CreateChild("Behaviour");
    // Inactive until both pointers are set, so that Start finds them and can subscribe to the
    // click.
    object->SetActive(false);
    auto* name = object->AddComponent<NameFieldBehaviour>();
    name->m_Field = field;
    name->m_ClearButton = clear;
    object->SetActive(true);
    engine.Tick(0.1f);
    field->SetText("Ann");
    clear->OnClick.Invoke();
    EXPECT_EQ(field->GetText(), "");

    field->SetText("Bob");
    // Destroys the behaviour while the field and the button live on. Its subscription goes with
    // it, so the next click reaches nobody and Bob stays.
    object->DestroyImmediate();
    clear->OnClick.Invoke();
    EXPECT_EQ(field->GetText(), "Bob");
    EXPECT_EQ(clear->OnClick.GetListenerCount(), 0);
}

}  // namespace
}  // namespace NewGame
