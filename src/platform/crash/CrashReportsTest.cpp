#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/crash/CrashReports.h"
#include "platform/crash/LogsReaderPlugin.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // parse throws on a malformed line, which fails the calling test, so this also checks that
        // each line is a whole JSON value.
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(CrashReportsStandInTest, AnEventIsWrittenWithItsTagsAttachmentsAndVerdict) {
    testing::TempFolder folder;
    DataFolder data(folder.Path());
    CrashReportsStandIn reports(data);
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "Save", "12345"));
    reports.SetTag("deviceIdCustom", "device");
    // The event below carries the same key with another value, so the record shows which of the
    // two wins.
    reports.SetTag("scene", "Start");
    reports.SetBeforeSend([](const CrashReportEvent& event) { return event.Message != "dropped"; });

    CrashReportEvent event;
    event.Message = "hello";
    event.Level = CrashReportLevel::Info;
    event.Fingerprint = {"device", "2026_01_01_00_00_00"};
    event.Tags = {{"scene", "Game"}};
    // Save exists with five bytes and Missing does not exist, which covers both a numeric and a
    // null size.
    event.Attachments = {folder.Path() / "Save", folder.Path() / "Missing"};
    EXPECT_TRUE(reports.Capture(event));
    // Capture takes its event by value, so this one still has its own tags and attachments and
    // differs in the message alone.
    event.Message = "dropped";
    EXPECT_FALSE(reports.Capture(event));

    EXPECT_EQ(reports.File(), folder.Path() / "StandIns" / "crash-reports.jsonl");
    const auto lines = JsonLines(reports.File());
    ASSERT_EQ(lines.size(), 2u);
    // Objects parsed into nlohmann::json compare by key, so the order in which the tags were
    // written does not matter.
    EXPECT_EQ(lines[0]["tags"], nlohmann::json({{"deviceIdCustom", "device"}, {"scene", "Game"}}));
    EXPECT_EQ(lines[0]["message"], "hello");
    EXPECT_EQ(lines[0]["level"], "Info");
    EXPECT_EQ(lines[0]["fingerprint"], nlohmann::json({"device", "2026_01_01_00_00_00"}));
    EXPECT_EQ(lines[0]["attachments"][0], nlohmann::json({{"name", "Save"}, {"size", 5}}));
    EXPECT_TRUE(lines[0]["attachments"][1]["size"].is_null());
    EXPECT_TRUE(lines[0]["sent"]);
    EXPECT_FALSE(lines[1]["sent"]);
}

TEST(CrashReportsStandInTest, TheTestCrashIsRecordedNotPerformed) {
    testing::TempFolder folder;
    testing::LogCapture log;
    CrashReportsStandIn reports(folder.Path() / "crash.jsonl");
    reports.Perform();
    const auto lines = JsonLines(reports.File());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["call"], "TestCrash");
}

TEST(LogsReaderStandInTest, AFilterReadsTheAnalyticsLinesOfItsService) {
    testing::TempFolder folder;
    const auto file = folder.Path() / "analytics.jsonl";
    // The line that is not JSON stands before a matching one, so the reader has to pass over it
    // and go on.
    ASSERT_TRUE(WriteFileAtomically(file,
                                    "{\"service\":\"ProductAnalytics\",\"call\":\"Start\"}\n"
                                    "{\"service\":\"MobileAnalytics\",\"call\":\"LogEvent\"}\n"
                                    "not json\n"
                                    "{\"service\":\"ProductAnalytics\",\"call\":\"LogEvent\"}\n"));
    LogsReaderStandIn reader(file);
    reader.Start(std::string("Amplitude"));
    EXPECT_TRUE(reader.IsFinished());
    std::vector<std::string> read;
    while (reader.HasUnreadEntry()) {
        read.push_back(reader.ReadAndRemoveEntry());
    }
    ASSERT_EQ(read.size(), 2u);
    // The second entry must be the later of the two matching lines, so this checks the order as
    // well as the selection.
    EXPECT_NE(read[1].find("LogEvent"), std::string::npos);
    reader.Clear();
    EXPECT_FALSE(reader.IsFinished());

    // A filter that selects nothing must still end as finished, or a caller polling IsFinished
    // would wait forever.
    for (const std::optional<std::string>& filter :
         {std::optional<std::string>("Unknown"), std::optional<std::string>()}) {
        reader.Start(filter);
        EXPECT_TRUE(reader.IsFinished());
        EXPECT_FALSE(reader.HasUnreadEntry());
    }
}

}  // namespace
}  // namespace platform
