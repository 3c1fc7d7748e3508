/*
 * Plays the rocket's cheats in the meta scene by tapping real buttons, then checks both what the
 * screen shows and what the model holds. Each test first goes through EnterMeta, which sets the
 * mode and taps its way from the main view into the scene. The base fixture's tests cover whether
 * the cheats exist at all and hold in either kind of build. The derived fixture is compiled only
 * with the development tools; it opens the panel, finds its toggles by their texts and follows
 * marks through closing and saving.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/game/DevelopmentTools.h"
#include "frame/game/GameState.h"
#include "frame/objects/TemplateSource.h"
#include "meta/model/MetaData.h"
#include "meta/scene/MetaLogic.h"
#include "meta/spaceport/SpacePort.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using Testing::PlayerDriver;

// The rocket's cheats in the meta scene: there only in development mode of a build with the
// development tools.
class MetaCheatFlowTest : public Testing::NewLifeTest {
protected:
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    void SetUp() override {
        // The base goes first, since the lines below dereference Game.
        NewLifeTest::SetUp();
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Player = std::make_unique<PlayerDriver>(*Game);
    }
    void TearDown() override {
        // The driver was built on *Game, so it goes before the base takes the game down.
        Player.reset();
        NewLifeTest::TearDown();
    }

    // The mode is set before the tap that loads the scene, so the scene comes up with it already
    // in force. The job and the built space port are in place before that tap too, with frames in
    // between for the main view to follow.
    void EnterMeta(bool developmentMode) {
        Resolve<GameState>()->DevelopmentMode = developmentMode;
        Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
        Resolve<SpacePortDialog::SpacePort>()->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
        Game->Tick(PlayerDriver::SettleFrames);
        Player->Tap(*Game->Find("Canvas/MainView/Content/MetaButton"));
        ASSERT_TRUE(Game->TickUntilScene("Meta")) << Game->SceneName();
        Game->Tick(PlayerDriver::SettleFrames);
    }
    // False both for an object that does not exist and for one that is hidden, so a test need not
    // know which of the two keeps a button away.
    bool Shows(std::string_view path) {
        engine::GameObject* object = Game->Find(path);
        return object && object->IsActiveInHierarchy();
    }
    Meta::UI::MetaLogic& Logic() { return *Game->Find("Canvas")->GetComponent<Meta::UI::MetaLogic>(); }
    // Asks the project's bindings and not the scene, so it tells whether the panel could be opened
    // even while nothing shows it.
    bool CheatsRegistered() {
        const auto dialogs = BoundDialogs(Game->Game->GetContexts().Project());
        return std::any_of(dialogs.begin(), dialogs.end(),
                           [](const DialogTemplate& dialog) { return dialog.Name == "MetaCheatPanel"; });
    }

    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<PlayerDriver> Player;
};

TEST_F(MetaCheatFlowTest, AGameOutOfDevelopmentModeHasNoCheats) {
    EnterMeta(false);
    EXPECT_FALSE(Logic().HasCheatPanel());
    EXPECT_FALSE(Shows("Canvas/CheatButton"));
}

// The expected value is the build's own constant: with the tools all three checks want true,
// without them all three want false although the mode is on.
TEST_F(MetaCheatFlowTest, DevelopmentModeHasTheCheatsOnlyWhereTheBuildCarriesThem) {
    EnterMeta(true);
    EXPECT_EQ(Logic().HasCheatPanel(), DevelopmentToolsBuilt);
    EXPECT_EQ(Shows("Canvas/CheatButton"), DevelopmentToolsBuilt);
    EXPECT_EQ(CheatsRegistered(), DevelopmentToolsBuilt);
}

#if LIFESIM_DEVELOPMENT_TOOLS

class MetaCheatPanelFlowTest : public MetaCheatFlowTest {
protected:
    // ASSERT_NE and ASSERT_EQ need a function returning void, so the panel is handed on through
    // the field. It is taken anew at each opening.
    void OpenCheats() {
        Player->Tap(*Game->Find("Canvas/CheatButton"));
        Game->Tick(PlayerDriver::SettleFrames);
        Panel = Player->TopDialog();
        ASSERT_NE(Panel, nullptr);
        ASSERT_EQ(Panel->GetName(), "CheatPanelWindow");
    }
    // Searches by the shown texts in two levels: for "Nozzles" and "Nozzles2" it passes over lines
    // with another key, then compares the rows under Grades. Null when nothing matches; IsOn and
    // Flip dereference the result, so they need a pair the panel lists.
    engine::GameObject* Grade(std::string_view quest, std::string_view grade) {
        engine::GameObject* lines = Panel->Find("Lines");
        for (int i = 0; lines && i < lines->GetChildCount(); ++i) {
            engine::GameObject* line = lines->GetChild(i);
            if (line->Find("Key")->GetComponent<engine::widgets::Text>()->GetText() != quest) {
                continue;
            }
            engine::GameObject* grades = line->Find("Grades");
            for (int g = 0; g < grades->GetChildCount(); ++g) {
                engine::GameObject* row = grades->GetChild(g);
                if (row->Find("Key")->GetComponent<engine::widgets::Text>()->GetText() == grade) {
                    return row;
                }
            }
        }
        return nullptr;
    }
    bool IsOn(std::string_view quest, std::string_view grade, std::string_view toggle) {
        return Grade(quest, grade)->Find(toggle)->GetComponent<engine::widgets::Toggle>()->IsOn();
    }
    void Flip(std::string_view quest, std::string_view grade, std::string_view toggle) {
        Player->Tap(*Grade(quest, grade)->Find(toggle));
    }
    // Reads each part's own active flag, so a hidden parent would not empty the list, while a
    // missing one does.
    std::vector<engine::GameObject*> Hammers() {
        std::vector<engine::GameObject*> shown;
        engine::GameObject* parent = Game->Find("Canvas/World/Hammers");
        for (int i = 0; parent && i < parent->GetChildCount(); ++i) {
            if (parent->GetChild(i)->IsActiveSelf()) {
                shown.push_back(parent->GetChild(i));
            }
        }
        return shown;
    }

    // Null until OpenCheats has run.
    engine::GameObject* Panel = nullptr;
};

TEST_F(MetaCheatPanelFlowTest, ATesterMarksGradesAndTheRocketIsRebuiltFromTheSave) {
    EnterMeta(true);
    ASSERT_TRUE(Shows("Canvas/CheatButton"));
    OpenCheats();
    EXPECT_TRUE(Hammers().empty()) << "the parts wait while the cheats are open";
    EXPECT_FALSE(IsOn("Nozzles", "Nozzles1", "Bought"));

    // A finished grade is bought; one selection per quest.
    Flip("Nozzles", "Nozzles2", "Set");
    EXPECT_TRUE(IsOn("Nozzles", "Nozzles2", "Bought"));
    Flip("Nozzles", "Nozzles1", "Selected");
    Flip("Nozzles", "Nozzles2", "Selected");
    EXPECT_FALSE(IsOn("Nozzles", "Nozzles1", "Selected"));
    EXPECT_TRUE(IsOn("Nozzles", "Nozzles2", "Selected"));
    // Only Selected was tapped on Nozzles1, so its Bought mark came from that, and it outlasts the
    // selection's move to Nozzles2.
    EXPECT_TRUE(IsOn("Nozzles", "Nozzles1", "Bought")) << "selecting buys";

    // Closing drops it all.
    Player->Tap(*Panel->Find("Close"));
    Game->Tick(PlayerDriver::SettleFrames);
    auto meta = Resolve<Meta::RocketLogic::MetaData>();
    // Read from the model, not the panel: the marks made above did not reach it.
    EXPECT_FALSE(meta->FindItem("Nozzles")->HasBoughtGrade());
    EXPECT_EQ(Player->TopDialog(), nullptr);
    EXPECT_EQ(Hammers().size(), 1u);

    OpenCheats();
    EXPECT_FALSE(IsOn("Nozzles", "Nozzles2", "Bought")) << "nothing was kept";
    Flip("Nozzles", "Nozzles2", "Set");
    Flip("Nozzles", "Nozzles2", "Selected");
    Player->Tap(*Panel->Find("Save"));
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_EQ(Player->TopDialog(), nullptr);
    const auto* nozzles = meta->FindItem("Nozzles");
    EXPECT_EQ(nozzles->SelectedGrade, "Nozzles2");
    EXPECT_TRUE(nozzles->FindGrade("Nozzles2")->IsBought);
    EXPECT_TRUE(nozzles->FindGrade("Nozzles2")->IsSetted);
    // Nozzles1 was marked only in the session that was closed, so a mark here would mean that the
    // dropped session had leaked into the save.
    EXPECT_FALSE(nozzles->FindGrade("Nozzles1")->IsBought);
    Game->Tick(60);
    engine::GameObject* picture = Game->Find("Canvas/World/Rocket/Nozzles");
    ASSERT_TRUE(picture->IsActiveInHierarchy()) << "the rocket was rebuilt";
    EXPECT_EQ(picture->GetComponent<engine::widgets::Image>()->GetSprite(), "Rocket/Nozzles2");

    OpenCheats();
    EXPECT_TRUE(IsOn("Nozzles", "Nozzles2", "Set")) << "the saved flags come back";
    EXPECT_TRUE(IsOn("Nozzles", "Nozzles2", "Selected"));
    EXPECT_FALSE(IsOn("Nozzles", "Nozzles1", "Selected"));
}

#endif

}  // namespace
}  // namespace ProjectUtils
