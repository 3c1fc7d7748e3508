/*
 * Checks the panel's behaviours against hand-made services: the time of the test notification, the
 * push row's path from asking to switching, the state labels and the objects kept for development
 * mode. The scheduler is tested alone with a fake clock. The others run as components on the
 * stage's root object, where frames have to pass before routines and Start have done their work.
 */
#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/panels/DevelopmentFrame.h"
#include "platform/testing/FakeClocks.h"
#include "shell/testing/WidgetStage.h"

namespace Development {
namespace {

TEST(DevelopmentPushNotificationsSchedulerTest,
     TheTestNotificationComesThirtySecondsAfterThePauseWhileSwitchedOn) {
    auto settings = std::make_shared<DevelopmentPushNotificationsSettings>();
    auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    // Twenty seconds before midnight on the last day of the year, so the 30 seconds carry through
    // minute, hour, day, month and year.
    clock->SetLocal({2026, 12, 31, 23, 59, 40});
    DevelopmentPushNotificationsScheduler scheduler(settings, clock);
    EXPECT_EQ(scheduler.PushID(), "TestNotification");
    EXPECT_EQ(scheduler.Priority(), 0);
    EXPECT_TRUE(scheduler.GetNotificationsTimes().empty());
    // Changed after the scheduler was made: the switch has to be read at the call, not copied in
    // the constructor.
    settings->IsActive = true;
    EXPECT_EQ(scheduler.GetNotificationsTimes(),
              (std::vector<platform::LocalDateTime>{{2027, 1, 1, 0, 0, 10}}));
}

// Counts the requests for authorization but never grants one; the test sets Authorized itself to
// play the player's answer.
class FakeNotifications final : public PushNotifications::INotifications {
public:
    bool IsAuthorized() const override { return Authorized; }
    bool IsEnabled() const override { return Enabled; }
    void Authorize() override { ++AuthorizeCalls; }
    void UnscheduleAll() override {}
    void ScheduleOnceAfter(std::string_view, std::chrono::seconds) override {}
    void ScheduleOnceAt(std::string_view, const platform::LocalDateTime&) override {}
    bool EveryDayNotificationsSupported() const override { return false; }
    void ScheduleEveryDay(std::string_view, std::chrono::seconds) override {}

    bool Authorized = false;
    bool Enabled = true;
    int AuthorizeCalls = 0;
};

class DevelopmentPanelsTest : public GameView::Testing::WidgetStage, public ::testing::Test {};

TEST_F(DevelopmentPanelsTest, ThePushPanelAuthorisesThenRefreshesByItselfAndSwitchesTheTest) {
    auto notifications = std::make_shared<FakeNotifications>();
    auto settings = std::make_shared<DevelopmentPushNotificationsSettings>();
    // Inactive while the component is added, so that OnEnable runs after Init and after the label
    // is set.
    m_Root->SetActive(false);
    auto* panel = m_Root->AddComponent<DevelopmentPushNotificationsBehaviour>();
    panel->Init(std::shared_ptr<PushNotifications::INotifications>(notifications), settings);
    panel->m_Label = m_Root->AddComponent<engine::widgets::Text>();
    m_Root->SetActive(true);
    EXPECT_EQ(panel->m_Label->GetText(), "Push Notifications: Not authorized");

    panel->Activate();
    EXPECT_EQ(notifications->AuthorizeCalls, 1);
    // Refresh is not called after this, so the new text below can only come from the behaviour's
    // own waiting routine.
    notifications->Authorized = true;
    Frames(2);
    EXPECT_EQ(panel->m_Label->GetText(), "Push Notifications: Enabled");
    // Authorized by now, so the same call turns the switch instead of asking again.
    panel->Activate();
    EXPECT_TRUE(settings->IsActive);
    EXPECT_EQ(panel->m_Label->GetText(), "Push Notifications: Test");
    // The switch is still on here: "Disabled" must win over "Test".
    notifications->Enabled = false;
    panel->Refresh();
    EXPECT_EQ(panel->m_Label->GetText(), "Push Notifications: Disabled");
}

TEST_F(DevelopmentPanelsTest, AStateBeyondTheLabelsGivesAnEmptyText) {
    auto* labels = m_Root->AddComponent<DevelopmentStateLabelBehaviour>();
    // Four entries, so the valid states are 0 to 3.
    labels->m_Labels = {
        {"Off", "Switch on"}, {"On", "Ignore cooldown"}, {"No cooldown", "Switch off"}, {"x", "y"}};
    std::vector<std::string> active, activation;
    labels->m_OnActiveLabelChanged.AddListener([&](std::string text) { active.push_back(std::move(text)); });
    labels->m_OnActivationLabelChanged.AddListener(
        [&](std::string text) { activation.push_back(std::move(text)); });
    // The form with one argument sends no activation label, which is why three calls give three
    // active texts but two activation texts.
    labels->OnStateChanged(5);
    labels->OnStateChanged(1, 2);
    // One step outside the list at either end.
    labels->OnStateChanged(-1, 4);
    EXPECT_EQ(active, (std::vector<std::string>{"", "On", ""}));
    EXPECT_EQ(activation, (std::vector<std::string>{"Switch off", ""}));
}

TEST_F(DevelopmentPanelsTest, DevelopmentOnlyObjectsGoOutsideDevelopmentMode) {
    for (const bool developmentMode : {false, true}) {
        engine::GameObject* object = m_Root->CreateChild(developmentMode ? "Kept" : "Gone");
        auto* visibility = object->AddComponent<DevelopmentVisibilityBehaviour>();
        auto state = std::make_shared<ProjectUtils::GameState>();
        state->DevelopmentMode = developmentMode;
        // Init comes after AddComponent but before the frames below, in which Start reads the
        // state.
        visibility->Init(state);
    }
    Frames(2);
    EXPECT_EQ(m_Root->Find("Gone"), nullptr);
    // An assertion that stops the test, because the next line follows the pointer.
    ASSERT_NE(m_Root->Find("Kept"), nullptr);
    EXPECT_TRUE(m_Root->Find("Kept")->IsActiveSelf());
}

}  // namespace
}  // namespace Development

#endif
