/*
 * Opens the language list over the new-game scene and switches the game from English to Russian
 * through it. The fixture starts a headless game and waits for the scene, then the test creates
 * the list from the scene's own factory. A press is followed from the button states to the
 * language manager and at last to the title of the rebuilt scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/objects/IGameObjectFactory.h"
#include "platform/testing/TempFolder.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/LanguageManager.h"
#include "util/localization/LanguageSelectBehaviour.h"

namespace LocalizationUtils {
namespace {

using ProjectUtils::Testing::HeadlessGame;

class LanguageSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        m_Game.Game->Start();
        ASSERT_TRUE(m_Game.TickUntilScene("NewGameScene"));
        m_Game.Tick();
    }
    // GoogleTest runs this even when an assertion in SetUp fails, so the console log comes back
    // for later tests.
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    // The factory comes from the current scene's container, so the scene must be open. The tick
    // gives the new list a frame to fill before its buttons are read.
    LanguageSelectBehaviour* OpenList() {
        auto objects = m_Game.Game->GetSceneContainer()->Resolve<ProjectUtils::IGameObjectFactory>();
        auto* list = objects->Create<LanguageSelectBehaviour>(LanguageSelectBehaviour::ListTemplate);
        m_Game.Tick();
        return list;
    }

    // Searches the buttons built so far and gives null when the code has none, which the caller
    // has to check.
    static engine::GameObject* ButtonOf(LanguageSelectBehaviour& list, const std::string& code) {
        for (const auto& [button, buttonCode] : list.GetFactory()->GetButtons()) {
            if (buttonCode == code) {
                return &button->GetGameObject();
            }
        }
        return nullptr;
    }

    // Declared before the game because members are built in order and destroyed in reverse: the
    // game needs the path at its start, and the folder outlives it.
    platform::testing::TempFolder m_Folder;
    HeadlessGame m_Game{m_Folder.Path()};
};

TEST_F(LanguageSelectTest, CurrentLanguageComesFirstDisabledAndAnotherOneReopensTheSceneInIt) {
    LanguageSelectBehaviour* list = OpenList();
    ASSERT_NE(list, nullptr);
    const auto& buttons = list->GetFactory()->GetButtons();
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.front().second, "en");
    EXPECT_TRUE(buttons.front().first->IsDisabled());
    EXPECT_EQ(buttons.front().first->m_Label->GetText(), "English");
    EXPECT_EQ(buttons.front().first->GetGameObject().GetRectTransform().GetSizeDelta().Y,
              LanguageSelectBehaviour::ButtonHeight);

    // Bring Russian into view and press it.
    auto* lazy = list->GetComponent<LanguageSelectBehaviour::List>();
    // The list is lazy, so a language further down may have no button until it is scrolled to; the
    // ticks let it be built.
    lazy->FocusOnItemWithKey("ru");
    m_Game.Tick(2);
    engine::GameObject* russian = ButtonOf(*list, "ru");
    ASSERT_NE(russian, nullptr);
    EXPECT_FALSE(russian->GetComponent<ProjectUtils::ButtonWithStatesBehaviour>()->IsDisabled());
    EXPECT_EQ(russian->GetPath(), "LanguageSelect/Content/ru");
    m_Game.Tap(russian->GetPath());
    // Both buttons are checked before the next ticks, because those rebuild the scene the list was
    // created in.
    EXPECT_TRUE(russian->GetComponent<ProjectUtils::ButtonWithStatesBehaviour>()->IsDisabled());
    EXPECT_FALSE(buttons.front().first->IsDisabled());

    auto manager = m_Game.Game->GetContexts().Root().Resolve<LanguageManager>();
    EXPECT_EQ(manager->GetSelectedLanguage(), "ru");
    // The scene is rebuilt in the new language.
    m_Game.Tick(3);
    ASSERT_EQ(m_Game.SceneName(), "NewGameScene");
    EXPECT_EQ(m_Game.Find("Canvas/Title")->GetComponent<engine::widgets::Text>()->GetText(),
              "Создайте персонажа");
}

}  // namespace
}  // namespace LocalizationUtils
