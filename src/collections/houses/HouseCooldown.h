#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/speedup/ads/ISpeedUpInfo.h"
#include "di/Deps.h"
#include "engine/Event.h"
#include "online/time/ServerTime.h"

namespace GameCollection {

// The one timer the house that cools down waits out, on server time.
class HouseCollectionTimer final : public ProjectUtils::ServerTimer {
public:
    using Inject = di::Deps<ProjectUtils::IServerTime>;
    explicit HouseCollectionTimer(std::shared_ptr<ProjectUtils::IServerTime> time)
        : ServerTimer(std::move(time)) {}
};

// The wait of the house that cools down, shared by all houses. It starts only on a synchronised
// clock: a start on the device's guess would be saved and measured against the server later.
class HouseCooldown {
public:
    using Inject = di::Deps<HouseCollectionTimer>;
    explicit HouseCooldown(std::shared_ptr<ProjectUtils::ServerTimer> timer);

    // A period already set, and a timer already running, are kept. Nothing starts while the clock
    // is not synchronised; the house card asks again at a later refresh.
    void StartTimer(platform::TimeSpan duration);
    bool HasPeriod() const { return m_Timer->Period() > platform::TimeSpan::zero(); }
    // Spelled as the house screens know it.
    platform::TimeSpan GePeriod() const { return m_Timer->Period(); }
    void SetPeriod(platform::TimeSpan duration) { m_Timer->SetPeriod(duration); }
    bool HasRemainTime() const { return GetRemainTime() > platform::TimeSpan::zero(); }
    platform::TimeSpan GetRemainTime() const { return m_Timer->GetRemainTime(); }
    bool IsStarted() const { return m_Timer->IsStarted(); }
    // The period stays.
    void Stop() { m_Timer->Stop(); }
    bool IsSynced() const { return m_Timer->IsSynced(); }
    // What remains restarts as a shorter wait; a speed-up that covers the rest raises CompletedEvent
    // and leaves the timer as it was. Nothing without a synchronised clock.
    void SpeedUp(platform::TimeSpan duration);

    engine::EventListeners<>& CompletedEvent() { return m_Completed.Listeners(); }

private:
    std::shared_ptr<ProjectUtils::ServerTimer> m_Timer;
    engine::Event<> m_Completed;
};

// The house wait as the video and tickets speed-up see it, whatever house it is asked for.
class HouseSpeedUp final : public Ads::ISpeedUpInfo {
public:
    using Inject = di::Deps<HouseCooldown>;
    explicit HouseSpeedUp(std::shared_ptr<HouseCooldown> cooldown) : m_Cooldown(std::move(cooldown)) {}

    Ads::RewardedVideoLocation Location() const override {
        return Ads::RewardedVideoLocation::HouseCollectionSpeedUp;
    }
    std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string&) const override {
        return {m_Cooldown->GetRemainTime(), m_Cooldown->GePeriod()};
    }
    void SpeedUp(const std::string&, platform::TimeSpan duration) override { m_Cooldown->SpeedUp(duration); }

private:
    std::shared_ptr<HouseCooldown> m_Cooldown;
};

}  // namespace GameCollection
