#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/cascade/AppLovinExperiment.h"
#include "ads/mediation/Ads.h"
#include "ads/mediation/RevenueDispatcher.h"
#include "engine/Event.h"
#include "frame/services/IService.h"
#include "online/server/PlayerInfo.h"
#include "platform/ads/AdMediation.h"

namespace Ads {

// Starts the ad-mediation service with its key and the player's id, and forwards every
// impression's revenue. The start completes when the service reports it is initialised or when
// the time-out has passed, whichever comes first; loaders wait for the service itself.
class AppLovinService final : public ProjectUtils::IService, public IConsentService {
public:
    static constexpr float DefaultInitTimeout = 10.0f;
    // Runs the call after the seconds of scaled game time.
    using Delay = std::function<void(float seconds, std::function<void()> call)>;

    AppLovinService(std::shared_ptr<platform::IAdMediation> service, std::string sdkKey, float initTimeout,
                    std::shared_ptr<RevenueDispatcher> revenueDispatcher,
                    std::shared_ptr<const SupportSystem::PlayerInfo> playerInfo,
                    std::shared_ptr<const AppLovinCascadeLoadSetup> cascadeLoadSetup, Delay delay);

    std::int32_t Order() const override { return 0; }
    void Init(Completion completionHandler) override;
    bool AppTrackingStatus() const override { return m_AppTrackingStatus; }
    // The player's id, once the service runs; nothing calls it while no player dispatcher exists.
    void OnPlayerChanged();

private:
    void OnInitialized();
    void Complete();

    std::shared_ptr<platform::IAdMediation> m_Service;
    std::string m_SdkKey;
    float m_InitTimeout;
    std::shared_ptr<RevenueDispatcher> m_RevenueDispatcher;
    std::shared_ptr<const SupportSystem::PlayerInfo> m_PlayerInfo;
    std::shared_ptr<const AppLovinCascadeLoadSetup> m_CascadeLoadSetup;
    Delay m_Delay;
    Completion m_CompletionHandler;
    bool m_AppTrackingStatus = false;
    std::vector<engine::Subscription> m_Subscriptions;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Ads
