#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/banner/Banner.h"
#include "ads/mediation/AppLovinAdsLoader.h"
#include "ads/state/State.h"
#include "engine/Event.h"
#include "frame/ITicker.h"
#include "frame/UpdateDispatcher.h"
#include "platform/ads/AdMediation.h"
#include "util/layout/ISafeArea.h"

namespace Ads {

// The service's banner at the bottom of the device's safe area, across its width.
class AppLovinBanner final : public IBanner {
public:
    // The safe area is the device's own, not one that keeps clear of the banner.
    AppLovinBanner(std::shared_ptr<platform::IAdMediation> service, std::string adUnitId,
                   std::shared_ptr<const GraphicUtils::ISafeArea> deviceSafeArea);

    const std::string& AdUnitID() const { return m_AdUnitID; }
    bool IsCreated() const { return m_IsCreated; }
    bool IsLoaded() const { return m_IsLoaded; }
    bool IsEnabled() const override { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) override;
    bool IsVisible() const override { return m_IsEnabled && m_IsLoaded; }
    engine::Rect GetLocationInPixels() const override;

    void OnCreated() {
        m_IsCreated = true;
        m_IsLoaded = false;
    }
    void OnDestroyed() {
        m_IsCreated = false;
        m_IsLoaded = false;
    }
    void OnLoaded();

private:
    std::shared_ptr<platform::IAdMediation> m_Service;
    std::string m_AdUnitID;
    std::shared_ptr<const GraphicUtils::ISafeArea> m_SafeArea;
    bool m_IsCreated = false;
    bool m_IsLoaded = false;
    bool m_IsEnabled = false;
    float m_BannerHeight;
};

// Creates the banner while ads are allowed and destroys it when they are not; a failed load waits
// out the same back-off as the other ads. Once loaded the service keeps it fresh by itself.
class AppLovinBannerLoader final : public IBannerLoader, public ProjectUtils::ITicker {
public:
    static constexpr unsigned BackgroundColour = 0x000000FF;

    AppLovinBannerLoader(std::shared_ptr<platform::IAdMediation> service,
                         std::shared_ptr<AppLovinBanner> banner,
                         std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                         std::shared_ptr<const State> state, BackOff backOff);

    std::string AdUnitID() const override { return m_Banner->AdUnitID(); }
    bool IsEnabled() const override { return m_State->InterstitialEnabled; }
    platform::TimeSpan GetCurrentCooldown() const override;
    LoadingStatus GetStatus() const override { return m_Status; }
    std::optional<Error> GetError() const override { return m_Error; }
    void Tick(float dt) override;

private:
    void Create();
    void Destroy();
    void OnLoaded(const std::string& id);
    void OnLoadFailed(const std::string& id, const platform::AdError& error);

    std::shared_ptr<platform::IAdMediation> m_Service;
    std::shared_ptr<AppLovinBanner> m_Banner;
    std::weak_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const State> m_State;
    BackOff m_BackOff;
    float m_LoadCooldown = 0.0f;
    LoadingStatus m_Status = LoadingStatus::Idle;
    std::uint32_t m_LoadAttempt = 0;
    std::optional<Error> m_Error;
    std::vector<engine::Subscription> m_Subscriptions;
};

}  // namespace Ads
