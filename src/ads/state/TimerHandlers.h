#pragma once

#include <chrono>
#include <limits>
#include <memory>

#include "ads/state/IAdHandlers.h"
#include "ads/state/Timer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"

namespace Ads {

// Stamps the end of every interstitial on the ad clock.
class TimerInterstitialHandler final : public IInterstitialHandler {
public:
    using Inject = di::Deps<Timer>;
    explicit TimerInterstitialHandler(di::Required<Timer> timer) : m_Timer(std::move(timer)) {}
    void OnStartInterstitial() override {}
    void OnFinishInterstitial() override { m_Timer->ReportInterstitial(); }

private:
    std::shared_ptr<Timer> m_Timer;
};

// Stamps the end of every rewarded video, rewarded or not.
class TimerRewardedVideoHandler final : public IRewardedVideoHandler {
public:
    using Inject = di::Deps<Timer>;
    explicit TimerRewardedVideoHandler(di::Required<Timer> timer) : m_Timer(std::move(timer)) {}
    void OnStartRewardedVideo(RewardedVideoLocation) override {}
    void OnFinishRewardedVideo(RewardedVideoLocation, bool) override { m_Timer->ReportRewardedVideo(); }

private:
    std::shared_ptr<Timer> m_Timer;
};

// A new session starts the ad clock's launch again; a short pause does not.
class TimerSessionHandler final : public ProjectUtils::ISessionHandler {
public:
    using Inject = di::Deps<Timer>;
    explicit TimerSessionHandler(di::Required<Timer> timer) : m_Timer(std::move(timer)) {}
    void OnResumeSession(ProjectUtils::SessionStatus status) override {
        if (ProjectUtils::IsNewSession(status)) {
            m_Timer->ReportLaunch();
        }
    }
    void OnPauseSession() override {}

private:
    std::shared_ptr<Timer> m_Timer;
};

// A new life starts the ad clock's launch again; a load does not.
class TimerRestartHandler final : public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<Timer>;
    explicit TimerRestartHandler(di::Required<Timer> timer) : m_Timer(std::move(timer)) {}
    void OnLoaded() override {}
    void OnRestarted() override { m_Timer->ReportLaunch(); }

private:
    std::shared_ptr<Timer> m_Timer;
};

}  // namespace Ads

namespace Ads {

// For a look at the ad clock while the game runs: the whole seconds since the last ad and since
// the launch, every frame.
class AdsTimerInfoBehaviour final : public engine::Behaviour,
                                    public ProjectUtils::Injectable<AdsTimerInfoBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Timer>>;
    void Init(di::Optional<Timer> timer) { m_Timer = timer; }

    int TimeSinceLastAd = 0;
    int TimeSinceLaunch = 0;

protected:
    void Update(float) override {
        if (auto timer = m_Timer.lock()) {
            TimeSinceLastAd = WholeSeconds(timer->GetTimeSinceLastAd());
            TimeSinceLaunch = WholeSeconds(timer->GetTimeSinceLaunch());
        }
    }

private:
    static int WholeSeconds(platform::TimeSpan span) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
        return seconds > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                         : static_cast<int>(seconds);
    }

    std::weak_ptr<Timer> m_Timer;
};

}  // namespace Ads
