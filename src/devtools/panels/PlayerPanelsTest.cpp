/*
 * Checks the time format, the two save panels and the invite text against fixed clocks and a
 * storage that only counts writes. The panel tests share one fixture in which the server time, the
 * save switches, the storage and the save processor are chained together, so a switch flipped
 * through a panel decides whether a later write is counted. Panels are built on an inactive root,
 * given their dependencies and labels, and only then activated; a frame is run and the label texts
 * are compared. The time and invite tests call static or free functions and need no widgets.
 */
#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "devtools/panels/PlayerPanels.h"
#include "platform/testing/FakeClocks.h"
#include "shell/testing/WidgetStage.h"
#include "util/time/testing/FakeServerTime.h"

namespace Development {
namespace {

TEST(DevelopmentTimeTest, AStampNeverSetIsUnknownAndOthersShowOnTheLocalTwelveHourClock) {
    // Two hours east of UTC.
    platform::testing::FakeLocalClock clock(0, 2 * 3600);
    // Zero stands for "never". Read as a time it would show 01.01 02:00:00 on this clock.
    EXPECT_EQ(FormatDevelopmentTime(0, &clock), "Unknown");
    // 1'767'139'200 is 31.12 00:00:00 UTC and the clock adds two hours. The first case is 11:05:09
    // UTC, so 13:05:09 here and 01:05:09 on twelve hours. The second steps back to 22:00 UTC on
    // 30.12, which is midnight here, and hour 0 has to read 12. In the third, 22:00:30 UTC, the
    // offset has to move the day and the month too, not just the hour.
    const struct {
        std::int64_t UnixSeconds;
        const char* Shown;
    } cases[] = {
        {1'767'139'200 + 11 * 3600 + 5 * 60 + 9, "31.12 01:05:09"},  // 13:05:09 local
        {1'767'139'200 - 2 * 3600, "31.12 12:00:00"},                // midnight local
        {1'767'139'200 + 22 * 3600 + 30, "01.01 12:00:30"},          // past midnight into the new year
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDevelopmentTime(c.UnixSeconds, &clock), c.Shown) << c.UnixSeconds;
    }
}

// Stores what it is given only while local saving is on, as the game's storage does on the save
// thread.
class SwitchedStorage final : public SaveSystem::IJsonDataStorage {
public:
    // Shares the switches with the panel and the test, so Save sees their state at the moment of
    // the write.
    explicit SwitchedStorage(std::shared_ptr<SupportSystem::SavedStateInfo> info) : m_Info(std::move(info)) {}
    platform::ExistingFiles GetSaveFilesPaths() const override { return {}; }
    SaveSystem::Json Load() override { return SaveSystem::Json::object(); }
    // Reports success even when the switch is off, so a skipped save shows only as a count that
    // did not grow.
    std::error_code Save(SaveSystem::Json) override {
        if (m_Info->SaveToLocalStorage) {
            ++Written;
        }
        return {};
    }
    // Atomic because Save runs on the save thread while the test reads the count from its own.
    std::atomic<int> Written{0};

private:
    std::shared_ptr<SupportSystem::SavedStateInfo> m_Info;
};

class DevelopmentPlayerPanelsTest : public GameView::Testing::WidgetStage, public ::testing::Test {
protected:
    DevelopmentPlayerPanelsTest() {
        // Starts the processor from an empty save before a test asks it to write one.
        Processor->Load(SaveSystem::Json::object());
        Player->UserID = "u-1";
        Player->PlayerID = "p-2";
    }
    // Labels hang under m_Root, so they become active together with the panel.
    engine::widgets::Text* Label(const char* name) {
        return m_Root->CreateChild(name)->AddComponent<engine::widgets::Text>();
    }

    // Members are built in the order they are declared, and the chain relies on it: Info takes
    // Time, Storage takes Info and Processor takes Storage. Moving one above what it uses would
    // read a member that is not built yet.
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Time =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'767'139'200);
    std::shared_ptr<SupportSystem::SavedStateInfo> Info =
        std::make_shared<SupportSystem::SavedStateInfo>(Time);
    std::shared_ptr<SwitchedStorage> Storage = std::make_shared<SwitchedStorage>(Info);
    std::shared_ptr<SaveSystem::SaveProcessor> Processor = std::make_shared<SaveSystem::SaveProcessor>(
        std::make_shared<SaveSystem::VersionInfo>("1.9.3"), Storage);
    std::shared_ptr<SupportSystem::PlayerInfo> Player = std::make_shared<SupportSystem::PlayerInfo>();
    // Built without an offset, unlike the clock of the time test, so the start time shows as 31.12
    // 12:00:00.
    std::shared_ptr<platform::ILocalClock> Clock = std::make_shared<platform::testing::FakeLocalClock>();
};

TEST_F(DevelopmentPlayerPanelsTest, SavingNowWithLocalSavingOffStillWritesAndKeepsTheSwitchOff) {
    Info->SaveToLocalStorage = false;
    // The root is switched off first so that OnEnable and Start run only after Init and the labels
    // are in place.
    m_Root->SetActive(false);
    auto* panel = m_Root->AddComponent<DevelopmentUserInfoBehaviour>();
    // No share manager is given: it is an optional dependency, and this test never shares.
    panel->Init(Player, nullptr, Processor, Info, Clock);
    panel->m_HeaderLabel = Label("Header");
    panel->m_SaveModeLabel = Label("Mode");
    panel->m_SaveButtonLabel = Label("Button");
    panel->m_SaveTimeLabel = Label("Time");
    m_Root->SetActive(true);
    Frames(1);
    EXPECT_EQ(panel->m_HeaderLabel->GetText(),
              "<b>UserID:</b> u-1\n<b>PlayerID:</b> p-2\n<b>Status:</b> Not Connected");
    EXPECT_EQ(panel->m_SaveModeLabel->GetText(), "Do not saving");
    // The button names what a press would do, so it reads the opposite of the mode label.
    EXPECT_EQ(panel->m_SaveButtonLabel->GetText(), "Save");
    EXPECT_EQ(panel->m_SaveTimeLabel->GetText(),
              "<b>Current Time:</b> 31.12 12:00:00\n<b>Last Save:</b> Unknown");

    // The storage counts a write only while the switch is on. One write together with a switch
    // that is off afterwards therefore shows that SaveNow turned it on for the write and put it
    // back.
    panel->SaveNow();
    // The write happens on another thread; without this wait the count could still be 0.
    Processor->WaitForWrites();
    EXPECT_EQ(Storage->Written, 1);
    EXPECT_FALSE(Info->SaveToLocalStorage);
    EXPECT_EQ(panel->m_SaveModeLabel->GetText(), "Do not saving");

    // The clock line follows the server clock once a second.
    Time->Advance(std::chrono::seconds(3600));
    // Slightly more than the one-second refresh period, so at least one refresh falls inside it.
    // The hour added to the server time then moves 12:00:00 to 01:00:00, while the last save stays
    // unknown because this storage records no time.
    Seconds(1.1f, 0.05f);
    EXPECT_EQ(panel->m_SaveTimeLabel->GetText(),
              "<b>Current Time:</b> 31.12 01:00:00\n<b>Last Save:</b> Unknown");
    panel->SwitchSaveMode();
    EXPECT_TRUE(Info->SaveToLocalStorage);
    EXPECT_EQ(panel->m_SaveModeLabel->GetText(), "Saving");
    EXPECT_EQ(panel->m_SaveButtonLabel->GetText(), "Do not save");
}

TEST_F(DevelopmentPlayerPanelsTest, TheSaveModeCyclesThroughTheFourModesAndBackToNone) {
    m_Root->SetActive(false);
    auto* panel = m_Root->AddComponent<DevelopmentSaveModeBehaviour>();
    panel->Init(Processor, Info, Clock);
    panel->m_ModeLabel = Label("Mode");
    panel->m_ButtonLabel = Label("Button");
    panel->m_InfoLabel = Label("Info");
    m_Root->SetActive(true);
    Frames(1);
    // Both switches start on, which is mode 3.
    EXPECT_EQ(panel->GetMode(), DevelopmentSaveModeBehaviour::All);
    EXPECT_EQ(panel->m_ModeLabel->GetText(), "Saving locally and on server");
    EXPECT_EQ(panel->m_ButtonLabel->GetText(), "Do not save");
    EXPECT_EQ(panel->m_InfoLabel->GetText(),
              "<b>Current Time:</b> 31.12 12:00:00\n<b>Local Save:</b> Unknown\n<b>Server Save:</b> Unknown");
    // Each press moves to (mode + 1) % 4, so from 3 the order is 0, 1, 2, 3. The mode text
    // describes the switches as they now are and the button text describes the next mode: in mode
    // 0 the button already offers "Save locally only", which is what mode 1 does.
    const struct {
        bool Local;
        bool Server;
        const char* Mode;
        const char* Button;
    } steps[] = {{false, false, "Do not saving", "Save locally only"},
                 {true, false, "Saving locally only", "Save on server only"},
                 {false, true, "Saving on server only", "Save locally and on server"},
                 {true, true, "Saving locally and on server", "Do not save"}};
    for (const auto& step : steps) {
        panel->SwitchSaveMode();
        EXPECT_EQ(Info->SaveToLocalStorage.load(), step.Local) << step.Mode;
        EXPECT_EQ(Info->SendToServer.load(), step.Server) << step.Mode;
        EXPECT_EQ(panel->m_ModeLabel->GetText(), step.Mode);
        EXPECT_EQ(panel->m_ButtonLabel->GetText(), step.Button);
    }
}

TEST(DevelopmentInviteInfoTest, TheReferrersStateAndTheReferralsShowLineByLine) {
    SupportSystem::PlayerInfo player;
    player.UserID = "u-1";
    platform::DeviceInfo device;
    device.DeviceId = "d-9";
    InviteSystem::InvitesManager invites;
    // With no referrer the text ends at that line: no notification state follows.
    InviteSystem::ReferrerInfo none;
    EXPECT_EQ(DevelopmentInviteInfoBehaviour::GetText(player, &device, none, invites),
              "User ID: u-1\nDevice ID: d-9\nReferrer ID: No referrer");

    // Builds a fresh referrer for each case and applies one change to it, so no state carries over
    // between cases. The parameter is generic because every lambda passed in has its own type.
    const auto referred = [](auto change) {
        InviteSystem::ReferrerInfo referrer;
        referrer.Reset("r-5", false);
        change(referrer);
        return referrer;
    };
    const struct {
        InviteSystem::ReferrerInfo Referrer;
        const char* Line;
    } cases[] = {
        {referred([](auto&) {}), "Notification is not sent"},
        {referred([](auto& r) { r.OnReferrerNotified(); }), "Notification is sent"},
        {referred([](auto& r) { r.OnReferrerNotificationStarted(); }), "Notification is sending..."},
        {referred([](auto& r) { r.OnReferrerNotificationFailed("timeout"); }),
         "Notification sending is failed: timeout"},
    };
    // The first three lines are the same in each case; only the notification line differs, and a
    // failure carries its reason.
    for (const auto& c : cases) {
        EXPECT_EQ(DevelopmentInviteInfoBehaviour::GetText(player, &device, c.Referrer, invites),
                  std::string("User ID: u-1\nDevice ID: d-9\nReferrer ID: r-5\n") + c.Line);
    }

    // The "Referrals:" block was absent while there were no invites. Now it lists them in the
    // order they were reported, one per line after a tab.
    invites.ReportInvite("f-1");
    invites.ReportInvite("f-2");
    EXPECT_EQ(DevelopmentInviteInfoBehaviour::GetText(player, &device, none, invites),
              "User ID: u-1\nDevice ID: d-9\nReferrer ID: No referrer\nReferrals:\n\tf-1\n\tf-2");
}

}  // namespace
}  // namespace Development

#endif
