/*
 * Shows the mediation service's banner and keeps it loaded. The loader's Tick creates or destroys
 * the banner to follow State's InterstitialEnabled flag and starts the retry after a failed load,
 * while the service's events come back through OnLoaded and OnLoadFailed. The banner joins two
 * independent flags, enabled and loaded, and calls ShowBanner only once both are set, whichever
 * comes first.
 */
#include "ads/banner/AppLovinBanner.h"

#include <chrono>
#include <utility>

namespace Ads {

// The height is read once, through m_Service because the parameter has already been moved from;
// m_Service must therefore stay declared before m_BannerHeight. A height of 50 at density 3 gives
// 150 pixels.
AppLovinBanner::AppLovinBanner(std::shared_ptr<platform::IAdMediation> service, std::string adUnitId,
                               std::shared_ptr<const GraphicUtils::ISafeArea> deviceSafeArea)
    : m_Service(std::move(service)),
      m_AdUnitID(std::move(adUnitId)),
      m_SafeArea(std::move(deviceSafeArea)),
      m_BannerHeight(m_Service->GetAdaptiveBannerHeight() * m_Service->GetScreenDensity()) {}

void AppLovinBanner::SetEnabled(bool isEnabled) {
    if (m_IsEnabled == isEnabled) {
        return;
    }
    m_IsEnabled = isEnabled;
    // Before the load only the wish is stored; OnLoaded acts on it later. The flag also outlives a
    // destroy, so a recreated banner shows again without another SetEnabled.
    if (!m_IsLoaded) {
        return;
    }
    if (m_IsEnabled) {
        m_Service->ShowBanner(m_AdUnitID);
    } else {
        m_Service->HideBanner(m_AdUnitID);
    }
}

void AppLovinBanner::OnLoaded() {
    if (m_IsLoaded) {
        return;
    }
    m_IsLoaded = true;
    if (m_IsEnabled) {
        m_Service->ShowBanner(m_AdUnitID);
    }
}

engine::Rect AppLovinBanner::GetLocationInPixels() const {
    const engine::Rect safe = m_SafeArea ? m_SafeArea->GetSafeAreaInPixels() : engine::Rect{};
    return {safe.X, safe.Y, safe.Width, m_BannerHeight};
}

AppLovinBannerLoader::AppLovinBannerLoader(std::shared_ptr<platform::IAdMediation> service,
                                           std::shared_ptr<AppLovinBanner> banner,
                                           std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                                           std::shared_ptr<const State> state, BackOff backOff)
    : m_Service(std::move(service)),
      m_Banner(std::move(banner)),
      m_Dispatcher(dispatcher),
      m_State(std::move(state)),
      m_BackOff(std::move(backOff)) {}

platform::TimeSpan AppLovinBannerLoader::GetCurrentCooldown() const {
    return std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<float>(m_LoadCooldown));
}

void AppLovinBannerLoader::Tick(float dt) {
    if (!m_Service->IsInitialized()) {
        return;
    }
    // Creating or destroying takes the whole tick, so loading logic never runs on a banner that
    // has just changed.
    if (m_Banner->IsCreated() != m_State->InterstitialEnabled) {
        if (m_State->InterstitialEnabled) {
            Create();
        } else {
            Destroy();
        }
        return;
    }
    // While the banner exists, only a failed load brings the status back to Idle, so past this
    // point the tick is always waiting out or starting a retry.
    if (!m_Banner->IsCreated() || m_Status != LoadingStatus::Idle) {
        return;
    }
    if (m_LoadCooldown > 0.0f) {
        m_LoadCooldown -= dt;
    }
    // Checked after the subtraction, so the tick that uses up the cooldown also loads: 0.5 with
    // ticks of 0.25 loads on the second one.
    if (m_LoadCooldown <= 0.0f) {
        m_LoadCooldown = 0.0f;
        m_Status = LoadingStatus::Loading;
        m_Error.reset();
        m_Service->LoadBanner(AdUnitID());
    }
}

void AppLovinBannerLoader::Create() {
    m_LoadCooldown = 0.0f;
    // Loading from the start keeps Tick from calling LoadBanner; the first result is awaited from
    // the creation itself.
    m_Status = LoadingStatus::Loading;
    m_Error.reset();
    m_Service->CreateBanner(AdUnitID());
    m_Service->SetBannerBackgroundColour(AdUnitID(), BackgroundColour);
    m_Banner->OnCreated();
    m_Subscriptions.push_back(m_Service->Banner().Loaded.Subscribe(
        [this](const std::string& id, const platform::AdImpression&) { OnLoaded(id); }));
    m_Subscriptions.push_back(m_Service->Banner().LoadFailed.Subscribe(
        [this](const std::string& id, const platform::AdError& error) { OnLoadFailed(id, error); }));
}

void AppLovinBannerLoader::Destroy() {
    m_LoadCooldown = 0.0f;
    m_Status = LoadingStatus::Idle;
    m_Error.reset();
    m_Service->DestroyBanner(AdUnitID());
    m_Banner->OnDestroyed();
    m_Subscriptions.clear();
}

void AppLovinBannerLoader::OnLoaded(const std::string& id) {
    // Once loaded, later events for this unit are ignored, so a failed refresh neither hides the
    // banner nor starts a retry.
    if (id != AdUnitID() || m_Status == LoadingStatus::Loaded) {
        return;
    }
    m_LoadCooldown = 0.0f;
    m_Error.reset();
    m_Status = LoadingStatus::Loaded;
    m_LoadAttempt = 0;
    m_Banner->OnLoaded();
    if (auto dispatcher = m_Dispatcher.lock()) {
        dispatcher->Post();
    }
}

void AppLovinBannerLoader::OnLoadFailed(const std::string& id, const platform::AdError& error) {
    if (id != AdUnitID() || m_Status == LoadingStatus::Loaded) {
        return;
    }
    m_Status = LoadingStatus::Idle;
    // Counted before the back-off is asked, so the first failure passes 1; a successful load
    // resets the count.
    ++m_LoadAttempt;
    m_LoadCooldown = m_BackOff(m_LoadAttempt);
    m_Error = Error{error.Code, error.Message};
}

}  // namespace Ads
