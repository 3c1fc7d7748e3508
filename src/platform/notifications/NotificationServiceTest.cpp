/*
 * Places each sample from testing::ForeignFiles where DesktopNotifications keeps its own file,
 * then checks the start, the log and the file written afterwards.
 */
#include "platform/notifications/NotificationService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/ForeignFiles.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The plan's file is read at start-up: what is no file of ours stops or hangs nothing, is set aside
// and the plan is written afresh.
TEST(DesktopNotificationsTest, APlanFileThatIsNoneOfOursIsSetAsideAndWrittenAfresh) {
    for (const testing::ForeignFile& plan : testing::ForeignFiles()) {
        SCOPED_TRACE(plan.Name);
        // A new log and folder for each sample keep an earlier round from satisfying the checks.
        testing::LogCapture log;
        testing::TempFolder folder;
        const fs::path file = folder.Path() / std::string(DesktopNotifications::FileName);
        // Must come before the construction below, since the file is read only in the constructor.
        plan.Make(file);
        auto settings = std::make_shared<Settings>(folder.Path() / "settings.json",
                                                   std::make_shared<testing::FakeEnvironment>());
        DesktopNotifications notifications(folder.Path(), settings);
        EXPECT_EQ(notifications.GetPermission(), NotificationPermission::NotRequested);
        EXPECT_TRUE(log.Contains("set aside as notifications.json.damaged"));

        notifications.RequestPermission();
        const auto written = ReadFile(file);
        // ASSERT, not EXPECT, because the next line dereferences the result.
        ASSERT_TRUE(written);
        EXPECT_EQ(nlohmann::json::parse(*written)["Permission"], "Allowed");
        // A second instance has to get the answer from disk, which shows that it outlives the
        // first object.
        EXPECT_EQ(DesktopNotifications(folder.Path(), settings).GetPermission(),
                  NotificationPermission::Allowed);
    }
}

}  // namespace
}  // namespace platform
