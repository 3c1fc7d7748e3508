/*
 * Turns the ads' shared state into rich-text labels and button captions, and button presses back
 * into changes of that state. The info panel redraws from a once-a-second routine and after a
 * press; the other two panels redraw or post on start, on later enables and on a press. A switch
 * writes its flag first and redraws after, so the texts are built from the new value. Widgets and
 * optional services are checked for null where they are used, while the ads state must have been
 * given by Init before a switch is pressed.
 */
#include "devtools/panels/AdsPanels.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/routine/Instruction.h"

namespace Development {

namespace {

std::string AdsTypeName(bool experimental) {
    return experimental ? "Experimental" : "Default";
}

// The type line, with a note when the next launch takes the other type.
std::string AdsTypeLine(const char* title, bool current, bool next) {
    std::string text = std::string("<b>") + title + " Type:</b> " + AdsTypeName(current);
    // With current true and next false the line still reads "Experimental", followed by the
    // restart note; equal flags give the single line.
    if (current != next) {
        text += "\nRestart app to change type";
    }
    return text;
}

std::string AdsLoaderStatus(const Ads::IAdsLoader& loader) {
    // Being disabled wins over the load status: a loader that is loaded but disabled reads
    // "Disabled".
    if (!loader.IsEnabled()) {
        return "Disabled";
    }
    switch (loader.GetStatus()) {
        case Ads::LoadingStatus::Idle:
            // Idle covers two cases told apart by the error: with one it reads as a failure,
            // without one as waiting. In the other states an error does not change the status.
            return loader.GetError() ? "Loading Failed" : "Waiting...";
        case Ads::LoadingStatus::Loading:
            return "Loading...";
        case Ads::LoadingStatus::Loaded:
            return "Loaded";
    }
    // Reached for a value outside the three enumerators. The switch has no default, so compilers
    // can warn when an enumerator is added and not handled.
    return "Unknown";
}

// A screen may leave a label out, so null is skipped here and PrintValues can call this without a
// check for each label.
void SetAdsLabel(engine::widgets::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void ShowAdsObject(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

std::string DevelopmentAdsInfoBehaviour::Left(platform::TimeSpan since) {
    // A span longer than the cooldown gives a negative rest, which Remaining raises to zero: 600
    // seconds since the event give 90 - 600 = -510, shown as "00:00".
    return Remaining(std::chrono::seconds(CooldownSeconds) - since);
}

std::string DevelopmentAdsInfoBehaviour::Remaining(platform::TimeSpan left) {
    // A part of a second still counts as one: "00:00" only once it passed.
    const long long seconds = std::max<long long>(0, std::chrono::ceil<std::chrono::seconds>(left).count());
    // Minutes are not carried into hours, and 02 is a least width: 75 seconds give "01:15", 3661
    // seconds give "61:01" and 6000 seconds give "100:00".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string DevelopmentAdsInfoBehaviour::LoaderReport(const Ads::IAdsLoader* loader) {
    if (!loader) {
        return "<b>Status:</b> Not Integrated";
    }
    std::string text = "<b>ID:</b> " + loader->AdUnitID() + "\n<b>Status:</b> " + AdsLoaderStatus(*loader);
    // The id and status lines are there for any bound loader; the error line and the cooldown line
    // are added when there is something to tell. The error shows by its code alone.
    if (const auto error = loader->GetError()) {
        text += "\n<b>Error:</b> " + std::to_string(error->Code);
    }
    if (const auto cooldown = loader->GetCurrentCooldown(); cooldown > platform::TimeSpan::zero()) {
        text += "\n<b>Load Cooldown:</b> " + Remaining(cooldown);
    }
    return text;
}

void DevelopmentAdsInfoBehaviour::OnEnable() {
    StartRoutine(PrintEverySecond());
}

engine::Routine DevelopmentAdsInfoBehaviour::PrintEverySecond() {
    while (true) {
        // Printing comes before the wait, so the labels are filled as soon as the routine runs and
        // not a second later.
        PrintValues();
        co_yield engine::WaitForSecondsRealtime{1.0f};
    }
}

std::string DevelopmentAdsInfoBehaviour::InterstitialCooldowns() const {
    // Without a timer the text is empty, even if the launcher has a manual cooldown running.
    if (!m_Timer) {
        return {};
    }
    std::string text = "<b>Launch Cooldown:</b> " + Left(m_Timer->GetTimeSinceLaunch()) +
                       "\n<b>Cooldown After Last Ad:</b> " + Left(m_Timer->GetTimeSinceLastAd());
    if (m_InterstitialLauncher) {
        // The launcher gives a time left, so it goes straight to Remaining, while the timer gives
        // times since an event, which Left first takes from the cooldown. A manual cooldown of
        // zero adds no line.
        if (const auto manual = m_InterstitialLauncher->GetCooldownDuration();
            manual > platform::TimeSpan::zero()) {
            text += "\n<b>Manual Cooldown:</b> " + Remaining(manual);
        }
    }
    return text;
}

std::string DevelopmentAdsInfoBehaviour::Versions() const {
    // The manager is read without a check: PrintValues calls this only when one is bound.
    const bool forbidden = !m_VersionManager->CouldShowInterstitials();
    const std::string red = forbidden ? "<color=\"red\">" : "";
    const auto& store = m_VersionManager->StoreVersion();
    return "<b>Build App Version:</b> " + red +
           (m_Application ? m_Application->Version : std::string("???")) + "\n<b>Store App Version:</b> " +
           red + (store && !store->empty() ? *store : std::string("???"));
}

void DevelopmentAdsInfoBehaviour::PrintValues() {
    // Before Init there is no state to show. Past this point the state is read without further
    // checks.
    if (!m_State) {
        return;
    }
    const bool enabled = m_State->InterstitialEnabled;
    if (m_Experiment) {
        // The type is steady while this launch and the next agree. After a switch they differ, so
        // the button goes away until the restart that the type line asks for.
        const bool interstitialSteady =
            m_Experiment->IsCascadeInterstitial() == m_Experiment->WillContinueInterstitialExperiment();
        SetAdsLabel(m_TypeLabel, AdsTypeLine("Interstitial", m_Experiment->IsCascadeInterstitial(),
                                             m_Experiment->WillContinueInterstitialExperiment()));
        ShowAdsObject(m_SwitchTypeButton, interstitialSteady);
        const bool videoSteady =
            m_Experiment->IsCascadeRewardedVideo() == m_Experiment->WillContinueRewardedVideoExperiment();
        SetAdsLabel(m_RewardedTypeLabel, AdsTypeLine("Rewarded Video", m_Experiment->IsCascadeRewardedVideo(),
                                                     m_Experiment->WillContinueRewardedVideoExperiment()));
        ShowAdsObject(m_RewardedSwitchTypeButton, videoSteady);
    }
    SetAdsLabel(m_StatusLabel, LoaderReport(m_InterstitialLoader.get()));
    SetAdsLabel(m_StatusButtonLabel, enabled ? "Disable" : "Enable");
    if (m_CooldownLabel) {
        // The countdown is shown only while it can hold an ad back: interstitials on and the
        // cooldown checked. Otherwise the label's object is hidden and the text is not built.
        const bool shown = enabled && !m_State->IgnoreInterstitialCooldown;
        m_CooldownLabel->GetGameObject().SetActive(shown);
        if (shown) {
            m_CooldownLabel->SetText(InterstitialCooldowns());
        }
    }
    ShowAdsObject(m_CooldownButton, enabled);
    // The captions name what a press will do, not how things stand: while the cooldown is ignored
    // the button offers to check it.
    SetAdsLabel(m_CooldownButtonLabel,
                m_State->IgnoreInterstitialCooldown ? "Check Cooldown" : "Ignore Cooldown");
    if (m_VersionManager) {
        if (m_VersionLabel) {
            // Hidden both when interstitials are off and when the store version is ignored, since
            // the versions then decide nothing.
            const bool shown = enabled && !m_VersionManager->IgnoreStoreVersion();
            m_VersionLabel->GetGameObject().SetActive(shown);
            if (shown) {
                m_VersionLabel->SetText(Versions());
            }
        }
        ShowAdsObject(m_VersionButton, enabled);
        SetAdsLabel(m_VersionButtonLabel,
                    m_VersionManager->IgnoreStoreVersion() ? "Check Store Version" : "Ignore Store Version");
    }
    SetAdsLabel(m_RewardedStatusLabel, LoaderReport(m_RewardedVideoLoader.get()));
    SetAdsLabel(m_RewardedStatusButtonLabel, m_State->RewardedVideoEnabled ? "Skip" : "Do Not Skip");
    SetAdsLabel(m_BannerStatusLabel, LoaderReport(m_BannerLoader.get()));
}

// Ends a switch of the ads state or of the version check. The panel is redrawn at once, without
// waiting for the routine's next second, and the dispatcher, if bound, is told afterwards.
void DevelopmentAdsInfoBehaviour::Changed() {
    PrintValues();
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

void DevelopmentAdsInfoBehaviour::SwitchInterstitialState() {
    m_State->InterstitialEnabled = !m_State->InterstitialEnabled;
    Changed();
}

void DevelopmentAdsInfoBehaviour::SwitchInterstitialIgnoreCooldownState() {
    m_State->IgnoreInterstitialCooldown = !m_State->IgnoreInterstitialCooldown;
    Changed();
}

void DevelopmentAdsInfoBehaviour::SwitchInterstitialIgnoreVersionState() {
    // Without a version manager nothing is switched, but the redraw and the post still happen.
    if (m_VersionManager) {
        m_VersionManager->SetIgnoreStoreVersion(!m_VersionManager->IgnoreStoreVersion());
    }
    Changed();
}

void DevelopmentAdsInfoBehaviour::SwitchRewardedVideoState() {
    m_State->RewardedVideoEnabled = !m_State->RewardedVideoEnabled;
    Changed();
}

// Only the next launch's flag changes: the loaders keep their type until a restart.
void DevelopmentAdsInfoBehaviour::SwitchInterstitialType() {
    if (m_Experiment) {
        // The choice goes by the next launch's flag and not by the current type, so a second call
        // takes the first one back.
        if (m_Experiment->WillContinueInterstitialExperiment()) {
            m_Experiment->StopInterstitialExperiment();
        } else {
            m_Experiment->ResumeInterstitialExperiment();
        }
    }
    // Redraws without going through Changed, so the dispatcher gets no post for a type that takes
    // hold at the next launch.
    PrintValues();
}

void DevelopmentAdsInfoBehaviour::SwitchRewardedVideoType() {
    if (m_Experiment) {
        if (m_Experiment->WillContinueRewardedVideoExperiment()) {
            m_Experiment->StopRewardedVideoExperiment();
        } else {
            m_Experiment->ResumeRewardedVideoExperiment();
        }
    }
    PrintValues();
}

void DevelopmentVersionCheckBehaviour::Start() {
    // Until this is set OnEnable draws nothing, so the first draw is made here and later enables
    // redraw.
    m_Started = true;
    Refresh();
}

void DevelopmentVersionCheckBehaviour::OnEnable() {
    if (m_Started) {
        Refresh();
    }
}

void DevelopmentVersionCheckBehaviour::Refresh() {
    // A missing manager counts as ignored. The return in the ignored case below therefore also
    // guards the uses of the manager that follow it.
    const bool ignored = !m_VersionManager || m_VersionManager->IgnoreStoreVersion();
    if (m_ButtonLabel) {
        m_ButtonLabel->SetText(ignored ? "Check Store Version" : "Ignore Store Version");
    }
    if (!m_InfoLabel) {
        return;
    }
    if (ignored) {
        m_InfoLabel->SetText("<b>Store App Version:</b> Ignored");
        return;
    }
    const auto& store = m_VersionManager->StoreVersion();
    // The second line is the reverse of the gate's answer: interstitials that may be shown read
    // "False".
    m_InfoLabel->SetText(
        "<b>Store App Version:</b> " + (store && !store->empty() ? *store : std::string("???")) +
        "\n<b>Disabled For Review:</b> " + (m_VersionManager->CouldShowInterstitials() ? "False" : "True"));
}

void DevelopmentVersionCheckBehaviour::SwitchVersionCheckState() {
    if (!m_VersionManager) {
        return;
    }
    m_VersionManager->SetIgnoreStoreVersion(!m_VersionManager->IgnoreStoreVersion());
    Refresh();
}

int DevelopmentAdsStateBehaviour::GetInterstitialState() const {
    // With interstitials off the ignore flag is not looked at, so off reads as 0 whichever value
    // that flag holds.
    if (!m_AdsState->InterstitialEnabled) {
        return 0;
    }
    return m_AdsState->IgnoreInterstitialCooldown ? 2 : 1;
}

void DevelopmentAdsStateBehaviour::SwitchInterstitialState() {
    // Presses go 0, 1, 2 and back to 0. Each case writes both flags, so an ignore flag left set
    // while interstitials were off is cleared by the step to 1.
    switch (NextInterstitialState(GetInterstitialState())) {
        case 0:
            m_AdsState->InterstitialEnabled = false;
            m_AdsState->IgnoreInterstitialCooldown = false;
            break;
        case 1:
            m_AdsState->InterstitialEnabled = true;
            m_AdsState->IgnoreInterstitialCooldown = false;
            break;
        default:
            m_AdsState->InterstitialEnabled = true;
            m_AdsState->IgnoreInterstitialCooldown = true;
            break;
    }
    Post();
}

void DevelopmentAdsStateBehaviour::SwitchRewardedVideoState() {
    m_AdsState->RewardedVideoEnabled = !m_AdsState->RewardedVideoEnabled;
    Post();
}

void DevelopmentAdsStateBehaviour::Post() {
    // Both states are worked out from the flags at the time of the post, so listeners also get
    // changes made to the shared state elsewhere.
    const int interstitial = GetInterstitialState();
    m_OnInterstitialStateChanged.Invoke(interstitial, NextInterstitialState(interstitial));
    const int video = m_AdsState->RewardedVideoEnabled ? 1 : 0;
    m_OnRewardedVideoStateChanged.Invoke(video, NextRewardedVideoState(video));
}

void DevelopmentAdsStateBehaviour::Start() {
    m_Started = true;
    Post();
}

void DevelopmentAdsStateBehaviour::OnEnable() {
    if (m_Started) {
        Post();
    }
}

}  // namespace Development

#endif
