/*
 * Drives a started DiagnosticCenterController over a temporary data folder and a clock that no
 * test moves, then reads back what it wrote. Two places are checked: the report records, one JSON
 * object a line in the file behind Reports, and the "Logs" folder with the log file and the masked
 * save copies. The fixture builds and starts a fresh controller for each test, so lines logged in
 * a test body are captured from its first statement on. The game state and the secrets are fixture
 * fields that a test may fill in just before sending.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "devtools/diagnostics/DiagnosticCenterController.h"
#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/crash/CrashReports.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/TempFolder.h"

namespace Diagnostics {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// 18 December 2026, 09:57:19 UTC; the device's clock runs an hour ahead.
constexpr std::int64_t Moment = 1797587839;

// A missing file gives an empty list, since the first getline fails; a blank or broken line throws
// out of json::parse and fails the test.
std::vector<json> Lines(const fs::path& file) {
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(json::parse(line));
    }
    return lines;
}

json ReadJson(const fs::path& file) {
    return json::parse(platform::ReadFile(file).value());
}

class DiagnosticCenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Controller = Make("0f8fad5b-d9cb-469f-a165-70867728950e");
    }
    // The console switch belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    // The callbacks read State and Secrets through the fixture at the moment they are called. That
    // is why a test can assign them after SetUp, and why the controller must not send once the
    // fixture is gone.
    std::shared_ptr<DiagnosticCenterController> Make(std::string deviceId) {
        auto controller = std::make_shared<DiagnosticCenterController>(DiagnosticCenterController::Services{
            .CrashReports = Reports,
            .Clock = Clock,
            .DataFolder = Folder.Path(),
            .DeviceId = std::move(deviceId),
            .GameState = [this] { return State; },
            .Secrets = [this] { return Secrets; },
            .SceneName = [] { return std::string("Game"); },
        });
        controller->Start();
        return controller;
    }
    // A failed ASSERT_TRUE here leaves only this helper: the test is marked failed but its body
    // goes on.
    void WriteSave(const std::string& name, const std::string& text) {
        ASSERT_TRUE(platform::WriteFileAtomically(Folder.Path() / name, text));
    }
    // Follows whichever controller is current, since the name comes from its own session start and
    // device id.
    fs::path LogFile() const {
        return Folder.Path() / "Logs" / (Controller->Container().NameContainer() + ".json");
    }
    std::vector<json> Reported() const { return Lines(Reports->File()); }

    // Declared before Reports, whose initializer needs the folder's path; members are initialized
    // in this order. Controller comes last and is therefore released first.
    platform::testing::TempFolder Folder;
    // 3600 seconds ahead of UTC: 09:57:19 becomes 10:57:19 local. File names show the second, log
    // lines the first.
    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>(Moment, 3600);
    // Kept out of "Logs", so that the tests counting that folder's entries see only what the
    // controller put there.
    std::shared_ptr<platform::CrashReportsStandIn> Reports =
        std::make_shared<platform::CrashReportsStandIn>(Folder.Path() / "StandIns" / "crash-reports.jsonl");
    std::shared_ptr<const ProjectUtils::GameState> State;
    std::shared_ptr<const BugReportSecrets> Secrets;
    std::shared_ptr<DiagnosticCenterController> Controller;
};

TEST_F(DiagnosticCenterTest, APlayersReportCarriesTheTagsTheLogAndTheSavesAndNoFingerprint) {
    Reports->SetTag(DiagnosticCenterController::DeviceIdTag, "0f8fad5b-d9cb-469f-a165-70867728950e");
    WriteSave("Save", R"({"GameInfo":{"Status":1}})");
    WriteSave("Save2", R"({"GameInfo":{"Status":1},"Revision":2})");
    Controller->SetSaveFilesPaths(platform::ExistingFiles({Folder.Path() / "Save", Folder.Path() / "Save2"}));
    engine::Log::Info("the first line");
    engine::Log::Warning("a warning");

    ASSERT_TRUE(Controller->SendUserBugReport());

    const auto reported = Reported();
    ASSERT_EQ(reported.size(), 1u);
    const json& report = reported[0];
    EXPECT_EQ(report["message"], "[BugReport] Log sent manually");
    EXPECT_EQ(report["level"], "Info");
    // Group was left at None, and only Uniq gives a report a fingerprint.
    EXPECT_FALSE(report.contains("fingerprint"));
    EXPECT_EQ(report["tags"]["deviceIdCustom"], "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(report["tags"]["developmentMode"], "False");
    EXPECT_EQ(report["tags"]["scene"], "Game");
    // The log comes first, then the saves in the order of the paths handed over.
    ASSERT_EQ(report["attachments"].size(), 3u);
    // Local start 10:57:19, the device id after it.
    EXPECT_EQ(report["attachments"][0]["name"],
              "2026_12_18_10_57_19_0f8fad5b-d9cb-469f-a165-70867728950e.json");
    // The reported size matches the file on disk, so the log was completely written before it was
    // attached.
    EXPECT_EQ(report["attachments"][0]["size"], fs::file_size(LogFile()));
    EXPECT_EQ(report["attachments"][1]["name"], "Save");
    EXPECT_EQ(report["attachments"][2]["name"], "Save2");
    EXPECT_TRUE(report["sent"]);

    const json log = ReadJson(LogFile());
    EXPECT_EQ(log["meta"]["sessionStart"]["dateTime"], "12/18/2026 10:57:19");
    EXPECT_EQ(log["meta"]["deviceId"], "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(log["meta"]["playerId"], "");
    // The lines carry UTC.
    ASSERT_GE(log["m_LogList"].size(), 2u);
    // The CR LF is part of the stored string itself, not a separator added by the file.
    EXPECT_EQ(log["m_LogList"][0], "[2026_12_18_09_57_19] [Log] the first line\r\n");
    EXPECT_EQ(log["m_LogList"][1], "[2026_12_18_09_57_19] [Warning] a warning\r\n");
    // Written indented.
    EXPECT_NE(platform::ReadFile(LogFile())->find("\n    \"meta\""), std::string::npos);
}

TEST_F(DiagnosticCenterTest, ATestersReportDiffersInItsFingerprintAndMessage) {
    auto state = std::make_shared<ProjectUtils::GameState>();
    state->DevelopmentMode = true;
    // Set after the controller was started; the developmentMode tag still turns "True" because the
    // state is asked for at each send.
    State = state;
    ASSERT_TRUE(Controller->SendFromDebugPanel());
    ASSERT_TRUE(Controller->SendUserBugReport());

    const auto reported = Reported();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0]["message"], "[QA] Log sent manually");
    // The device id and the UTC moment of sending, 09:57:19, not the local 10:57:19 of the file
    // name.
    EXPECT_EQ(reported[0]["fingerprint"],
              json({"0f8fad5b-d9cb-469f-a165-70867728950e", "2026_12_18_09_57_19"}));
    EXPECT_EQ(reported[0]["tags"]["developmentMode"], "True");
    EXPECT_FALSE(reported[1].contains("fingerprint"));
    EXPECT_EQ(reported[0]["tags"], reported[1]["tags"]);
    EXPECT_EQ(reported[0]["attachments"][0]["name"], reported[1]["attachments"][0]["name"]);
}

TEST_F(DiagnosticCenterTest, TwoReportsOfARunWriteOneFileThatGrows) {
    engine::Log::Info("before the first");
    ASSERT_TRUE(Controller->SendUserBugReport());
    // Must be read before the second send, which replaces the file under the same name.
    const json first = ReadJson(LogFile());
    engine::Log::Info("before the second");
    ASSERT_TRUE(Controller->SendUserBugReport());
    const json second = ReadJson(LogFile());

    // The distance between a folder's iterator and the end iterator is its number of entries. One
    // file remains because its name comes from the session start, not from the time of sending.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path() / "Logs"), fs::directory_iterator()), 1);
    ASSERT_GT(second["m_LogList"].size(), first["m_LogList"].size());
    for (std::size_t i = 0; i < first["m_LogList"].size(); ++i) {
        EXPECT_EQ(second["m_LogList"][i], first["m_LogList"][i]);
    }
}

TEST_F(DiagnosticCenterTest, ASaveWrittenAfterTheStartGoesWithTheReport) {
    // A first run: no save when the storage hands over its paths.
    Controller->SetSaveFilesPaths(platform::ExistingFiles({Folder.Path() / "Save", Folder.Path() / "Save2"}));
    // Only "Save" is created. "Save2" never exists and is passed over without failing the report,
    // which leaves the log and one save: two attachments.
    WriteSave("Save", R"({"GameInfo":{"Status":1}})");

    ASSERT_TRUE(Controller->SendUserBugReport());

    const json report = Reported().at(0);
    ASSERT_EQ(report["attachments"].size(), 2u);
    EXPECT_EQ(report["attachments"][1]["name"], "Save");
}

TEST_F(DiagnosticCenterTest, KeysAndTokensAreMaskedInTheLogAndTheSavesCopies) {
    Secrets = std::make_shared<BugReportSecrets>(BugReportSecrets{{"0123456789abcdef0123456789abcdef", ""}});
    // The token is not among the secrets, so only its member name gets it masked. The key inside
    // "Notes" is the reverse case: an ordinary name, but a known secret in the text.
    WriteSave("Save", R"({"Player":{"AccessToken":"ya29.secret-token-7f3a","Name":"Kim"},)"
                      R"("Notes":"key 0123456789abcdef0123456789abcdef"})");
    Controller->SetSaveFilesPaths(platform::ExistingFiles({Folder.Path() / "Save"}));
    engine::Log::Info("started with 0123456789abcdef0123456789abcdef");

    ASSERT_TRUE(Controller->SendUserBugReport());

    const json log = ReadJson(LogFile());
    // A mask is five asterisks and the last four characters, so the 32-character key shrinks to
    // "*****cdef".
    EXPECT_EQ(log["m_LogList"][0], "[2026_12_18_09_57_19] [Log] started with *****cdef\r\n");
    const json copy = ReadJson(Folder.Path() / "Logs" / "Save");
    EXPECT_EQ(copy["Player"]["AccessToken"], "*****7f3a");
    EXPECT_EQ(copy["Player"]["Name"], "Kim");
    EXPECT_EQ(copy["Notes"], "key *****cdef");
    // The save itself is untouched.
    EXPECT_EQ(ReadJson(Folder.Path() / "Save")["Player"]["AccessToken"], "ya29.secret-token-7f3a");
}

TEST_F(DiagnosticCenterTest, TheFileNameKeepsOnlyTheDeviceIdsSafeCharacters) {
    // The literal holds a single backslash. Dots, slashes, the space and the backslash go, "_" and
    // "-" stay, which leaves "evilidx_1-2".
    Controller = Make("../evil id/\\x_1-2");
    EXPECT_EQ(Controller->Container().NameContainer(), "2026_12_18_10_57_19_evilidx_1-2");
    ASSERT_TRUE(Controller->SendUserBugReport());
    EXPECT_TRUE(fs::exists(Folder.Path() / "Logs" / "2026_12_18_10_57_19_evilidx_1-2.json"));
}

TEST_F(DiagnosticCenterTest, AFailedLogWriteSendsNothingAndSaysSo) {
    // A file where the logs' folder should be.
    ASSERT_TRUE(platform::WriteFileAtomically(Folder.Path() / "Logs", "in the way"));
    // The folder cannot be created over a plain file, so SaveFile returns no path and the send
    // stops before the service is reached.
    ASSERT_FALSE(Controller->SendUserBugReport());

    EXPECT_FALSE(fs::exists(Reports->File()));
    bool logged = false;
    // All lines are searched for a fragment, because the timestamp in front and the line's
    // position do not matter here.
    for (const std::string& line : Controller->Container().Log()) {
        logged = logged ||
                 line.find("[Error] [DiagnosticCenter] The log file cannot be written") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(DiagnosticCenterTest, OnlyTheMainThreadsLinesAreCapturedAndOnlyUntilUnsubscribed) {
    const std::size_t before = Controller->Container().Log().size();
    // Joined at once, so the worker's line is finished before the size is compared.
    std::thread([] { engine::Log::Info("from a worker"); }).join();
    EXPECT_EQ(Controller->Container().Log().size(), before);
    engine::Log::Info("from the main thread");
    EXPECT_EQ(Controller->Container().Log().size(), before + 1);
    Controller->UnSubscribe();
    engine::Log::Info("after");
    EXPECT_EQ(Controller->Container().Log().size(), before + 1);
}

TEST_F(DiagnosticCenterTest, AnUnknownGroupIsRefused) {
    // No enumerator has the value 2. Both attachment flags are off, so the refusal depends on the
    // group alone.
    DiagnosticCenterMessage message{"x", false, false, static_cast<DiagnosticCenterMessage::GroupType>(2)};
    EXPECT_THROW(Controller->Send(message), std::out_of_range);
}

TEST_F(DiagnosticCenterTest, TheEarlierRunsLogsGoOneAFrameAndLaterFilesStay) {
    const fs::path logs = Folder.Path() / "Logs";
    fs::create_directories(logs);
    for (const char* name : {"a.json", "b.json", "Save"}) {
        ASSERT_TRUE(platform::WriteFileAtomically(logs / name, "old"));
    }
    // Three old files, one step each: the first MoveNext below and two in the loop make 3 frames,
    // and the fourth call returns false. "Save" is there to show that old save copies go as well
    // as logs.
    engine::Routine clearing = Controller->ClearOldLogs();
    ASSERT_TRUE(clearing.MoveNext());
    // Written after the first step, when the list of files to remove is already taken, so it has
    // to survive.
    ASSERT_TRUE(platform::WriteFileAtomically(logs / "new.json", "this run"));
    int frames = 1;
    while (clearing.MoveNext()) {
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(logs), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::exists(logs / "new.json"));
}

TEST_F(DiagnosticCenterTest, WithoutALogsFolderNothingIsCleared) {
    engine::Routine clearing = Controller->ClearOldLogs();
    // The routine ends on its first step, without a yield and without an exception for the absent
    // folder.
    EXPECT_FALSE(clearing.MoveNext());
}

}  // namespace
}  // namespace Diagnostics
