/*
 * Checks the reminders from the planned moments down to the JSON file the desktop notification
 * service writes. The fixture installs the real bindings over a temporary folder, a settable clock
 * and fake quests, so most tests set the clock or an environment variable, then pause, resume or
 * ask for permission, and read back the plan or the file. The later tests work on the
 * authorization tasks, the desktop service and the local time conversion directly. Environment
 * variables have to be set before the first resolve that reads them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "di/Container.h"
#include "frame/save/SaveJson.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "platform/notifications/NotificationService.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"
#include "rewards/notifications/Authorization.h"
#include "rewards/notifications/IMetaQuestsCount.h"
#include "rewards/notifications/Notifications.h"
#include "rewards/notifications/PushNotificationsInstaller.h"
#include "rewards/notifications/Scheduler.h"
#include "util/time/StoredTime.h"

namespace PushNotifications {
namespace {

// Stands in for the quest count; a test sets Count before planning, and any value but zero lets
// the meta reminder in.
class FakeQuests final : public IMetaQuestsCount {
public:
    std::uint32_t Count = 0;
    std::uint32_t GetCompletedQuestsCount() const override { return Count; }
};

class FakeReporter final : public Statistics::IReporter {
public:
    std::vector<std::string> Statuses;
    void LogEvent(std::string_view name, const Parameters& parameters) override {
        // A non-fatal check: an event with another name marks the running test as failed but lets
        // it go on.
        EXPECT_EQ(name, "push_notification");
        Statuses.push_back(std::get<std::string>(parameters.Find("status")->second));
    }
    void SetUserProps(const Statistics::UserProps&) override {}
};

// Gives the environment variable that overrides a setting, so the tests don't spell out its name.
std::string Variable(std::string_view setting) {
    return platform::Settings::EnvironmentVariableFor(setting);
}

// Fixes the month to January 2026, so expected moments in later months are written out in full.
platform::LocalDateTime At(int day, int hour, int minute) {
    return {2026, 1, day, hour, minute, 0};
}

// The reminders as the game installs them, over a desktop notification service.
class NotificationsTest : public ::testing::Test {
protected:
    // The container gets the same instances the fixture holds, so a later change to Clock or
    // Quests reaches objects that are already built. The installer's factory keeps only a weak
    // pointer to the quests; the fixture's own pointer keeps them alive.
    NotificationsTest() {
        Container.Bind<platform::DataFolder>().FromInstance(
            std::make_shared<platform::DataFolder>(Folder.Path()));
        Container.Bind<platform::ISettings>().FromInstance(
            std::make_shared<platform::Settings>(Folder.Path() / "settings.json", Environment));
        Container.Bind<platform::ILocalClock>().FromInstance(Clock);
        Container.Bind<IMetaQuestsCount>().FromInstance(Quests);
        Container.Bind<Statistics::IReporter>().FromInstance(Reporter);
        Container.Install<PushNotificationsInstaller>();
    }

    void Pause() { Container.Resolve<ProjectUtils::ISessionHandler>()->OnPauseSession(); }
    void Resume() {
        Container.Resolve<ProjectUtils::ISessionHandler>()->OnResumeSession(
            ProjectUtils::SessionStatus::SessionResumed);
    }
    // Asks the Scheduler directly, without a pause, so the planning tests need neither the
    // player's permission nor the file.
    std::vector<std::pair<std::string, platform::LocalDateTime>> Plan() {
        std::vector<std::pair<std::string, platform::LocalDateTime>> plan;
        for (const auto& notification : Container.Resolve<Scheduler>()->GetNotifications()) {
            plan.emplace_back(notification.ID, notification.Time);
        }
        return plan;
    }
    // Reads the file anew at each call, so two calls around a pause can differ. With exceptions
    // switched off, a missing or malformed file gives a discarded value instead of a parse error.
    nlohmann::json File() {
        std::ifstream file(Folder.Path() / "notifications.json");
        return nlohmann::json::parse(file, nullptr, false);
    }

    platform::testing::TempFolder Folder;
    // Settings read at their first use, so a test may still set them.
    std::shared_ptr<platform::testing::FakeEnvironment> Environment =
        std::make_shared<platform::testing::FakeEnvironment>();
    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
    std::shared_ptr<FakeQuests> Quests = std::make_shared<FakeQuests>();
    std::shared_ptr<FakeReporter> Reporter = std::make_shared<FakeReporter>();
    // Declared last and so destroyed first, while the folder, the environment and the fakes still
    // exist.
    di::Container Container;
};

TEST_F(NotificationsTest, APauseBeforeNoonPlansFromNoonTheSameDay) {
    // One minute before noon, so the plan starts at noon on the 10th. The daily reminders fall 0,
    // 1 and 2 days after that start and the long-away ones 3, 14, 30 and 180 days after it: 10
    // January plus 30 days is 9 February, plus 180 days is 9 July.
    Clock->SetLocal(At(10, 11, 59));
    using Plan_ = std::vector<std::pair<std::string, platform::LocalDateTime>>;
    const Plan_ expected{{"DailyNotification", At(10, 12, 0)},
                         {"DailyNotification", At(11, 12, 0)},
                         {"DailyNotification", At(12, 12, 0)},
                         {"LongAwayNotification", At(13, 12, 0)},
                         {"LongAwayNotification", At(24, 12, 0)},
                         {"LongAwayNotification", {2026, 2, 9, 12, 0, 0}},
                         {"LongAwayNotification", {2026, 7, 9, 12, 0, 0}}};
    EXPECT_EQ(Plan(), expected);
}

TEST_F(NotificationsTest, APauseAfterNoonPlansFromNoonTheNextDay) {
    // One minute past noon moves the start to the 11th, and every offset moves with it: the first
    // long-away reminder falls on 11 + 3 = 14 January.
    Clock->SetLocal(At(10, 12, 1));
    const auto plan = Plan();
    ASSERT_EQ(plan.size(), 7u);
    EXPECT_EQ(plan.front(), std::make_pair(std::string("DailyNotification"), At(11, 12, 0)));
    EXPECT_EQ(plan[3], std::make_pair(std::string("LongAwayNotification"), At(14, 12, 0)));
    // The boundary itself belongs to the same day: at 12:00 sharp the first reminder is due at
    // that very moment, not a day later.
    Clock->SetLocal(At(10, 12, 0));
    EXPECT_EQ(Plan().front().second, At(10, 12, 0)) << "exactly at noon the start is now";
}

TEST_F(NotificationsTest, ACompletedRocketQuestTakesTheThirdDaysMoment) {
    Clock->SetLocal(At(10, 11, 59));
    // The meta offset of 48 hours meets the daily reminder of the third day, 12 January at noon.
    // One of the two has to give way, so the plan stays at seven entries and the second day keeps
    // its daily reminder.
    Quests->Count = 1;
    const auto plan = Plan();
    ASSERT_EQ(plan.size(), 7u) << "still seven";
    EXPECT_EQ(plan[2], std::make_pair(std::string("MetaNotification"), At(12, 12, 0)));
    EXPECT_EQ(plan[1].first, "DailyNotification");
}

TEST_F(NotificationsTest, APauseWritesThePlanOnceAllowedAndEveryResumeEmptiesIt) {
    Clock->SetLocal(At(10, 11, 59));
    // The first pause comes before any permission, yet the file can already be read, with an empty
    // list of notifications.
    Pause();
    EXPECT_TRUE(File()["Notifications"].empty()) << "nothing before the player allowed it";
    // With no permission setting given, the desktop service grants the request, so the next pause
    // writes the whole plan.
    Container.Resolve<INotifications>()->Authorize();
    Pause();
    const nlohmann::json plan = File()["Notifications"];
    ASSERT_EQ(plan.size(), 7u);
    EXPECT_EQ(plan[0]["Channel"], "Quenby");
    EXPECT_EQ(plan[0]["FireTime"], "2026-01-10 12:00:00");
    EXPECT_EQ(plan[0]["SmallIcon"], "notifications_small_icon");
    EXPECT_EQ(plan[0]["Title"], "Life Simulator") << "no texts: the product name";
    EXPECT_EQ(File()["Channels"][0]["Id"], "Quenby");
    // Coming back to the game clears the list, so a reminder doesn't fire while the player is in
    // it.
    Resume();
    EXPECT_TRUE(File()["Notifications"].empty());
    // The clock has passed noon since the first plan, so a plan made anew must start on the 11th;
    // a kept one would still show the 10th.
    Clock->SetLocal(At(10, 12, 30));
    Pause();
    EXPECT_EQ(File()["Notifications"][0]["FireTime"], "2026-01-11 12:00:00") << "planned anew from the pause";
}

TEST_F(NotificationsTest, ARefusedPermissionPlansNothing) {
    // Set before the first resolve, because the settings are read at their first use.
    Environment->Set(Variable(platform::DesktopNotifications::PermissionSetting), "denied");
    auto notifications = Container.Resolve<INotifications>();
    notifications->Authorize();
    // A refusal is still an answer: the permission is no longer NotRequested, so IsAuthorized
    // holds while IsEnabled doesn't, and the pause that follows leaves the list empty.
    EXPECT_TRUE(notifications->IsAuthorized());
    EXPECT_FALSE(notifications->IsEnabled());
    Pause();
    EXPECT_TRUE(File()["Notifications"].empty());
    EXPECT_EQ(File()["Permission"], "Denied");
}

TEST_F(NotificationsTest, BelowLevelThirtyThreeTheGamesDialogIsTheConsent) {
    // One below RuntimePermissionApiLevel, so the container wraps the Android service in
    // StateNotificationsDecorator.
    Environment->Set(Variable(platform::DesktopNotifications::ApiLevelSetting), "32");
    auto notifications = Container.Resolve<INotifications>();
    EXPECT_FALSE(notifications->IsAuthorized());
    notifications->Authorize();
    EXPECT_TRUE(notifications->IsEnabled());
    // The decorator's Authorize only sets the flag in the shared State and doesn't call the inner
    // service, which is why the file still says NotRequested.
    EXPECT_TRUE(Container.Resolve<State>()->IsNotificationsEnabled);
    EXPECT_EQ(File()["Permission"], "NotRequested") << "the operating system is not asked";
}

TEST_F(NotificationsTest, AnUnreadableLevelIsLoggedAndTakenAsOneWithRuntimePermission) {
    Environment->Set(Variable(platform::DesktopNotifications::ApiLevelSetting), "unknown");
    // The capture has to exist before the resolve below, since the level is read while
    // INotifications is being built.
    platform::testing::LogCapture log;
    auto notifications = Container.Resolve<INotifications>();
    EXPECT_TRUE(log.Contains("API level"));
    notifications->Authorize();
    // The fallback level 33 is not below 33, so no decorator is used: the request reaches the
    // service, and the flag in State stays false.
    EXPECT_EQ(File()["Permission"], "Allowed");
    EXPECT_FALSE(Container.Resolve<State>()->IsNotificationsEnabled);
}

TEST_F(NotificationsTest, ThePermissionRecordSurvivesANewLife) {
    auto state = Container.Resolve<State>();
    state->ReportRequest(1000);
    // Built on the container's State, so what the handler changes is seen through the test's own
    // pointer.
    SaveHandler handler(state);
    // Pins the exact JSON, including the names and order of the fields; renaming a field in State
    // would make this fail.
    EXPECT_EQ(SaveSystem::ToJson(handler.GetState()).dump(),
              R"({"LastRequestTimeStamp":1000,"RequestsCount":1,"IsNotificationsEnabled":false})");
    // Restart leaves the record alone, so the count of 1 is kept; only SetState without a record
    // resets it.
    handler.Restart({});
    EXPECT_EQ(state->RequestsCount, 1u);
    handler.SetState(std::nullopt);
    EXPECT_EQ(state->RequestsCount, 0u) << "a missing record gives the defaults";
}

TEST_F(NotificationsTest, AStoredRequestTimeIsHeldToTheClocksDates) {
    auto state = Container.Resolve<State>();
    SaveHandler handler(state);
    // The two ends of the 64-bit range: the present time minus the smallest value would overflow
    // without the hold.
    for (const std::int64_t stamp :
         {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        State stored;
        stored.LastRequestTimeStamp = stamp;
        stored.RequestsCount = 1;
        handler.SetState(stored);
        // Compares with HoldTimeStamp itself, so the test demands that the hold is applied but
        // doesn't fix its limits.
        EXPECT_EQ(state->LastRequestTimeStamp, ProjectUtils::HoldTimeStamp(stamp));
    }
}

// A dialog that stays open from Start until the test clears Open, which lets the test choose when
// the task completes.
class DialogsFake final : public IAuthorizationRequestPresenter {
public:
    int Starts = 0;
    bool Open = false;
    void Start() override {
        ++Starts;
        Open = true;
    }
    bool IsCompleted() const override { return !Open; }
};

TEST_F(NotificationsTest, TheRequestReturnsOnlyMoreThanThreeDaysAfterADecline) {
    auto state = Container.Resolve<State>();
    auto notifications = Container.Resolve<INotifications>();
    RepeatedAuthorizationRequestStatus status(notifications, state, Clock, std::chrono::hours(72));
    auto presenter = std::make_shared<DialogsFake>();
    PushNotificationsTask task(std::make_shared<RepeatedAuthorizationRequestStatus>(status), presenter);
    // A round base time; the cases below are seconds counted from the request made at this moment.
    Clock->SetUnixSeconds(1'000'000);
    EXPECT_FALSE(task.IsReady("MainOnEnter")) << "the first request is the tutorial's";
    state->ReportRequest(Clock->UnixSeconds());
    // 72 hours are 259200 seconds. The interval has to be exceeded, not just reached: 259200 is
    // still too early and 259201 is ready.
    const std::vector<std::pair<std::int64_t, bool>> cases{
        {0, false}, {72 * 3600, false}, {72 * 3600 + 1, true}};
    for (const auto& [after, ready] : cases) {
        Clock->SetUnixSeconds(1'000'000 + after);
        EXPECT_EQ(task.IsReady("MainOnEnter"), ready) << after;
    }
    EXPECT_FALSE(task.IsReady("Main")) << "only on entering the main screen";
    EXPECT_TRUE(task.DoNotRemove());
    task.Start("MainOnEnter");
    // The task follows the presenter: it is unfinished while the dialog is open and completes once
    // Open is cleared.
    EXPECT_FALSE(task.IsCompleted());
    presenter->Open = false;
    EXPECT_TRUE(task.IsCompleted());
    notifications->Authorize();
    // A hundred days are far beyond the interval, so only the answer given just before can keep
    // the task from being ready.
    Clock->Advance(100 * 24 * 3600);
    EXPECT_FALSE(task.IsReady("MainOnEnter")) << "an answer of the system ends the requests";
}

TEST_F(NotificationsTest, TheSingleRequestIsReadyAtEveryEntry) {
    auto presenter = std::make_shared<DialogsFake>();
    // Takes no request status, so neither the clock nor an earlier request can hold it back; only
    // the name of the entry point matters.
    PushNotificationsSingleTask task(presenter);
    EXPECT_TRUE(task.IsReady("MainOnEnter"));
    EXPECT_FALSE(task.IsReady("Global"));
    EXPECT_FALSE(task.DoNotRemove());
}

// Authorize changes IsAuthorized alone; IsEnabled stays false, so asking never switches reminders
// on here.
TEST(NotificationServicesTest, NoNotificationsOnlyRemembersTheRequest) {
    NoNotifications none;
    EXPECT_FALSE(none.IsAuthorized());
    none.Authorize();
    EXPECT_TRUE(none.IsAuthorized());
    EXPECT_FALSE(none.IsEnabled());
    EXPECT_FALSE(none.EveryDayNotificationsSupported());
}

TEST(NotificationServicesTest, TheAnswerIsKeptAcrossRuns) {
    platform::testing::TempFolder folder;
    {
        // The inner scope destroys the first service before the second opens the same folder, as
        // two runs of the game would. Without settings the request is granted.
        platform::DesktopNotifications first(folder.Path(), nullptr);
        first.RequestPermission();
        EXPECT_EQ(first.GetPermission(), platform::NotificationPermission::Allowed);
    }
    platform::DesktopNotifications second(folder.Path(), nullptr);
    EXPECT_EQ(second.GetPermission(), platform::NotificationPermission::Allowed);
}

// The file is replaced by each write (a new file renamed over it): the same file afterwards means
// no write.
TEST(NotificationServicesTest, OnlyACallThatChangesSomethingWritesTheFile) {
    platform::testing::TempFolder folder;
    const auto file = folder.Path() / std::string(platform::DesktopNotifications::FileName);
    const auto identity = [&] {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0);
        return info.st_ino;
    };
    const platform::NotificationChannel channel{"Quenby", "Life Simulator", "Life Simulator", 3};
    {
        platform::DesktopNotifications first(folder.Path(), nullptr);
        first.RegisterChannel(channel);
        // Taken after the first registration, which creates the channel in the file; the repeated
        // registration and the cancelling of an empty list must leave the file as it is.
        const auto written = identity();
        first.RegisterChannel(channel);
        first.CancelAll();
        EXPECT_EQ(identity(), written) << "nothing changed";
        first.Schedule({"Quenby", "Title", "Text", "small", "large", {2027, 1, 2, 12, 0, 0}});
        // Compared right after a single changing call, because a file system may give a freed
        // inode number to a later file.
        EXPECT_NE(identity(), written);
        first.CancelAll();
    }
    // Taken after the last CancelAll of the first service, so it marks the state the second one
    // starts from: the channel registered and nothing scheduled.
    const auto left = identity();
    platform::DesktopNotifications second(folder.Path(), nullptr);
    second.RegisterChannel(channel);
    second.CancelAll();
    EXPECT_EQ(identity(), left) << "the next run finds the same state in the file";
    second.RequestPermission();
    EXPECT_NE(identity(), left);
    std::ifstream text(file);
    EXPECT_EQ(nlohmann::json::parse(text)["Permission"], "Allowed");
}

TEST(LocalTimeTest, DaysAreAddedAcrossMonthsAndYears) {
    // One second carries through every field, from the seconds up to the year.
    const platform::LocalDateTime end{2026, 12, 31, 23, 59, 59};
    EXPECT_EQ(FromLocalSeconds(ToLocalSeconds(end) + 1), (platform::LocalDateTime{2027, 1, 1, 0, 0, 0}));
    // 2028 is a leap year, so a day after 28 February is the 29th and not 1 March.
    const platform::LocalDateTime leap{2028, 2, 28, 12, 0, 0};
    EXPECT_EQ(FromLocalSeconds(ToLocalSeconds(leap) + 24 * 3600),
              (platform::LocalDateTime{2028, 2, 29, 12, 0, 0}));
}

}  // namespace
}  // namespace PushNotifications
