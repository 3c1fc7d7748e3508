#include "platform/notifications/NotificationService.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct ForeignPlan {
    const char* Name;
    std::function<void(const fs::path&)> Make;
};

// The plan's file is read at start-up: what is no file of ours stops or hangs nothing, is set aside
// and the plan is written afresh.
TEST(DesktopNotificationsTest, APlanFileThatIsNoneOfOursIsSetAsideAndWrittenAfresh) {
    const std::vector<ForeignPlan> plans{
        {"folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
        {"pipe", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"endless device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"huge file",
         [](const fs::path& path) {
             std::ofstream(path) << R"({"Permission": "Denied"})";
             fs::resize_file(path, MaxDataFileBytes + 1);
         }},
    };
    for (const ForeignPlan& plan : plans) {
        SCOPED_TRACE(plan.Name);
        testing::LogCapture log;
        testing::TempFolder folder;
        const fs::path file = folder.Path() / std::string(DesktopNotifications::FileName);
        plan.Make(file);
        auto settings = std::make_shared<Settings>(folder.Path() / "settings.json",
                                                   std::make_shared<testing::FakeEnvironment>());
        DesktopNotifications notifications(folder.Path(), settings);
        EXPECT_EQ(notifications.GetPermission(), NotificationPermission::NotRequested);
        EXPECT_TRUE(log.Contains("set aside as notifications.json.damaged"));

        notifications.RequestPermission();
        const auto written = ReadFile(file);
        ASSERT_TRUE(written);
        EXPECT_EQ(nlohmann::json::parse(*written)["Permission"], "Allowed");
        EXPECT_EQ(DesktopNotifications(folder.Path(), settings).GetPermission(),
                  NotificationPermission::Allowed);
    }
}

}  // namespace
}  // namespace platform
