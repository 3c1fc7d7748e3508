/*
 * Plays a whole game and checks what it leaves behind for developers: the report sent from the
 * main view, the log file and the development log's text. The fixture plants an old log file
 * before the game starts, and both tests go on from the running game. One advances engine time
 * until the button shows, taps it and reads the results back from disk. The other logs the same
 * event before and after a restart that turns development mode on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/diagnostics/DevelopmentLog.h"
#include "devtools/diagnostics/DiagnosticCenterController.h"
#include "engine/GameObject.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/SaveProcessor.h"
#include "frame/session/IReporter.h"
#include "platform/Files.h"
#include "platform/web/testing/TickUntil.h"

namespace ProjectUtils {
namespace {

namespace fs = std::filesystem;

// Reads one JSON value per line and keeps the CaptureMessage calls, so other recorded calls don't
// count towards the size. A file that can't be opened gives an empty vector, while a malformed
// line throws from parse.
std::vector<nlohmann::json> CrashReports(const fs::path& folder) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder / "StandIns" / "crash-reports.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto parsed = nlohmann::json::parse(line);
        if (parsed["call"] == "CaptureMessage") {
            lines.push_back(parsed);
        }
    }
    return lines;
}

// The bug reports of a whole game: the center bound at the start, the player's button on the main
// view, the report in the crash-report stand-in.
class DiagnosticsFlowTest : public Testing::NewLifeTest {
protected:
    // The old log has to be there before start-up, or the later check that it is gone would prove
    // nothing.
    void BeforeStart() override {
        // A log of an earlier run, never sent.
        fs::create_directories(Folder.Path() / "Logs");
        ASSERT_TRUE(
            platform::WriteFileAtomically(Folder.Path() / "Logs" / "2020_01_01_00_00_00_old.json", "{}"));
    }
    engine::GameObject* ReportButton() {
        return Game->Find("Canvas/MainView/Content/BugReportButton/Button");
    }
    // Steps in quarters of a second, which a float holds exactly: 24.5 gives 98 ticks. Other
    // lengths round up, so 1.1 would give 5 ticks, or 1.25 seconds.
    void Wait(float seconds) {
        for (float waited = 0.0f; waited < seconds; waited += 0.25f) {
            Game->Engine().Tick(0.25f);
        }
    }
};

TEST_F(DiagnosticsFlowTest, APlayersReportGoesWithTheLogAndTheSaveFromTheMainView) {
    EXPECT_FALSE(fs::exists(Folder.Path() / "Logs" / "2020_01_01_00_00_00_old.json"));
    ASSERT_NE(ReportButton(), nullptr);
    EXPECT_FALSE(ReportButton()->IsActiveSelf());
    // Brackets the button's delay: still hidden after 24.5 seconds, shown after the wait for the
    // save and one more second.
    Wait(24.5f);
    EXPECT_FALSE(ReportButton()->IsActiveSelf());
    // A save, written on its background task, goes with the report.
    Resolve<SaveSystem::SaveProcessor>()->Save();
    // The save lands at a time the test can't know, so the engine ticks until it exists, with a
    // limit that turns a lost save into a failure.
    ASSERT_TRUE(platform::testing::TickUntil(
        Game->Engine(), [this] { return fs::exists(Folder.Path() / "Save"); }, std::chrono::seconds(30)));
    Wait(1.0f);
    ASSERT_TRUE(ReportButton()->IsActiveSelf());

    Testing::PlayerDriver(*Game).Tap(*ReportButton());
    EXPECT_FALSE(ReportButton()->IsActiveSelf());
    const auto reports = CrashReports(Folder.Path());
    ASSERT_EQ(reports.size(), 1u);
    const auto& report = reports[0];
    EXPECT_EQ(report["message"], "[BugReport] Log sent manually");
    EXPECT_EQ(report["tags"]["scene"], Game->SceneName());
    EXPECT_EQ(report["tags"]["developmentMode"], "False");
    EXPECT_TRUE(report["tags"].contains("deviceIdCustom"));
    EXPECT_FALSE(report.contains("fingerprint"));
    // Fatal, because the next line reads the attachment at index 1.
    ASSERT_GE(report["attachments"].size(), 2u) << report.dump();
    EXPECT_EQ(report["attachments"][1]["name"], "Save");

    // The log holds the whole run from the start-up on.
    const auto center = Game->Game->GetContexts().Root().Resolve<Diagnostics::DiagnosticCenterController>();
    const fs::path logFile = Folder.Path() / "Logs" / (center->Container().NameContainer() + ".json");
    const auto log = nlohmann::json::parse(platform::ReadFile(logFile).value());
    bool startup = false;
    for (const auto& line : log["m_LogList"]) {
        startup =
            startup || line.get<std::string>().find("] [Log] [AsyncInstallBehaviour]") != std::string::npos;
    }
    EXPECT_TRUE(startup);
}

TEST_F(DiagnosticsFlowTest, TheDevelopmentLogWritesOnlyInDevelopmentMode) {
    // Both objects are resolved once and used again after Restart, so the test relies on the
    // restart reaching these same instances.
    const auto log = Resolve<Statistics::DevelopmentLog>();
    const auto reporter = Resolve<Statistics::IReporter>();
    EXPECT_FALSE(log->IsEnabled());
    reporter->LogEvent("test_event", Statistics::IReporter::Parameters{{"value", std::int32_t{7}}});
    EXPECT_EQ(log->GetText(), "");

    SaveSystem::RestartSettings settings;
    settings.CharacterName = "Kim";
    settings.DevelopmentMode = true;
    Resolve<SaveSystem::SaveProcessor>()->Restart(settings);
    ASSERT_TRUE(log->IsEnabled());
    reporter->LogEvent("test_event", Statistics::IReporter::Parameters{{"value", std::int32_t{7}}});
    // The match begins at the bracket that closes the entry's prefix, so what stands before it is
    // left unchecked.
    EXPECT_NE(log->GetText().find("] test_event\n{\n    value: 7\n}\n"), std::string::npos) << log->GetText();
}

}  // namespace
}  // namespace ProjectUtils
