/*
 * Plays the game headless with a real offscreen renderer and checks that its screens and dialogs
 * read, fit and draw properly in several languages. One base fixture owns the game and the
 * helpers, and the parameterized fixtures add only a language to it. A test picks its language,
 * either by Choose before a life starts or by tapping through the settings, then ticks until the
 * wanted panel stands. It then walks the object tree for texts and overflows and may read pixels
 * back. Layout is measured by the widget renderer that also draws, so SetUp must join the two
 * before the game starts.
 */
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unicode/utf8.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/RendererLanguageHandler.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/PlayerDriver.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/standard/StandardDialogManager.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/ILanguageHandler.h"
#include "util/localization/LanguageManager.h"
#include "util/localization/LanguageSelectBehaviour.h"

namespace app {
namespace {

using engine::render::testing::PixelAt;
using LocalizationUtils::LanguageSelectBehaviour;

// Canvas y grows upwards and picture rows grow downwards, so this height turns one into the other.
// A box from y 100 to 120 covers the picture rows 724 to 744.
constexpr float ScreenHeight = 844.0f;

// Saves the picture as <folder>/<name>.png when LIFESIM_LANGUAGE_SCREENSHOTS names a folder.
void Keep(SDL_Surface& picture, const std::string& name) {
    // With the variable unset nothing is written, so the checks never depend on the saved
    // pictures.
    if (const char* folder = std::getenv("LIFESIM_LANGUAGE_SCREENSHOTS")) {
        engine::render::SavePng(picture, std::string(folder) + "/" + name + ".png");
    }
}

// Pixels within the box (canvas space) close to the colour: the ink of a text drawn in it.
int InkIn(const SDL_Surface& picture, const engine::Rect& box, engine::Rgba colour) {
    // One canvas unit is taken as one pixel. Parts of the box beyond the picture are skipped
    // rather than read, so a box that is partly off screen simply counts less ink.
    int count = 0;
    for (float y = ScreenHeight - box.YMax(); y < ScreenHeight - box.Y; y += 1.0f) {
        for (float x = box.X; x < box.XMax(); x += 1.0f) {
            if (x >= 0.0f && y >= 0.0f && x < picture.w && y < picture.h &&
                engine::render::testing::NearColour(PixelAt(picture, x, y), colour, 40)) {
                ++count;
            }
        }
    }
    return count;
}

// The game drawn offscreen, its layout measured with the fonts it draws with, in a language.
class LanguagesScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    // The base goes first because the widgets and the renderer used below are inherited from it.
    // The language handler is bound before Start, so whatever resolves it while the game starts
    // already gets the one that works on this renderer.
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        engine::Log::SetConsoleEnabled(false);
        m_Game = std::make_unique<ProjectUtils::Testing::HeadlessGame>(m_Folder.Path());
        m_Game->Events = std::make_unique<engine::widgets::EventSystem>(m_Game->Engine(), m_Widgets.get());
        m_Game->Engine().SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(m_Game->Engine().GetScenes());
        });
        // As the application binds it.
        m_Game->Game->GetContexts().Root().Bind<LocalizationUtils::ILanguageHandler>().FromInstance(
            std::make_shared<RendererLanguageHandler>(*m_Renderer));
        m_Game->Game->Start();
        // A fatal failure in SetUp makes gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(m_Game->TickUntilScene("NewGameScene"));
        m_Game->Tick();
    }
    void TearDown() override {
        // The order matters: the draw callback captures this fixture, and the event system in the
        // game holds a raw pointer to the widgets. So the callback is dropped first, then the
        // game, and only then does the base take down its own part.
        m_Game->Engine().SetRenderer({});
        m_Game.reset();
        OffscreenWidgetTest::TearDown();
    }

    std::shared_ptr<LocalizationUtils::LanguageManager> Languages() {
        return m_Game->Game->GetContexts().Root().Resolve<LocalizationUtils::LanguageManager>();
    }
    // Meant for the time before a life starts, as it waits for the new-game scene to come back. A
    // failed assertion here leaves only this helper; the calling test goes on with the failure
    // recorded.
    void Choose(const std::string& code) {
        Languages()->SelectLanguage(code);
        // SetUp has already reached a scene of the same name, so the wait below could be met by
        // the old one. These ticks give the change time to take hold first.
        m_Game->Tick(3);
        ASSERT_TRUE(m_Game->TickUntilScene("NewGameScene"));
        m_Game->Tick();
    }
    // Looked up afresh on each call, since a language change or the end of a life replaces the
    // canvas. Don't keep the reference across such a step. The canvas must exist, as the result is
    // dereferenced unchecked.
    engine::GameObject& Scene() { return *m_Game->Find("Canvas"); }

    // From the game scene, as a player gets there: the settings, then their language button.
    LanguageSelectBehaviour* OpenLanguageList() {
        // Each tap is followed by 30 ticks, so that the panel stands before anything in it is
        // looked up.
        m_Game->Tap("Canvas/MainView/Content/SettingsButton");
        m_Game->Tick(30);
        engine::GameObject* button = m_Game->Find(std::string(SettingsPanel) + "LanguageButton");
        // ASSERT macros can't be used in a function that returns a value, so the failure is
        // recorded by hand and null is returned.
        if (button == nullptr) {
            ADD_FAILURE() << "the settings did not open";
            return nullptr;
        }
        m_Game->Tap(button->GetPath());
        m_Game->Tick(30);
        engine::GameObject* list = m_Game->Find(std::string(LanguagePanel) + "LanguageSelect");
        // A missing list gives null without a recorded failure; the callers assert on the result.
        return list != nullptr ? list->GetComponent<LanguageSelectBehaviour>() : nullptr;
    }
    // The list's row of the language, brought into view and tapped.
    void TapLanguage(LanguageSelectBehaviour& list, const std::string& code) {
        // A row far down the list may have no object yet, so it is focused and ticked into being
        // before the tap. Rows are named by their language code: "de" is tapped at the path ending
        // in "LanguageSelect/Content/de".
        list.GetComponent<LanguageSelectBehaviour::List>()->FocusOnItemWithKey(code);
        m_Game->Tick(2);
        m_Game->Tap(std::string(LanguagePanel) + "LanguageSelect/Content/" + code);
    }

    // Both paths end in a slash, so a child's name can be appended directly. They are turned into
    // std::string first because a string_view has no operator+ with text.
    static constexpr std::string_view SettingsPanel = "Canvas/DialogLayer/PopUpLayer/SettingsDialogPanel/";
    static constexpr std::string_view LanguagePanel = "Canvas/DialogLayer/PopUpLayer/LanguageDialogPanel/";

    // Whether some font has every character of the text: otherwise it shows a box.
    ::testing::AssertionResult Drawable(const std::string& text) {
        // U8_NEXT reads bytes and moves i past a whole character: for "ñ" it advances by two and
        // gives 0xF1. Values below 0x20 are passed over, which lets through the line breaks that
        // Read puts between texts.
        const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
        auto length = static_cast<std::int32_t>(text.size());
        for (std::int32_t i = 0; i < length;) {
            UChar32 c = 0;
            U8_NEXT(s, i, length, c);
            if (c >= 0x20 && m_Renderer->GetFonts().FindFont(static_cast<char32_t>(c)) < 0) {
                return ::testing::AssertionFailure() << "'" << text << "' has a character no font has";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Every shown text under the object whose lines run out of its box, as "path: text".
    std::vector<std::string> TextsOutOfTheirBoxes(engine::GameObject& object) {
        std::vector<std::string> out;
        Collect(object, out);
        return out;
    }
    void Collect(engine::GameObject& object, std::vector<std::string>& out) {
        // An inactive object hides its whole subtree, so nothing below it is measured. A disabled
        // or empty text, in contrast, is skipped alone and the children are still visited.
        if (!object.IsActiveSelf()) {
            return;
        }
        for (engine::widgets::Text* text : object.GetComponents<engine::widgets::Text>()) {
            if (!text->IsEnabled() || text->GetText().empty()) {
                continue;
            }
            const engine::RectTransform& rt = object.GetRectTransform();
            // Laid out at the width of its own box, so the result shows both a line that is too
            // wide and a text that has become too tall.
            const engine::widgets::TextLayout& layout = text->GetLayout(*m_Widgets, rt.GetRect().Width);
            engine::Rect box = rt.GetRect();
            // One unit of slack absorbs rounding: in a box 100 wide, a line of 101 passes and one
            // of 101.5 is reported.
            if (layout.MaxLineWidth > box.Width + 1.0f || layout.Size.Y > box.Height + 1.0f) {
                out.push_back(object.GetPath() + ": " + text->GetPlainText());
            }
        }
        for (int i = 0; i < object.GetChildCount(); ++i) {
            Collect(*object.GetChild(i), out);
        }
    }
    // Every shown text of the tree, joined: what a player reads.
    static void Read(engine::GameObject& object, std::string& out) {
        if (!object.IsActiveSelf()) {
            return;
        }
        for (engine::widgets::Text* text : object.GetComponents<engine::widgets::Text>()) {
            // The line break keeps neighbouring texts apart, so a searched caption can't be pieced
            // together from the end of one label and the start of the next.
            out += text->GetPlainText() + "\n";
        }
        for (int i = 0; i < object.GetChildCount(); ++i) {
            Read(*object.GetChild(i), out);
        }
    }

    // Declared before the game, which is given its path, so the folder outlives the game even
    // without TearDown.
    platform::testing::TempFolder m_Folder;
    std::unique_ptr<ProjectUtils::Testing::HeadlessGame> m_Game;
};

// Fit and glyph coverage are checked from the layout and the fonts, then the pixels prove that the
// name really reached the picture.
TEST_F(LanguagesScreenshotTest, TheLanguageListDrawsEveryNameInItsOwnScript) {
    ASSERT_TRUE(m_Game->StartNewLife("Alex"));
    LanguageSelectBehaviour* list = OpenLanguageList();
    ASSERT_NE(list, nullptr);
    auto* lazy = list->GetComponent<LanguageSelectBehaviour::List>();
    std::vector<std::string> codes = Languages()->GetPreferredLanguages();
    // Guards against languages dropping out of the list unnoticed; the number has to follow when
    // one is added or removed.
    ASSERT_EQ(codes.size(), 43u);
    bool first = true;
    for (const std::string& code : codes) {
        SCOPED_TRACE(code);
        // The factory knows only the rows built so far, so each language is focused before its
        // button is searched for.
        lazy->FocusOnItemWithKey(code);
        m_Game->Tick(2);
        ProjectUtils::ButtonWithStatesBehaviour* button = nullptr;
        // Goes through all the built rows and keeps the last match. Without a match the button
        // stays null and the assertion below stops the test.
        for (const auto& [made, madeCode] : list->GetFactory()->GetButtons()) {
            button = madeCode == code ? made : button;
        }
        ASSERT_NE(button, nullptr);
        engine::widgets::Text* label = button->m_Label;
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->GetText().empty());
        EXPECT_TRUE(Drawable(label->GetText()));
        EXPECT_THAT(TextsOutOfTheirBoxes(button->GetGameObject()), ::testing::IsEmpty());
        auto shot = m_Renderer->ReadPixels();
        // Only the first language and these four are saved, to keep the pictures few; the checks
        // run for all of them.
        if (first || code == "ar" || code == "hi" || code == "th" || code == "he") {
            Keep(*shot, "LanguageList-" + code);
            first = false;
        }
        // The label's box is in canvas space, as InkIn expects. The ink is counted in the label's
        // own draw colour, so the button's face doesn't count unless it is close to that colour.
        engine::Rect box = engine::widgets::WorldRect(label->GetGameObject().GetRectTransform());
        EXPECT_GT(InkIn(*shot, box, label->GetDrawColour()), 30) << label->GetText() << " shows no ink";
    }
}

// One step of the language change test. The texts are searched for as parts of what the screen
// shows, so they need not be whole labels.
struct ChangeCase {
    const char* Code;
    const char* Job;   // the bar's job caption
    const char* Date;  // the game's first day
    const char* Age;   // the character's age line
};

// A language tapped in the list of the settings: the game scene is rebuilt and drawn in it, its
// date included, and no text of the old one is left on screen.
TEST_F(LanguagesScreenshotTest, ChangingTheLanguageInTheGameRedrawsItAllInTheNewOne) {
    // The days run on while the game plays: the month and year are what stays.
    const ChangeCase languages[] = {
        {"es", "Trabajo", "de enero de 2026", "Alex, 17 años"},
        {"pt-BR", "Trabalho", "de janeiro de 2026", "Alex, 17 anos"},
        {"de", "Job", "Januar 2026", "Alex, 17 Jahre"},
        {"fr", "Travail", "janvier 2026", "Alex, 17 ans"},
        {"ru", "Работа", "января 2026\u202Fг.", "Alex, 17 лет"},  // ICU puts a narrow space before г.
        {"tr", "İş", "Ocak 2026", "Alex, 17 yaşında"},
        {"ja", "仕事", "2026年1月", "Alex、17歳"},
        {"ko", "직업", "2026년 1월", "Alex, 17세"},
        {"zh-Hans", "工作", "2026年1月", "Alex，17岁"},
        {"en", "Job", "January", "Alex, 17 years"},
    };
    ASSERT_TRUE(m_Game->StartNewLife("Alex"));
    m_Game->Tick(5);
    // Holds the caption that must be gone after the next change, starting with the English one.
    // Two neighbouring rows of the table must therefore differ in their job caption: German and
    // English both say "Job", so they can't stand side by side, and neither can come first.
    std::string before = "Job";
    for (const ChangeCase& c : languages) {
        SCOPED_TRACE(c.Code);
        LanguageSelectBehaviour* list = OpenLanguageList();
        ASSERT_NE(list, nullptr);
        TapLanguage(*list, c.Code);
        // Checked before the scene is waited for, so a tap that missed its row fails here and not
        // as a wrong caption later.
        ASSERT_EQ(Languages()->GetSelectedLanguage(), c.Code);
        m_Game->Tick(3);
        ASSERT_TRUE(m_Game->TickUntilScene("Core"));
        m_Game->Tick(10);
        // Collected from the rebuilt canvas. The list pointer from before the tap belongs to the
        // old scene and must not be used any more.
        std::string read;
        Read(Scene(), read);
        EXPECT_THAT(read, ::testing::HasSubstr(c.Job));
        EXPECT_THAT(read, ::testing::HasSubstr(c.Date));
        EXPECT_THAT(read, ::testing::HasSubstr(c.Age));
        EXPECT_THAT(read, ::testing::Not(::testing::HasSubstr(before))) << "the last language's caption";
        before = c.Job;
        EXPECT_TRUE(Drawable(read));
        EXPECT_THAT(TextsOutOfTheirBoxes(Scene()), ::testing::IsEmpty());
    }
}

// Name becomes the suffix of the gtest name and so must be letters, digits or underscores, while
// Code selects the language and ends the picture's file name. JobButton is read only by
// ScreensInALanguageTest.
struct ScreenCase {
    const char* Name;
    const char* Code;
    const char* JobButton;  // the bottom bar's job label in the language
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ScreenCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.Code;
}

// The base is a plain fixture, so the parameter comes in through WithParamInterface instead of
// TestWithParam.
class ScreensInALanguageTest : public LanguagesScreenshotTest,
                               public ::testing::WithParamInterface<ScreenCase> {};

// One life is carried through three screens, each depending on the one before: the main view, the
// job layer opened from it, and the requirements of a side job tapped there.
TEST_P(ScreensInALanguageTest, TheMainScreenAndTheJobLayerKeepTheirTextsInTheirBoxes) {
    const ScreenCase& c = GetParam();
    Choose(c.Code);
    ASSERT_TRUE(m_Game->StartNewLife("Alex"));
    // The job list stands open, as for a player the tutorial has led to it.
    ProjectUtils::Testing::PassFirstIntros(m_Game->Game->GetContexts().Project());
    m_Game->Tick(20);
    std::string read;
    Read(Scene(), read);
    // Shows that the language was really applied; texts left in another language could also fit
    // their boxes.
    EXPECT_THAT(read, ::testing::HasSubstr(c.JobButton));
    EXPECT_THAT(TextsOutOfTheirBoxes(Scene()), ::testing::IsEmpty());
    Keep(*m_Renderer->ReadPixels(), std::string("Main-") + c.Code);

    m_Game->Tap("Canvas/MainView/Bottom/BottomNavigation/Job");
    m_Game->Tick(30);
    EXPECT_THAT(TextsOutOfTheirBoxes(Scene()), ::testing::IsEmpty());
    Keep(*m_Renderer->ReadPixels(), std::string("Job-") + c.Code);

    // The requirements panel of a side job that needs a month of the first one, once it is held.
    ProjectUtils::Testing::PlayerDriver player(*m_Game);
    ASSERT_TRUE(player.TapTake("Job1.1"));
    // Every dialog gets the same answer whatever its name, which clears the way to the side job's
    // button.
    player.AnswerDialogs([](const std::string&) { return std::string("Confirm"); });
    ASSERT_TRUE(player.TapTake("AdditionalJob1.1"));
    engine::GameObject* panel = player.TopDialog();
    ASSERT_NE(panel, nullptr);
    // Makes sure that the dialog on top is the one with the requirements, and not some other whose
    // texts happen to fit.
    ASSERT_NE(panel->Find("Requirements"), nullptr);
    m_Game->Tick(30);
    EXPECT_THAT(TextsOutOfTheirBoxes(*panel), ::testing::IsEmpty());
    Keep(*m_Renderer->ReadPixels(), std::string("Requirements-") + c.Code);
}

// The lambda replaces gtest's running index, so a failing case ends in "/German" and not in "/0".
INSTANTIATE_TEST_SUITE_P(Languages, ScreensInALanguageTest,
                         ::testing::Values(ScreenCase{"German", "de", "Job"},
                                           ScreenCase{"Japanese", "ja", "仕事"},
                                           ScreenCase{"Russian", "ru", "Работа"}),
                         [](const auto& info) { return std::string(info.param.Name); });

class GameOverInALanguageTest : public LanguagesScreenshotTest,
                                public ::testing::WithParamInterface<ScreenCase> {};

// Health runs out: the last-chance dialog, its confirmation and the game-over screen.
TEST_P(GameOverInALanguageTest, TheLastDialogsAndTheGameOverScreenKeepTheirTextsInTheirBoxes) {
    // The language has to be chosen first, because Choose waits for the new-game scene, which
    // starting a life leaves.
    Choose(GetParam().Code);
    ASSERT_TRUE(m_Game->StartNewLife("Alex"));
    // The lessons of low health have been met; these are the last dialogs.
    ProjectUtils::Testing::PassLaterLessons(m_Game->Game->GetContexts().Project());
    auto welfare = m_Game->Game->GetContexts().Project().Resolve<GameCore::WelfareGroup>();
    // Left just above zero, so that the last of it goes while the game ticks and the dialog comes
    // by the game's own course.
    welfare->Health()->Set(0.01);
    const std::string dialog = "Canvas/GameOverLayer/PopUpLayer/GameOverDialogPanel";
    // Undrawn while the days run out, which takes a while.
    m_Game->Engine().SetRenderer({});
    // The health warning holds the days until it is closed.
    m_Game->TickUntilFoundPastWarnings(dialog, 4000);
    // The same callback as in SetUp, put back before the dialog is looked at, so that the
    // following frames are drawn and ReadPixels has a current picture. A change to one of the two
    // belongs in the other.
    m_Game->Engine().SetRenderer([this] {
        m_Renderer->BeginFrame();
        m_Widgets->Draw(m_Game->Engine().GetScenes());
    });
    // The ticking above also ends at its limit, so this is what tells whether the dialog came.
    ASSERT_NE(m_Game->Find(dialog), nullptr);
    m_Game->Tick(30);
    EXPECT_THAT(TextsOutOfTheirBoxes(*m_Game->Find(dialog)), ::testing::IsEmpty());
    m_Game->Tap(dialog + "/ChoicePanel/GiveUpButton");
    m_Game->Tick(30);
    const std::string confirmation = "Canvas/DialogLayer/PopUpLayer/GameOverConfirmationDialogPanel";
    ASSERT_NE(m_Game->Find(confirmation), nullptr);
    EXPECT_THAT(TextsOutOfTheirBoxes(*m_Game->Find(confirmation)), ::testing::IsEmpty());
    m_Game->Tap(confirmation + "/YesButton");
    m_Game->Tick(30);
    // Moved by hand, so the test needn't spend this time really waiting for the game-over scene.
    m_Game->RealClock->Advance(11.0);
    ASSERT_TRUE(m_Game->TickUntilScene("GameOverScene", 200));
    m_Game->Tick(30);
    // The canvas is now that of the game-over scene, found anew by Scene.
    EXPECT_THAT(TextsOutOfTheirBoxes(Scene()), ::testing::IsEmpty());
    Keep(*m_Renderer->ReadPixels(), std::string("GameOver-") + GetParam().Code);
}

INSTANTIATE_TEST_SUITE_P(Languages, GameOverInALanguageTest,
                         ::testing::Values(ScreenCase{"German", "de", "Job"},
                                           ScreenCase{"Japanese", "ja", "仕事"}),
                         [](const auto& info) { return std::string(info.param.Name); });

class DialogInALanguageTest : public LanguagesScreenshotTest,
                              public ::testing::WithParamInterface<const char*> {};

// Opens the dialog directly through its manager instead of playing up to it. The action is empty
// because the test never presses a button.
TEST_P(DialogInALanguageTest, AConfirmationKeepsItsTextsInItsBox) {
    Choose(GetParam());
    ASSERT_TRUE(m_Game->StartNewLife("Alex"));
    m_Game->Tick(5);
    auto dialogs = m_Game->Game->GetContexts().Project().Resolve<GameView::StandardDialogManager>();
    dialogs->Confirm(GameView::ConfirmDialog::Default, std::string("GUI/AreYouSure"),
                     std::string("GUI/QuitJobAlert"), std::string("GUI/Yes"), std::string("GUI/No"),
                     GameView::StandardDialogManager::Action([] {}));
    m_Game->Tick(30);
    std::string read;
    Read(Scene(), read);
    EXPECT_TRUE(Drawable(read));
    EXPECT_THAT(TextsOutOfTheirBoxes(Scene()), ::testing::IsEmpty());
    // Chinese, Japanese and Korean share code points for ideographs that are drawn differently, so
    // Drawable would accept a face of the wrong region. Comparing the index of the face in use
    // catches that.
    EXPECT_EQ(m_Renderer->GetFonts().GetFace(1).Index, engine::render::FontChain::CjkFaceFor(GetParam()))
        << "the ideographs in the language's own forms";
    Keep(*m_Renderer->ReadPixels(), std::string("Dialog-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogInALanguageTest, ::testing::Values("ko", "zh-Hans"),
                         [](const auto& info) {
                             // A code such as "zh-Hans" can't be a test name because of its
                             // hyphen. Every code but "ko" gets the second name, so a third
                             // language needs a branch of its own, or two tests would share a
                             // name.
                             return std::string(info.param) == "ko" ? "Korean" : "SimplifiedChinese";
                         });

class ChoiceDialogInALanguageTest : public LanguagesScreenshotTest,
                                    public ::testing::WithParamInterface<const char*> {};

// Health runs low: the welfare alert's video, then its choice between a video and tickets.
TEST_P(ChoiceDialogInALanguageTest, TheWelfareAlertAndItsVideoChoiceKeepTheirTextsInTheirBoxes) {
    Choose(GetParam());
    ASSERT_TRUE(m_Game->StartNewLife("Alex"));
    // The first entry's offer: not now; low health's own lesson is met already.
    ProjectUtils::Testing::PlayerDriver(*m_Game).AnswerDialogs(
        &ProjectUtils::Testing::PlayerDriver::CloseAnswer);
    ProjectUtils::Testing::PassLaterLessons(m_Game->Game->GetContexts().Project());
    auto welfare = m_Game->Game->GetContexts().Project().Resolve<GameCore::WelfareGroup>();
    // Health is set low and happiness well above it, so that health is the need the alert's video
    // is for; the dialog expected after the tap is health's.
    welfare->Health()->Set(20.0);
    welfare->Happiness()->Set(60.0);
    // Opened by name, so the test doesn't depend on when the game would raise the alert itself.
    m_Game->Game->GetContexts().Project().Resolve<GameView::DialogManager>()->Open("WelfareAlert");
    m_Game->Tick(30);
    const std::string alert = "Canvas/DialogLayer/PopUpLayer/WelfareAlertDialogPanel";
    ASSERT_NE(m_Game->Find(alert), nullptr);
    EXPECT_THAT(TextsOutOfTheirBoxes(*m_Game->Find(alert)), ::testing::IsEmpty());
    Keep(*m_Renderer->ReadPixels(), std::string("WelfareAlert-") + GetParam());
    m_Game->Tap(alert + "/Video");
    m_Game->Tick(30);
    const std::string choice = "Canvas/DialogLayer/PopUpLayer/HealthRewardedVideoDialogPanel";
    ASSERT_NE(m_Game->Find(choice), nullptr);
    std::string read;
    Read(*m_Game->Find(choice), read);
    EXPECT_TRUE(Drawable(read));
    EXPECT_THAT(TextsOutOfTheirBoxes(*m_Game->Find(choice)), ::testing::IsEmpty());
    // One picture serves both the pixel checks and the saved file, so what is kept is what was
    // judged.
    auto shot = m_Renderer->ReadPixels();
    for (const char* button : {"VideoButton", "TicketsButton"}) {
        const auto corners = m_Game->Find(choice + "/" + button)->GetRectTransform().GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their mean is the button's centre. Corners
        // at (100, 200) and (180, 240) give x 140 and canvas y 220, which is picture row 624.
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = ScreenHeight - (corners[0].Y + corners[2].Y) / 2.0f;
        // This is the cream of the dialog's panel: finding it at the centre would mean that the
        // button exists in the tree but left nothing on the picture.
        EXPECT_FALSE(engine::render::testing::NearColour(PixelAt(*shot, x, y),
                                                         engine::Rgba{0xFF, 0xF8, 0xEC, 0xFF}, 16))
            << button << " is drawn";
    }
    Keep(*shot, std::string("HealthRewardedVideo-") + GetParam());
}

// The codes serve as test names as they are, which holds only while none of them has a hyphen.
INSTANTIATE_TEST_SUITE_P(Languages, ChoiceDialogInALanguageTest, ::testing::Values("en", "de", "ru", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace app
