/*
 * Gives the rows of the development panel their behaviours, compiled only when
 * LIFESIM_DEVELOPMENT_TOOLS is on. Behaviours that need services name them in Inject and receive
 * them through Init in the same order. A service wrapped in di::Optional may be absent, and the
 * stored pointer is then null. Widgets are not injected: the code that builds the panel adds the
 * component and then fills its public pointers or binds its events. The test notification is split
 * in two, with the panel's behaviour writing a shared settings object that the scheduler reads
 * when it is asked for times.
 */
#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/Ads.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "frame/objects/Injectable.h"
#include "online/time/ServerTime.h"
#include "platform/ApplicationInfo.h"
#include "platform/Clocks.h"
#include "platform/crash/CrashReports.h"
#include "rewards/notifications/Notifications.h"
#include "rewards/notifications/Scheduler.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/web/IBuildNumber.h"

namespace Development {

// On every development-only object: it stays only in development mode, and goes when its scene
// starts otherwise.
class DevelopmentVisibilityBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<DevelopmentVisibilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::GameState>>;
    void Init(di::Optional<ProjectUtils::GameState> state) { m_State = std::move(state); }

    // Without a bound game state the answer is false, the same as with the mode switched off.
    bool IsDevelopmentMode() const { return m_State && m_State->DevelopmentMode; }

protected:
    void Start() override;

private:
    // Const, because the behaviour reads the mode and must not change it.
    std::shared_ptr<const ProjectUtils::GameState> m_State;
};

// The test notification's switch; off at every launch, never saved.
struct DevelopmentPushNotificationsSettings {
    // The behaviour and the scheduler must hold the same instance; with two of them, the button
    // would change a value the scheduler does not read.
    bool IsActive = false;
};

// Plans the test notification 30 s after the pause while the switch is on.
class DevelopmentPushNotificationsScheduler final : public PushNotifications::IScheduler {
public:
    // Counted from the local clock's reading at the call: 23:59:40 on 31 December gives 00:00:10
    // on 1 January.
    static constexpr int DelaySeconds = 30;

    using Inject = di::Deps<DevelopmentPushNotificationsSettings, platform::ILocalClock>;
    DevelopmentPushNotificationsScheduler(
        std::shared_ptr<const DevelopmentPushNotificationsSettings> settings,
        std::shared_ptr<const platform::ILocalClock> clock)
        : m_Settings(std::move(settings)), m_Clock(std::move(clock)) {}

    // Returns a reference to the member, so it is good only while the scheduler lives.
    const std::string& PushID() const override { return m_PushId; }
    int Priority() const override { return 0; }
    std::vector<platform::LocalDateTime> GetNotificationsTimes() const override;

private:
    std::shared_ptr<const DevelopmentPushNotificationsSettings> m_Settings;
    std::shared_ptr<const platform::ILocalClock> m_Clock;
    std::string m_PushId = "TestNotification";
};

// One button with two jobs: while there is no authorization Activate asks for it, and once it is
// granted Activate turns the test notification's switch.
class DevelopmentPushNotificationsBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DevelopmentPushNotificationsBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<PushNotifications::INotifications>, DevelopmentPushNotificationsSettings>;
    void Init(di::Optional<PushNotifications::INotifications> notifications,
              std::shared_ptr<DevelopmentPushNotificationsSettings> settings) {
        m_Notifications = std::move(notifications);
        m_Settings = std::move(settings);
    }

    // Set with the screen.
    engine::widgets::Text* m_Label = nullptr;
    // May stay null, as in the behaviour's own test, which sets the label alone.
    ProjectUtils::ButtonWithStatesBehaviour* m_Button = nullptr;

    void Activate();
    void Refresh();

protected:
    // Brings the label up to date whenever the object is enabled, so a label set before that shows
    // the right text without a call to Refresh.
    void OnEnable() override;

private:
    // Spread over frames as a routine, because Authorize returns nothing and the grant shows
    // later, through IsAuthorized.
    engine::Routine WaitForAuthorization();

    std::shared_ptr<PushNotifications::INotifications> m_Notifications;
    std::shared_ptr<DevelopmentPushNotificationsSettings> m_Settings;
};

// Shifts the server clock: every feature on server time sees it at once.
class DevelopmentTimeBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<DevelopmentTimeBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::ServerTimeTuner, di::Optional<ProjectUtils::UpdateDispatcher>>;
    // The tuner is required, the dispatcher is not: m_Dispatcher can be null.
    void Init(std::shared_ptr<ProjectUtils::ServerTimeTuner> tuner,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
        m_Tuner = std::move(tuner);
        m_Dispatcher = std::move(dispatcher);
    }

    void AddHours(int hours);
    void AddMinutes(int minutes);

private:
    void Add(platform::TimeSpan span);

    std::shared_ptr<ProjectUtils::ServerTimeTuner> m_Tuner;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

// The crash-report service's test crash, through its native plug-in.
class DevelopmentTestCrashBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::Injectable<DevelopmentTestCrashBehaviour> {
public:
    using Inject = di::Deps<di::Optional<platform::ITestCrashPerformer>>;
    void Init(di::Optional<platform::ITestCrashPerformer> performer) { m_Performer = std::move(performer); }

    void Crash();

private:
    std::shared_ptr<platform::ITestCrashPerformer> m_Performer;
};

// Serves the panel's "Ads debugger" button.
class DevelopmentMediationDebuggerBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DevelopmentMediationDebuggerBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Ads::IMediationDebugger>>;
    void Init(di::Optional<Ads::IMediationDebugger> debugger) { m_MediationDebugger = std::move(debugger); }

    // Nothing without a debugger.
    void Show();

private:
    std::shared_ptr<Ads::IMediationDebugger> m_MediationDebugger;
};

// "Version 1.9.3 (42)" when it starts.
class DevelopmentVersionFormatterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<DevelopmentVersionFormatterBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<platform::ApplicationInfo>, di::Optional<ProjectUtils::IBuildNumber>>;
    void Init(di::Optional<platform::ApplicationInfo> application,
              di::Optional<ProjectUtils::IBuildNumber> build) {
        m_Application = std::move(application);
        m_Build = std::move(build);
    }

    // Listeners must be bound before Start, or they miss the text; the panel binds its label while
    // it is being built.
    engine::Event<std::string> m_OnValueChanged;

protected:
    void Start() override;

private:
    std::shared_ptr<const platform::ApplicationInfo> m_Application;
    std::shared_ptr<const ProjectUtils::IBuildNumber> m_Build;
};

// Turns other panels' state numbers into labels.
class DevelopmentStateLabelBehaviour final : public engine::Behaviour {
public:
    struct Text {
        std::string ActiveLabel;
        std::string ActivationLabel;
    };

    // The index is the state number, so the order of the entries matters.
    std::vector<Text> m_Labels;
    engine::Event<std::string> m_OnActiveLabelChanged;
    engine::Event<std::string> m_OnActivationLabelChanged;

    void OnStateChanged(int state);
    // The active label comes from currentState's entry and the activation label from nextState's.
    // With {"On", "Ignore cooldown"} at 1 and {"No cooldown", "Switch off"} at 2, the call (1, 2)
    // sends "On" and "Switch off". A number outside the list sends an empty text.
    void OnStateChanged(int currentState, int nextState);

private:
    const Text* At(int state) const;
};

}  // namespace Development

#endif
