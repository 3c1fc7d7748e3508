/*
 * Runs the player's button in a simulated screen world with a real controller, whose reports end
 * up as lines of a file in a temporary folder. Tests move the time, tap, and then read the
 * button's visibility, its caption and the number of lines. A tick has to follow each tap, because
 * the button redraws itself only in Update.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "devtools/diagnostics/BugReportButtons.h"
#include "devtools/diagnostics/DiagnosticsTemplates.h"
#include "platform/Files.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/TempFolder.h"
#include "shell/testing/ScreenWorld.h"
#include "util/ui/kit/ScreenKit.h"

namespace Diagnostics {
namespace {

// A file that does not exist cannot be opened, so it counts as 0 lines, the same as no reports.
int CountLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        ++count;
    }
    return count;
}

// The player's button on a screen of its own, over a center that writes into a temporary folder.
class BugReportButtonTest : public ::testing::Test {
protected:
    // The order matters: the template must be registered and the controller bound before
    // World.Create builds the button, or it would have no template to build from and no controller
    // to be given.
    void SetUp() override {
        World.LoadGameTexts();
        DiagnosticsTemplates::Register(World.Engine->GetTemplates());
        World.Container.Bind<DiagnosticCenterController>().FromInstance(Controller);
        Controller->Start();
        engine::GameObject* canvas = World.Engine->GetScenes().GetActiveScene().CreateObject("Canvas");
        ScreenKit::Stretch(*canvas);
        Root = World.Create(DiagnosticsTemplates::ButtonPath, canvas);
    }

    engine::GameObject& Button() { return *Root->Find("Button"); }
    std::string Caption() { return Button().GetComponentInChildren<engine::widgets::Text>()->GetText(); }
    int Reports() { return CountLines(Reports_->File()); }

    GameView::Testing::ScreenWorld World;
    // Declared before Reports_ and Controller, whose initializers already use its path.
    platform::testing::TempFolder Folder;
    std::shared_ptr<platform::CrashReportsStandIn> Reports_ =
        std::make_shared<platform::CrashReportsStandIn>(Folder.Path() / "crash-reports.jsonl");
    // The services left out stay empty; the controller checks for each of them before use.
    std::shared_ptr<DiagnosticCenterController> Controller =
        std::make_shared<DiagnosticCenterController>(DiagnosticCenterController::Services{
            .CrashReports = Reports_,
            .Clock = std::make_shared<platform::testing::FakeLocalClock>(1767225600),
            .DataFolder = Folder.Path(),
            .DeviceId = "device",
        });
    engine::GameObject* Root = nullptr;
};

TEST_F(BugReportButtonTest, ShowsAfterTwentyFiveSecondsAndHidesForGoodAfterATap) {
    // 24.9 s is just under the 25 s limit; the next 0.2 s bring it to 25.1.
    World.TickSeconds(24.9f);
    EXPECT_FALSE(Button().IsActiveSelf());
    World.TickSeconds(0.2f);
    ASSERT_TRUE(Button().IsActiveSelf());
    EXPECT_EQ(Caption(), "Report a bug");

    World.Tap(Button());
    World.Tick();
    EXPECT_FALSE(Button().IsActiveSelf());
    EXPECT_EQ(Reports(), 1);
    // Another minute shows that the elapsed time alone does not bring the button back.
    World.TickSeconds(60.0f);
    EXPECT_FALSE(Button().IsActiveSelf());
}

TEST_F(BugReportButtonTest, AReportThatCannotBeWrittenSaysSoAndTheButtonStays) {
    // A plain file takes the name of the logs folder, so the log cannot be saved there and Send
    // gives up.
    ASSERT_TRUE(platform::WriteFileAtomically(Folder.Path() / "Logs", "in the way"));
    World.TickSeconds(25.1f);
    World.Tap(Button());
    World.Tick();
    EXPECT_TRUE(Button().IsActiveSelf());
    EXPECT_EQ(Caption(), "Report not sent. Try again");
    // Send returned before it reached Capture, so the report file was never created.
    EXPECT_FALSE(std::filesystem::exists(Reports_->File()));

    // Once the way is clear, another tap sends it.
    std::filesystem::remove(Folder.Path() / "Logs");
    World.Tap(Button());
    World.Tick();
    EXPECT_FALSE(Button().IsActiveSelf());
    EXPECT_EQ(Reports(), 1);
}

}  // namespace
}  // namespace Diagnostics
