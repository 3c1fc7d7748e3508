#include <gtest/gtest.h>

#include <string>

#include "devtools/diagnostics/SentryOptionConfiguration.h"
#include "platform/testing/TempFolder.h"

namespace Diagnostics {
namespace {

using platform::CrashReportEvent;
using platform::CrashReportLevel;

TEST(SentryOptionConfigurationTest, BucketsTakeTheSignOfTheHashAndComeOutPositive) {
    // In C++ -3 % 100 is -3, so adding 100 gives 97. For -100 the sum is 0 + 100 = 100, which the
    // last remainder brings back to 0. INT32_MIN leaves -48, hence 52.
    const struct {
        std::int32_t Hash;
        int Bucket;
    } cases[] = {{-3, 97}, {104, 4}, {0, 0}, {-100, 0}, {-101, 99}, {INT32_MIN, 52}, {INT32_MAX, 47}};
    for (const auto& c : cases) {
        EXPECT_EQ(SentryOptionConfiguration::Bucket(c.Hash), c.Bucket) << c.Hash;
    }
}

TEST(SentryOptionConfigurationTest, TheHashIsTheSameOnEveryRun) {
    // FNV-1a: fixed values, whatever the standard library's hash does.
    EXPECT_EQ(SentryOptionConfiguration::Hash(""), static_cast<std::int32_t>(0x811c9dc5u));
    // The expected values are written unsigned and cast, since both have the top bit set and come
    // out negative.
    EXPECT_EQ(SentryOptionConfiguration::Hash("a"), static_cast<std::int32_t>(0xe40c292cu));
}

TEST(SentryOptionConfigurationTest, TheFilterDropsWarningsAndExceptionsAndPassesBugReports) {
    const struct {
        std::optional<CrashReportLevel> Level;
        bool HasException;
        bool Passes;
    } cases[] = {
        {CrashReportLevel::Info, false, true},   {std::nullopt, false, true},
        {CrashReportLevel::Debug, false, true},  {CrashReportLevel::Warning, false, false},
        {CrashReportLevel::Error, false, false}, {CrashReportLevel::Fatal, false, false},
        {CrashReportLevel::Info, true, false},   {std::nullopt, true, false},
    };
    // The last two rows pair a passing level, or none, with an exception, which alone must drop
    // the event.
    for (const auto& c : cases) {
        CrashReportEvent event;
        event.Level = c.Level;
        event.HasException = c.HasException;
        EXPECT_EQ(SentryOptionConfiguration::Passes(event), c.Passes)
            << (c.Level ? platform::ToString(*c.Level) : "none") << " " << c.HasException;
    }
}

// A device id of each kind, found among plain names.
std::string DeviceIn(bool sendsAll) {
    // The search has no bound: it ends when an id of the wanted kind turns up, so both kinds must
    // exist. A percentage of 0 or 100 would leave one of them without a match.
    for (int i = 0;; ++i) {
        const std::string id = "device-" + std::to_string(i);
        if (SentryOptionConfiguration(id).IsSendAllLogs() == sendsAll) {
            return id;
        }
    }
}

TEST(SentryOptionConfigurationTest, MostDevicesGetTheFilterAndAFewSendEverything) {
    platform::testing::TempFolder folder;
    for (const bool sendsAll : {true, false}) {
        platform::CrashReportsStandIn reports(folder.Path() / (sendsAll ? "all.jsonl" : "some.jsonl"));
        SentryOptionConfiguration(DeviceIn(sendsAll)).Configure(reports);
        CrashReportEvent warning;
        warning.Level = CrashReportLevel::Warning;
        // The warning tells the two kinds of device apart; the Info event after it must get
        // through on both.
        EXPECT_EQ(reports.Capture(warning), sendsAll);
        CrashReportEvent report;
        report.Level = CrashReportLevel::Info;
        EXPECT_TRUE(reports.Capture(report));
    }
}

}  // namespace
}  // namespace Diagnostics
