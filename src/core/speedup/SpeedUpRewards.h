#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/gameover/IResurrectionHandler.h"
#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/SpeedUpServices.h"
#include "di/Deps.h"

namespace GameView {

// A video watched (or paid in tickets) at the pause offer starts a timed pause.
class RewardedVideoGamePauseRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<SpeedUpManager>;

    explicit RewardedVideoGamePauseRewardActivator(std::shared_ptr<SpeedUpManager> manager);

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::TimeStop};
    }
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        m_Manager->SetSpeed(GameSpeed::Zero);
    }

private:
    std::shared_ptr<SpeedUpManager> m_Manager;
};

// A video watched (or paid in tickets) at the speed-up offer switches to ten-times speed.
class RewardedVideoGameSpeedUpRewardActivator final : public Ads::IRewardedVideoRewardActivator {
public:
    using Inject = di::Deps<SpeedUpManager>;

    explicit RewardedVideoGameSpeedUpRewardActivator(std::shared_ptr<SpeedUpManager> manager);

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::TimeSpeedUp};
    }
    void Activate(Ads::RewardedVideoLocation, const std::string&, bool) override {
        m_Manager->SetSpeed(GameSpeed::First);
    }

private:
    std::shared_ptr<SpeedUpManager> m_Manager;
};

// The same price in tickets for either speed, whatever the request.
class TimeTicketsCostComponent final : public Ads::ITicketsCostComponent {
public:
    using Inject = di::Deps<std::uint32_t>;

    explicit TimeTicketsCostComponent(std::uint32_t value) : m_Value(value) {}

    std::vector<Ads::RewardedVideoLocation> Locations() const override {
        return {Ads::RewardedVideoLocation::TimeStop, Ads::RewardedVideoLocation::TimeSpeedUp};
    }
    std::uint32_t GetRequiredTicketsCount(const Ads::RewardedVideoRequest&) const override { return m_Value; }

private:
    std::uint32_t m_Value;
};

// A character brought back to life carries on at normal speed.
class SpeedUpResurrectionHandler final : public GameCore::IResurrectionHandler {
public:
    using Inject = di::Deps<SpeedUpManager>;

    explicit SpeedUpResurrectionHandler(std::shared_ptr<SpeedUpManager> manager);

    void OnResurrection(GameCore::ResurrectionSource) override {
        m_Manager->SetSpeedPermanently(GameSpeed::Normal);
    }

private:
    std::shared_ptr<SpeedUpManager> m_Manager;
};

}  // namespace GameView
