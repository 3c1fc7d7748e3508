/*
 * Imitates an ad service with timers alone: loads and shows are scheduled calls that change the
 * state and then raise the events a real service would. A full-screen ad goes from Load into a
 * ready set, from there through Show into the single running show, and ends in Finish. The banner
 * has its own state, and each change to its visibility is pushed to the view. Delayed calls check
 * the state again when they run, since it may have changed since they were scheduled. The view may
 * be null; the events then still come.
 */
#include "platform/ads/StandInAdMediation.h"

#include <utility>

namespace platform {

namespace {

// The fallback is in seconds but the setting is in milliseconds, so it is converted there and
// back: 2.0 is offered as 2000 and returns as 2.0. A negative setting becomes no wait.
float Seconds(const ISettings& settings, std::string_view key, float fallback) {
    const int ms = settings.GetInt(key, static_cast<int>(fallback * 1000.0f));
    return ms < 0 ? 0.0f : static_cast<float>(ms) / 1000.0f;
}

}  // namespace

StandInAdsSettings StandInAdsSettings::Read(const ISettings& settings) {
    StandInAdsSettings read;
    read.InitDelay = Seconds(settings, InitDelaySetting, read.InitDelay);
    read.LoadTime = Seconds(settings, LoadTimeSetting, read.LoadTime);
    read.ShowTime = Seconds(settings, ShowTimeSetting, read.ShowTime);
    read.NoFill = settings.GetBool(NoFillSetting, read.NoFill);
    return read;
}

StandInAdMediation::StandInAdMediation(StandInAdsSettings settings, Scheduler scheduler,
                                       std::shared_ptr<IAdsStandInView> view)
    : m_Settings(settings), m_Scheduler(std::move(scheduler)), m_View(std::move(view)) {}

void StandInAdMediation::Later(float seconds, std::function<void(StandInAdMediation&)> call) {
    std::weak_ptr<bool> alive = m_Alive;
    m_Scheduler(seconds, [this, alive, call = std::move(call)] {
        // The raw this is touched only after this check; the scheduler may still hold the call
        // when the service is gone.
        if (!alive.expired()) {
            call(*this);
        }
    });
}

void StandInAdMediation::Initialize(const std::optional<std::vector<std::string>>&) {
    // A second call during or after the start is ignored, so Initialized is raised once. The flag
    // is set before the event, so a listener already sees the service as initialised.
    if (m_Initialized || m_Initializing) {
        return;
    }
    m_Initializing = true;
    Later(m_Settings.InitDelay, [](StandInAdMediation& self) {
        self.m_Initializing = false;
        self.m_Initialized = true;
        self.InitializedEvent.Invoke();
    });
}

AdImpression StandInAdMediation::Impression(std::string adUnitId, std::string format, double revenue) const {
    return {std::move(adUnitId), std::move(format), std::string(NetworkName), revenue};
}

void StandInAdMediation::Load(bool rewarded, const std::string& adUnitId) {
    Later(m_Settings.LoadTime, [rewarded, adUnitId](StandInAdMediation& self) {
        AdFormatEvents& events = rewarded ? self.RewardedEvents : self.InterstitialEvents;
        // Checked when the load time is over, not when the load is requested: with a start delay
        // of 1 s and a load time of 2 s, a load requested together with Initialize succeeds.
        if (!self.m_Initialized) {
            events.LoadFailed.Invoke(adUnitId, {-1, "The service is not initialised"});
            return;
        }
        if (self.m_Settings.NoFill) {
            events.LoadFailed.Invoke(adUnitId, {NoFillErrorCode, "No fill"});
            return;
        }
        (rewarded ? self.m_ReadyRewarded : self.m_ReadyInterstitials).insert(adUnitId);
        events.Loaded.Invoke(adUnitId, self.Impression(adUnitId, rewarded ? "REWARDED" : "INTER", 0.0));
    });
}

void StandInAdMediation::Show(bool rewarded, const std::string& adUnitId) {
    auto& ready = rewarded ? m_ReadyRewarded : m_ReadyInterstitials;
    AdFormatEvents& events = rewarded ? RewardedEvents : InterstitialEvents;
    const std::string format = rewarded ? "REWARDED" : "INTER";
    // The running show is tested first, so a request refused because of it does not use up the
    // ready ad. Otherwise erase both checks and consumes: it returns 0 when the unit was not
    // ready.
    if (m_Show || ready.erase(adUnitId) == 0) {
        events.DisplayFailed.Invoke(adUnitId, {NotReadyErrorCode, "The ad is not ready"},
                                    Impression(adUnitId, format, 0.0));
        return;
    }
    const int id = m_NextShowId++;
    // Set before the view is called, so a close callback finds the show it belongs to.
    m_Show = RunningShow{id, rewarded, adUnitId};
    if (m_View) {
        std::weak_ptr<bool> alive = m_Alive;
        m_View->ShowTestAd(rewarded, m_Settings.ShowTime, [this, alive, id] {
            if (!alive.expired()) {
                Finish(id, false);
            }
        });
    }
    Later(m_Settings.ShowTime, [id](StandInAdMediation& self) { self.Finish(id, true); });
}

// Reached from both the view's early close and the timer; the first ends the show and the other
// finds nothing to do. The id matters when a new show has begun: if show 1 is closed after 2 s of
// 5 and show 2 starts at 3 s, the timer of show 1 fires at 5 s and must not end show 2.
void StandInAdMediation::Finish(int showId, bool toTheEnd) {
    if (!m_Show || m_Show->Id != showId) {
        return;
    }
    // Copied and cleared before any event, so a listener may start the next show from within
    // Hidden without being refused.
    const RunningShow show = *m_Show;
    m_Show.reset();
    if (m_View) {
        m_View->HideTestAd();
    }
    AdFormatEvents& events = show.Rewarded ? RewardedEvents : InterstitialEvents;
    const std::string format = show.Rewarded ? "REWARDED" : "INTER";
    if (toTheEnd && show.Rewarded) {
        RewardReceivedEvent.Invoke(show.AdUnitId, Impression(show.AdUnitId, format, 0.0));
    }
    events.Hidden.Invoke(show.AdUnitId, Impression(show.AdUnitId, format, 0.0));
    if (toTheEnd) {
        events.RevenuePaid.Invoke(show.AdUnitId, Impression(show.AdUnitId, format, Revenue));
    }
}

void StandInAdMediation::CreateBanner(const std::string& adUnitId) {
    // Replaces any earlier banner. The new generation makes loads still pending for the old one
    // void, even when the ad-unit id is the same.
    m_Banner = BannerState{adUnitId, m_NextBannerGeneration++, false, false};
    LoadBannerAfterDelay();
}

void StandInAdMediation::LoadBanner(const std::string& adUnitId) {
    // Only a banner that has not loaded yet is tried again, for instance after no fill.
    if (m_Banner && m_Banner->AdUnitId == adUnitId && !m_Banner->Loaded) {
        LoadBannerAfterDelay();
    }
}

void StandInAdMediation::LoadBannerAfterDelay() {
    const int generation = m_Banner->Generation;
    Later(m_Settings.LoadTime, [generation](StandInAdMediation& self) {
        // Of several pending loads for one banner, the first to succeed sets Loaded and the rest
        // end here.
        if (!self.m_Banner || self.m_Banner->Generation != generation || self.m_Banner->Loaded) {
            return;
        }
        // A copy, because a listener may destroy or replace the banner while the event is being
        // raised.
        const std::string id = self.m_Banner->AdUnitId;
        if (self.m_Settings.NoFill) {
            self.BannerEvents.LoadFailed.Invoke(id, {NoFillErrorCode, "No fill"});
            return;
        }
        self.m_Banner->Loaded = true;
        self.UpdateBannerView();
        self.BannerEvents.Loaded.Invoke(id, self.Impression(id, "BANNER", 0.0));
    });
}

void StandInAdMediation::ShowBanner(const std::string& adUnitId) {
    if (m_Banner && m_Banner->AdUnitId == adUnitId) {
        // Remembered even before the load is done; the banner then appears as soon as it has
        // loaded.
        m_Banner->Shown = true;
        UpdateBannerView();
    }
}

void StandInAdMediation::HideBanner(const std::string& adUnitId) {
    if (m_Banner && m_Banner->AdUnitId == adUnitId) {
        m_Banner->Shown = false;
        UpdateBannerView();
    }
}

void StandInAdMediation::DestroyBanner(const std::string& adUnitId) {
    if (m_Banner && m_Banner->AdUnitId == adUnitId) {
        m_Banner.reset();
        UpdateBannerView();
    }
}

void StandInAdMediation::UpdateBannerView() {
    if (m_View) {
        m_View->SetBannerVisible(m_Banner && m_Banner->Loaded && m_Banner->Shown,
                                 GetAdaptiveBannerHeight() * GetScreenDensity());
    }
}

}  // namespace platform
