/*
 * Plays the settings, and the dialogs reached from the main view and from them, by tapping objects
 * at their scene paths, then checks the live state, the texts shown and the saved data. Helpers
 * open the settings, name the dialog on top and read the save back from disk. A language choice or
 * a restart loads a scene anew: widgets found before it must be looked up again by path, while the
 * state objects resolved from the contexts are used on both sides of it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/CharacterState.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/game/GameState.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "ui/items/markers/MarkersBlocker.h"
#include "ui/settings/SwitcherAnimation.h"
#include "util/audio/SoundState.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/LanguageManager.h"
#include "util/localization/LanguageSelectBehaviour.h"

namespace ProjectUtils {
namespace {

// Both prefixes end in a slash so that a child's name can be appended. They are views, so each is
// turned into a std::string before the + that joins it. The second repeats the first in full, and
// a renamed layer has to be changed in both.
constexpr std::string_view Dialogs = "Canvas/DialogLayer/PopUpLayer/";
constexpr std::string_view Settings = "Canvas/DialogLayer/PopUpLayer/SettingsDialogPanel/";

// The settings as a player reaches them: the main view's control, then the dialog's own buttons.
class SettingsFlowTest : public Testing::NewLifeTest {
protected:
    // The name of the dialog panel on top, "" for none.
    std::string TopDialog() {
        // The closing slash of the prefix is cut off, since here the layer itself is looked up and
        // not a child of it.
        engine::GameObject* layer = Game->Find(Dialogs.substr(0, Dialogs.size() - 1));
        // Goes from the last child to the first, because later siblings lie above earlier ones.
        // With no layer the index starts at -1, the loop is skipped and the result is "".
        for (int i = layer ? layer->GetChildCount() - 1 : -1; i >= 0; --i) {
            engine::GameObject* child = layer->GetChild(i);
            // Hidden panels and children that are not dialogs are passed over, so a closed dialog
            // still in the layer does not count as the top one.
            if (child->IsActiveInHierarchy() && child->GetComponent<GameView::DialogPresenterBehaviour>()) {
                return child->GetName();
            }
        }
        return {};
    }
    // The 30 frames give a dialog time to open or close before the next look at it.
    void TapAndSettle(const std::string& path) {
        Game->Tap(path);
        Game->Tick(30);
    }
    // Starts from the main view's button. A failed ASSERT ends this helper only, and the calling
    // test goes on.
    void OpenSettings() {
        TapAndSettle("Canvas/MainView/Content/SettingsButton");
        ASSERT_EQ(TopDialog(), "SettingsDialogPanel");
    }
    // Reads the save through a second storage on the same folder, so the result is what reached
    // the disk and not what the game holds in memory. Without the wait for the writes it could
    // read an older file.
    SaveSystem::Json Saved() {
        auto processor = Resolve<SaveSystem::SaveProcessor>();
        processor->Save();
        processor->WaitForWrites();
        return SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    }
};

TEST_F(SettingsFlowTest, TheMainViewsControlOpensTheSettingsWhoseSoundSwitchesAreSaved) {
    ASSERT_EQ(TopDialog(), "");
    OpenSettings();
    for (const char* row : {"Markers", "Sound", "Music"}) {
        EXPECT_NE(Game->Find(std::string(Settings) + "SettingsSwitchers/" + row + "/Switch"), nullptr) << row;
    }
    auto sound = Resolve<Quenby::Audio::SoundState>();
    // A tap flips a switch, so the values expected below hold only if both start on.
    ASSERT_TRUE(sound->SoundEnabled);
    ASSERT_TRUE(sound->MusicEnabled);

    TapAndSettle(std::string(Settings) + "SettingsSwitchers/Music/Switch");
    EXPECT_FALSE(sound->MusicEnabled);
    EXPECT_TRUE(sound->SoundEnabled);
    EXPECT_FALSE(Game->Find(std::string(Settings) + "SettingsSwitchers/Music/Switch")
                     ->GetComponent<GameView::SwitcherAnimation>()
                     ->IsOn());
    // The whole object is compared, so a missing or an additional key fails as well as a wrong
    // value.
    EXPECT_EQ(Saved().at("SoundSettings"),
              (SaveSystem::Json{{"MusicEnabled", false}, {"SoundEnabled", true}}));

    // From music off and sound on, one tap on each gives the opposite pair, which shows that the
    // two switches are saved independently.
    TapAndSettle(std::string(Settings) + "SettingsSwitchers/Sound/Switch");
    TapAndSettle(std::string(Settings) + "SettingsSwitchers/Music/Switch");
    EXPECT_EQ(Saved().at("SoundSettings"),
              (SaveSystem::Json{{"MusicEnabled", true}, {"SoundEnabled", false}}));

    TapAndSettle(std::string(Settings) + "Close");
    EXPECT_EQ(TopDialog(), "");
}

// The markers switch: on at the start, off at a tap, and locked off in a hard-mode life.
TEST_F(SettingsFlowTest, TheMarkersSwitchTurnsTheMarkersOffAndIsLockedInHardMode) {
    OpenSettings();
    const std::string markers = std::string(Settings) + "SettingsSwitchers/Markers/Switch";
    // Resolved once and asked again after the restart: the same object serves both lives.
    auto blocker = Resolve<Markers::MarkersBlocker>();
    EXPECT_TRUE(blocker->IsMarkersAllowed());
    EXPECT_TRUE(Game->Find(markers)->GetComponent<GameView::SwitcherAnimation>()->IsOn());
    TapAndSettle(markers);
    EXPECT_FALSE(blocker->IsMarkersAllowed());
    EXPECT_FALSE(Game->Find(markers)->GetComponent<GameView::SwitcherAnimation>()->IsOn());
    // Switched back on before the restart, so that the "off" found in the hard-mode life comes
    // from the mode and not from the earlier tap.
    TapAndSettle(markers);
    EXPECT_TRUE(blocker->IsMarkersAllowed());

    TapAndSettle(std::string(Settings) + "RestartButton");
    TapAndSettle(std::string(Dialogs) + "RestartDialogPanel/HardModeButton");
    ASSERT_TRUE(Game->TickUntilScene("Core"));
    Game->Tick(5);
    OpenSettings();
    EXPECT_FALSE(blocker->IsMarkersAllowed());
    EXPECT_FALSE(Game->Find(markers)->GetComponent<GameView::SwitcherAnimation>()->IsOn());
    // Being off is not enough: the switch must also refuse input, or a tap could bring the markers
    // back.
    EXPECT_FALSE(Game->Find(markers)->GetComponent<engine::widgets::Selectable>()->IsInteractable());
}

TEST_F(SettingsFlowTest, TheLanguageButtonListsTheLanguagesAndAChoiceReopensTheSceneInIt) {
    OpenSettings();
    TapAndSettle(std::string(Settings) + "LanguageButton");
    ASSERT_EQ(TopDialog(), "LanguageDialogPanel");
    const std::string panel = std::string(Dialogs) + "LanguageDialogPanel/";
    EXPECT_EQ(Game->Find(panel + "Title")->GetComponent<engine::widgets::Text>()->GetText(), "Language");

    auto* list =
        Game->Find(panel + "LanguageSelect")->GetComponent<LocalizationUtils::LanguageSelectBehaviour>();
    ASSERT_NE(list, nullptr);
    // Each entry pairs a row's button with its language key. The current language comes first
    // here, and its button is disabled, as there is nothing to choose.
    const auto& buttons = list->GetFactory()->GetButtons();
    ASSERT_GE(buttons.size(), 5u) << "the rows that fit the panel are made";
    EXPECT_EQ(buttons.front().second, "en");
    EXPECT_EQ(buttons.front().first->m_Label->GetText(), "English");
    EXPECT_TRUE(buttons.front().first->IsDisabled());

    // Further down the list, as a player scrolls to it.
    list->GetComponent<LocalizationUtils::LanguageSelectBehaviour::List>()->FocusOnItemWithKey("de");
    // Rows are made only for the part of the list in view, so the list needs a moment to make the
    // row for "de" before it can be tapped by its path.
    Game->Tick(2);
    TapAndSettle(panel + "LanguageSelect/Content/de");
    // The language manager is taken from the root context, not through Resolve.
    EXPECT_EQ(
        Game->Game->GetContexts().Root().Resolve<LocalizationUtils::LanguageManager>()->GetSelectedLanguage(),
        "de");
    ASSERT_TRUE(Game->TickUntilScene("Core"));
    Game->Tick(5);
    EXPECT_EQ(TopDialog(), "") << "the scene is a new one";
    OpenSettings();
    // The title is looked up in the new scene; its German text shows that the dialog was built in
    // the chosen language and not just that the setting changed.
    EXPECT_EQ(Game->Find(std::string(Settings) + "Title")->GetComponent<engine::widgets::Text>()->GetText(),
              "Einstellungen");
    EXPECT_EQ(Saved().at("LanguageSettings").at("SelectedLanguage"), "de");
}

// Every language can be reached: the list follows a drag and the mouse wheel down to its last
// rows and back, and opens at the current language.
TEST_F(SettingsFlowTest, TheLanguageListScrollsByDragAndWheelToItsLastLanguages) {
    OpenSettings();
    TapAndSettle(std::string(Settings) + "LanguageButton");
    ASSERT_EQ(TopDialog(), "LanguageDialogPanel");
    const std::string panel = std::string(Dialogs) + "LanguageDialogPanel/";
    auto* lazy = Game->Find(panel + "LanguageSelect")
                     ->GetComponent<LocalizationUtils::LanguageSelectBehaviour::List>();
    ASSERT_NE(lazy, nullptr);
    // With so many languages the list cannot fit the panel, which the scrolling below relies on.
    ASSERT_GT(lazy->GetItemsCount(), 40);
    EXPECT_TRUE(lazy->IsVisible("en")) << "at the current language";
    ASSERT_FALSE(lazy->IsVisible("zh-Hans"));
    // Corner 0 is the lower left, 1 the upper left and 2 the upper right. The drag runs along the
    // middle of the list, 40 inside its edges: for a list from 100 to 700 in height it goes from
    // 140 to 660.
    const auto corners = Game->Find(panel + "LanguageSelect")->GetRectTransform().GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float bottom = corners[0].Y + 40.0f;
    const float top = corners[1].Y - 40.0f;

    Testing::PlayerDriver player(*Game);
    // Dragging upwards brings later rows into view. The loop stops once the last language shows,
    // and the limit of 30 drags turns a list that does not move into a failure instead of an
    // endless test.
    for (int i = 0; i < 30 && !lazy->IsVisible("zh-Hans"); ++i) {
        player.Drag({x, bottom}, {x, top});
    }
    ASSERT_TRUE(lazy->IsVisible("zh-Hans")) << "dragged to the end";
    // One wheel step a frame, with the pointer over the middle of the list: +1 moves towards the
    // first rows, and -1 in the next loop towards the last.
    for (int i = 0; i < 200 && !lazy->IsVisible("en"); ++i) {
        Game->Engine().PushPointerEvent(
            {engine::PointerEvent::Kind::Scroll, x, (top + bottom) / 2.0f, 0, 1.0f});
        Game->Tick();
    }
    ASSERT_TRUE(lazy->IsVisible("en")) << "and wheeled back to the top";
    // This language lies between the two ends, so the list has to stop part of the way down with
    // the row in view.
    for (int i = 0; i < 200 && !lazy->IsVisible("ko"); ++i) {
        Game->Engine().PushPointerEvent(
            {engine::PointerEvent::Kind::Scroll, x, (top + bottom) / 2.0f, 0, -1.0f});
        Game->Tick();
    }
    ASSERT_TRUE(lazy->IsVisible("ko"));
    Game->Tick(2);
    TapAndSettle(panel + "LanguageSelect/Content/ko");
    auto manager = Game->Game->GetContexts().Root().Resolve<LocalizationUtils::LanguageManager>();
    EXPECT_EQ(manager->GetSelectedLanguage(), "ko");

    ASSERT_TRUE(Game->TickUntilScene("Core"));
    Game->Tick(5);
    OpenSettings();
    TapAndSettle(std::string(Settings) + "LanguageButton");
    // The earlier pointer belonged to the scene that the language choice replaced, so the list
    // must be found again.
    lazy = Game->Find(panel + "LanguageSelect")
               ->GetComponent<LocalizationUtils::LanguageSelectBehaviour::List>();
    ASSERT_NE(lazy, nullptr);
    EXPECT_TRUE(lazy->IsVisible("ko")) << "it opens at the language chosen";
}

// The language list comes over the settings, which show again when it closes.
TEST_F(SettingsFlowTest, ClosingTheLanguageListGoesBackToTheSettings) {
    // The dialogs stack: closing the upper one has to uncover the settings, not lead back to the
    // main view.
    OpenSettings();
    TapAndSettle(std::string(Settings) + "LanguageButton");
    ASSERT_EQ(TopDialog(), "LanguageDialogPanel");
    TapAndSettle(std::string(Dialogs) + "LanguageDialogPanel/Close");
    EXPECT_EQ(TopDialog(), "SettingsDialogPanel");
}

// This dialog opens from the main view directly, without the settings.
TEST_F(SettingsFlowTest, TheAchievementsControlOpensTheBestItemsOfThisLife) {
    TapAndSettle("Canvas/MainView/Content/AchievementsButton");
    ASSERT_EQ(TopDialog(), "AchievementsDialogPanel");
    const std::string panel = std::string(Dialogs) + "AchievementsDialogPanel/";
    EXPECT_EQ(Game->Find(panel + "Title")->GetComponent<engine::widgets::Text>()->GetText(), "Achievements");
    // A missing line gives "<missing>" instead of a null access, so the check fails with a
    // readable text.
    const auto record = [&](const char* name) {
        engine::GameObject* line = Game->Find(panel + "Achievements/Records/" + name);
        return line != nullptr ? line->GetComponent<engine::widgets::Text>()->GetText() : "<missing>";
    };
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this prefix. The job's name after it is left open.
    EXPECT_EQ(record("JobInCurrentGame").rfind("Best job in this life: ", 0), 0u)
        << record("JobInCurrentGame");
    EXPECT_EQ(record("BalanceInAllGames").rfind("Most coins of all lives: ", 0), 0u);
    EXPECT_NE(Game->Find(panel + "Achievements/List"), nullptr);
    TapAndSettle(panel + "Close");
    EXPECT_EQ(TopDialog(), "");
}

// The settings' "New life" asks first; its hard-mode button keeps the character for a hard-mode
// life, whose main view and next restart panel show the mode.
TEST_F(SettingsFlowTest, AHardModeRestartStartsAHardModeLifeThatItsScreensShow) {
    const std::string badge = "Canvas/MainView/Content/HardModeBadge/Badge";
    // The badge exists in a normal life too and is only inactive, so it is checked for presence
    // first and then for being hidden.
    ASSERT_NE(Game->Find(badge), nullptr);
    EXPECT_FALSE(Game->Find(badge)->IsActiveInHierarchy());
    auto state = Resolve<GameState>();
    // Copied as a number, because the state object lives on through the restart and its own count
    // changes.
    const std::uint32_t lives = state->GamesCount;

    OpenSettings();
    TapAndSettle(std::string(Settings) + "RestartButton");
    ASSERT_EQ(TopDialog(), "RestartDialogPanel");
    TapAndSettle(std::string(Dialogs) + "RestartDialogPanel/HardModeButton");
    ASSERT_TRUE(Game->TickUntilScene("Core"));
    Game->Tick(5);
    EXPECT_TRUE(state->HardMode);
    EXPECT_EQ(state->GamesCount, lives + 1);
    // Unlike the plain restart, the hard-mode one goes straight back to "Core" with the same
    // character, so the name must survive.
    EXPECT_EQ(Resolve<GameView::CharacterState>()->Name, "Kim");
    EXPECT_EQ(TopDialog(), "");
    ASSERT_NE(Game->Find(badge), nullptr);
    EXPECT_TRUE(Game->Find(badge)->IsActiveInHierarchy());
    EXPECT_EQ(Game->Find(badge + "/Label")->GetComponent<engine::widgets::Text>()->GetText(), "Hard mode");

    OpenSettings();
    TapAndSettle(std::string(Settings) + "RestartButton");
    // In a hard-mode life the same button opens a different panel, which offers the hard mode
    // again.
    EXPECT_EQ(TopDialog(), "HardModeRestartDialogPanel");
    EXPECT_NE(Game->Find(std::string(Dialogs) + "HardModeRestartDialogPanel/HardModeButton"), nullptr);
}

// The plain restart leads to the scene where a new life is set up instead of back to "Core", and
// leaves the hard mode off.
TEST_F(SettingsFlowTest, TheRestartPanelsNewLifeGoesToTheNewGameScene) {
    OpenSettings();
    TapAndSettle(std::string(Settings) + "RestartButton");
    ASSERT_EQ(TopDialog(), "RestartDialogPanel");
    TapAndSettle(std::string(Dialogs) + "RestartDialogPanel/RestartButton");
    EXPECT_TRUE(Game->TickUntilScene("NewGameScene"));
    EXPECT_FALSE(Resolve<GameState>()->HardMode);
}

}  // namespace
}  // namespace ProjectUtils
