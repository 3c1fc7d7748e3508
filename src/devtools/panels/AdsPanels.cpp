#include "devtools/panels/AdsPanels.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/routine/Instruction.h"

namespace Development {

std::string DevelopmentAdsInfoBehaviour::Left(platform::TimeSpan since) {
    const auto passed = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    const long long left = std::max<long long>(0, CooldownSeconds - passed);
    return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

void DevelopmentAdsInfoBehaviour::OnEnable() {
    StartRoutine(PrintEverySecond());
}

engine::Routine DevelopmentAdsInfoBehaviour::PrintEverySecond() {
    while (true) {
        PrintValues();
        co_yield engine::WaitForSecondsRealtime{1.0f};
    }
}

void DevelopmentAdsInfoBehaviour::PrintValues() {
    const bool enabled = m_State->InterstitialEnabled;
    if (m_StatusButtonLabel) {
        m_StatusButtonLabel->SetText(enabled ? "Disable" : "Enable");
    }
    if (m_CooldownLabel) {
        const bool shown = enabled && !m_State->IgnoreInterstitialCooldown;
        m_CooldownLabel->GetGameObject().SetActive(shown);
        if (shown && m_Timer) {
            m_CooldownLabel->SetText("<b>Launch Cooldown:</b> " + Left(m_Timer->GetTimeSinceLaunch()) +
                                     "\n<b>Cooldown After Last Ad:</b> " +
                                     Left(m_Timer->GetTimeSinceLastAd()));
        }
    }
    if (m_CooldownButton) {
        m_CooldownButton->SetActive(enabled);
    }
    if (m_CooldownButtonLabel) {
        m_CooldownButtonLabel->SetText(m_State->IgnoreInterstitialCooldown ? "Check Cooldown"
                                                                           : "Ignore Cooldown");
    }
}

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

int DevelopmentAdsStateBehaviour::GetInterstitialState() const {
    if (!m_AdsState->InterstitialEnabled) {
        return 0;
    }
    return m_AdsState->IgnoreInterstitialCooldown ? 2 : 1;
}

void DevelopmentAdsStateBehaviour::SwitchInterstitialState() {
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
