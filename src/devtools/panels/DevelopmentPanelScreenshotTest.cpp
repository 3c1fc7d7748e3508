/*
 * Builds the whole development dialog from its template, draws it offscreen and checks that the
 * named rows fit inside the panel on both pages. Bind must come before CreatePanel, since it
 * registers the templates and binds the services that the panel's behaviours are given. The tests
 * then tick the world so that the components can start and fill their texts before anything is
 * measured. One test presses the page button to reach the second page.
 */
#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "devtools/panels/AdsPanels.h"
#include "devtools/panels/DevelopmentFrame.h"
#include "devtools/panels/DevelopmentTemplates.h"
#include "devtools/panels/GamePanels.h"
#include "devtools/panels/StatisticsPanels.h"
#include "online/time/ServerTime.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/Fits.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/testing/ScreenWorld.h"
#include "util/ui/kit/ScreenKit.h"

namespace Development {
namespace {

// A single flag answers both for being initialized and for having logs, so an uninitialized
// service also has no log to share.
class FakeService final : public Statistics::IDiagnostics {
public:
    FakeService(std::string name, bool initialized) : m_Name(std::move(name)), m_Initialized(initialized) {}
    std::string Name() const override { return m_Name; }
    std::optional<std::string> SdkKey() const override { return "*****cdef"; }
    bool IsInitialized() const override { return m_Initialized; }
    bool IsLogsAvailable() const override { return m_Initialized; }
    std::optional<std::string> GetLogsFilter() const override { return m_Name; }
    void SetVerboseLogging(bool) override {}

private:
    std::string m_Name;
    bool m_Initialized;
};

class DevelopmentPanelScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    // The panel's services bound, drawn offscreen; the analytics services are the test's.
    void Bind(GameView::Testing::ScreenWorld& world) {
        // Holds the world by reference and the fixture by pointer, so both must stay alive while
        // the engine draws.
        world.Engine->SetRenderer([this, &world] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(world.Engine->GetScenes());
        });
        // Has to happen before the dialog is created, because world.Create looks it up by its
        // path.
        DevelopmentTemplates::Register(world.Engine->GetTemplates());
        world.Container.Bind<ProjectUtils::ServerTimeTuner>().AsSingle();
        world.Container.Bind<GameCore::Balance>().AsSingle();
        world.Container.Bind<DevelopmentPushNotificationsSettings>().AsSingle();
        world.Container.Bind<Ads::State>().AsSingle();
        // Built by hand on the world's dispatcher, with a null as the last argument; the installer
        // is not run here, so a service newly needed by the panel has to be bound in this method
        // too.
        world.Container.Bind<GameCoreManager>().FromInstance(std::make_shared<GameCoreManager>(
            world.Dispatcher, std::make_shared<GameCore::LifeTime>(), nullptr));
    }
    engine::GameObject* CreatePanel(GameView::Testing::ScreenWorld& world) {
        // The dialog needs a parent to be laid out in; the canvas is stretched for that.
        engine::GameObject* canvas = world.Engine->GetScenes().GetActiveScene().CreateObject("Canvas");
        ScreenKit::Stretch(*canvas);
        return world.Create(DevelopmentTemplates::DevelopmentDialog.Path, canvas);
    }
};

// Set LIFESIM_DEVELOPMENT_SCREENSHOT=<file.png> to keep the picture of the development panel.
TEST_F(DevelopmentPanelScreenshotTest, EveryRowsLabelsAndButtonsFitInsideThePanel) {
    GameView::Testing::ScreenWorld world;
    Bind(world);
    // The order of the two bindings counts: the first service is expected as child 0 of the list
    // and the second as child 1.
    world.Container.Bind<Statistics::IDiagnostics>().FromInstance(
        std::make_shared<FakeService>("Amplitude", true));
    world.Container.Bind<Statistics::IDiagnostics>().FromInstance(
        std::make_shared<FakeService>("Facebook", false));
    engine::GameObject* panel = CreatePanel(world);
    ASSERT_NE(panel, nullptr);
    // Lets the behaviours start, the list of services fill and a frame be drawn before the pixels
    // are read.
    world.Tick(3);
    auto pixels = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_DEVELOPMENT_SCREENSHOT")) {
        engine::render::SavePng(*pixels, out);
    }

    ASSERT_NE(panel->Find("Rows/Jobs/LastJob"), nullptr);
    for (const char* row : {"Rows/Version", "Rows/ServerTime", "Rows/Notifications", "Rows/Coins",
                            "Rows/Jobs", "Rows/Tools", "Close"}) {
        // Names the row in a failure message, which the shared loop body could not tell otherwise.
        SCOPED_TRACE(row);
        ASSERT_NE(panel->Find(row), nullptr);
        engine::render::testing::ExpectFits(*panel, *panel->Find(row), *m_Widgets);
    }
    EXPECT_EQ(panel->Find("Rows/Notifications/Label")->GetComponent<engine::widgets::Text>()->GetText(),
              "Push Notifications: Not authorized");
    // The log button follows IsLogsAvailable: shown for the first service, hidden for the second.
    EXPECT_TRUE(panel->Find("Rows/Services")->GetChild(0)->Find("Log")->IsActiveSelf());
    EXPECT_FALSE(panel->Find("Rows/Services")->GetChild(1)->Find("Log")->IsActiveSelf());
    // The tester's report button is there only in development mode.
    EXPECT_FALSE(panel->Find("Rows/Tools/BugReport")->IsActiveSelf());
}

TEST_F(DevelopmentPanelScreenshotTest, TheSecondPagesRowsFitInsideThePanel) {
    GameView::Testing::ScreenWorld world;
    Bind(world);
    engine::GameObject* panel = CreatePanel(world);
    ASSERT_NE(panel, nullptr);
    // The second page is built hidden, and going through the click also tests the change of
    // caption.
    panel->Find("More")->GetComponent<engine::widgets::Button>()->OnClick.Invoke();
    world.Tick(3);
    // Checks the whole chain of parents, since the page could be active itself and still be hidden
    // by one of them.
    ASSERT_TRUE(panel->Find("MoreRows")->IsActiveInHierarchy());
    EXPECT_EQ(panel->Find("More/Label")->GetComponent<engine::widgets::Text>()->GetText(), "Back");
    for (const char* row : {"More", "MoreRows/User", "MoreRows/SaveMode", "MoreRows/Invites",
                            "MoreRows/StoreVersion", "MoreRows/AdUnits"}) {
        SCOPED_TRACE(row);
        ASSERT_NE(panel->Find(row), nullptr);
        engine::render::testing::ExpectFits(*panel, *panel->Find(row), *m_Widgets);
    }
    // Without an ad service every loader reads as not there.
    EXPECT_EQ(panel->Find("MoreRows/AdUnits/BannerStatus")->GetComponent<engine::widgets::Text>()->GetText(),
              "<b>Status:</b> Not Integrated");
}

}  // namespace
}  // namespace Development

#endif
