/*
 * Plays ads on a timer: loaders count down in Tick and make their ad available, Show uses it up
 * and hands the ending to the injected delay, and the ending calls the handler and then pays the
 * dispatcher. The next Tick after a Show finds the ad gone and starts another countdown, so loader
 * and ad work together through the availability flag. The banner has no Show; its loader also
 * wakes the controller and makes the placeholder.
 */
#include "ads/stubs/AdsStubs.h"

#include <chrono>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Ads {

const AdInfoStub& AdInfoStub::Interstitial() {
    static const AdInfoStub info("Interstitial001", "StubNetwork", "Interstitial");
    return info;
}

const AdInfoStub& AdInfoStub::RewardedVideo() {
    static const AdInfoStub info("RewardedVideo001", "StubNetwork", "RewardedVideo");
    return info;
}

const AdInfoStub& AdInfoStub::Banner() {
    static const AdInfoStub info("Banner001", "StubNetwork", "Banner");
    return info;
}

void InterstitialStub::Show(std::function<void()> completionHandler) {
    if (!m_IsAvailable) {
        if (completionHandler) {
            completionHandler();
        }
        return;
    }
    // Cleared before the delay starts, so a second Show during this one ends at once unless a
    // loader has made the ad available again.
    m_IsAvailable = false;
    // Holds its own copies and not this, so the ending still works if the stub is destroyed first.
    m_Delay(m_ShowDuration, [dispatcher = m_RevenueDispatcher, handler = std::move(completionHandler)] {
        if (handler) {
            handler();
        }
        if (dispatcher) {
            dispatcher->OnInterstitialRevenue(Revenue, AdInfoStub::Interstitial());
        }
    });
}

void RewardedVideoStub::Show(RewardedVideoLocation, std::function<void(bool)> completionHandler) {
    if (!m_IsAvailable) {
        if (completionHandler) {
            completionHandler(false);
        }
        return;
    }
    m_IsAvailable = false;
    m_Delay(m_ShowDuration, [dispatcher = m_RevenueDispatcher, handler = std::move(completionHandler)] {
        if (handler) {
            handler(true);
        }
        if (dispatcher) {
            dispatcher->OnRewardedVideoRevenue(Revenue, AdInfoStub::RewardedVideo());
        }
    });
}

platform::TimeSpan AdsLoaderStub::GetCurrentCooldown() const {
    return std::chrono::duration_cast<platform::TimeSpan>(std::chrono::duration<double>(m_CurrentCooldown));
}

LoadingStatus AdsLoaderStub::GetStatus() const {
    if (IsAdAvailable()) {
        return LoadingStatus::Loaded;
    }
    return m_CurrentCooldown > 0.0 ? LoadingStatus::Loading : LoadingStatus::Idle;
}

// The tick that brings the countdown to 0 or below makes the ad available. Once the ad is gone,
// the first tick merely refills the countdown and its dt is not counted: with a 3 s load, a 0.1 s
// tick leaves 3.0, not 2.9.
void AdsLoaderStub::Tick(float dt) {
    if (m_CurrentCooldown > 0.0) {
        m_CurrentCooldown -= dt;
        if (m_CurrentCooldown <= 0.0) {
            SetAdAvailable(true);
        }
    } else if (!IsAdAvailable()) {
        m_CurrentCooldown = m_LoadDuration;
    }
}

engine::Rect BannerStub::GetLocationInPixels() const {
    const engine::Rect safe = m_SafeArea ? m_SafeArea->GetSafeAreaInPixels() : engine::Rect{};
    return {safe.X, safe.Y, safe.Width, Height};
}

void BannerLoaderStub::SetAdAvailable(bool available) {
    m_Banner->SetAvailable(available);
    if (auto controller = m_Controller.lock()) {
        controller->UpdateState();
    }
    // An expired lifetime means no placeholder yet, a failed Create or a destroyed object; in each
    // case the next load tries again.
    if (available && m_PlaceholderLifetime.expired() && m_Factory) {
        m_Placeholder = m_Factory->Create(PlaceholderPath);
        if (m_Placeholder != nullptr) {
            m_Placeholder->MarkPersistent();
            m_PlaceholderLifetime = m_Placeholder->GetLifetime();
        }
    }
}

// Takes the banner's height first; otherwise Update would write the field's initial 0 over it.
void BannerStubBehaviour::OnEnable() {
    if (auto banner = m_Banner.lock()) {
        m_Height = static_cast<std::int32_t>(banner->Height);
    }
}

void BannerStubBehaviour::Update(float) {
    if (auto banner = m_Banner.lock()) {
        banner->Height = static_cast<float>(m_Height);
    }
}

void CrossPromoStub::OpenStore(CrossPromoApp app) {
    const std::string url = GetStoreURL(app);
    if (m_Opener && !url.empty() && platform::IsOpenableUrl(url)) {
        m_Opener->Open(url);
    }
}

void AccumulatedRevenueReporterStub::Report(double revenue, std::uint32_t impressionsCount,
                                            std::uint32_t retentionDay) {
    engine::Log::Info(
        fmt::format("AccumulatedRevenueReport(revenue: {}, impressionsCount: {}, retentionDay: {})", revenue,
                    impressionsCount, retentionDay));
}

}  // namespace Ads
