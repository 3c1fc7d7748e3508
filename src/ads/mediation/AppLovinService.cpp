/*
 * Starts the ad-mediation service and passes revenue from its three ad formats to the revenue
 * dispatcher. Init configures the service, asks it to initialise and arms a time-out; the
 * service's event and the time-out both lead to Complete, which calls the handler for the first of
 * them only.
 */
#include "ads/mediation/AppLovinService.h"

#include <utility>

#include "ads/mediation/AppLovinAds.h"

namespace Ads {

// A negative time-out is taken as 0, which Init treats as no time-out: the start then waits for
// the service alone.
AppLovinService::AppLovinService(std::shared_ptr<platform::IAdMediation> service, std::string sdkKey,
                                 float initTimeout, std::shared_ptr<RevenueDispatcher> revenueDispatcher,
                                 std::shared_ptr<const SupportSystem::PlayerInfo> playerInfo,
                                 std::shared_ptr<const AppLovinCascadeLoadSetup> cascadeLoadSetup,
                                 Delay delay)
    : m_Service(std::move(service)),
      m_SdkKey(std::move(sdkKey)),
      m_InitTimeout(initTimeout < 0.0f ? 0.0f : initTimeout),
      m_RevenueDispatcher(std::move(revenueDispatcher)),
      m_PlayerInfo(std::move(playerInfo)),
      m_CascadeLoadSetup(std::move(cascadeLoadSetup)),
      m_Delay(std::move(delay)) {
    m_Subscriptions.push_back(m_Service->Interstitial().RevenuePaid.Subscribe(
        [this](const std::string&, const platform::AdImpression& impression) {
            m_RevenueDispatcher->OnInterstitialRevenue(impression.Revenue, AppLovinAdInfoAdapter(impression));
        }));
    m_Subscriptions.push_back(m_Service->Rewarded().RevenuePaid.Subscribe(
        [this](const std::string&, const platform::AdImpression& impression) {
            m_RevenueDispatcher->OnRewardedVideoRevenue(impression.Revenue,
                                                        AppLovinAdInfoAdapter(impression));
        }));
    m_Subscriptions.push_back(m_Service->Banner().RevenuePaid.Subscribe(
        [this](const std::string&, const platform::AdImpression& impression) {
            m_RevenueDispatcher->OnBannerRevenue(impression.Revenue, AppLovinAdInfoAdapter(impression));
        }));
    m_Subscriptions.push_back(m_Service->Initialized().Subscribe([this] { OnInitialized(); }));
}

void AppLovinService::Init(Completion completionHandler) {
    // Kept before Initialize, so a service that reports readiness from inside that call still
    // completes the start.
    m_CompletionHandler = std::move(completionHandler);
    m_CascadeLoadSetup->PreInit(*m_Service);
    m_Service->SetVerboseLogging(false);
    // The key and the player's id go to the service only.
    m_Service->SetSdkKey(m_SdkKey);
    if (m_PlayerInfo && m_PlayerInfo->HasPlayerID()) {
        m_Service->SetUserId(m_PlayerInfo->PlayerID);
    }
    m_Service->Initialize(m_CascadeLoadSetup->GetSelectiveInitAdUnitsIDs());
    if (m_InitTimeout > 0.0f && m_Delay) {
        // The delayed call may outlive this object. m_Alive is owned here alone, so the weak
        // pointer expires with the object and the call then leaves this untouched.
        std::weak_ptr<bool> alive = m_Alive;
        m_Delay(m_InitTimeout, [this, alive] {
            if (!alive.expired()) {
                Complete();
            }
        });
    }
}

void AppLovinService::OnInitialized() {
    // PostInit and the status come before Complete, so the handler finds both done. After a
    // time-out they still run, and Complete then has no handler left to call.
    m_CascadeLoadSetup->PostInit(*m_Service);
    m_AppTrackingStatus = true;
    Complete();
}

void AppLovinService::Complete() {
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
        handler(*this);
    }
}

void AppLovinService::OnPlayerChanged() {
    // Before initialisation nothing is passed on; Init itself sends the id known at that moment.
    if (m_Service->IsInitialized() && m_PlayerInfo && m_PlayerInfo->HasPlayerID()) {
        m_Service->SetUserId(m_PlayerInfo->PlayerID);
    }
}

}  // namespace Ads
