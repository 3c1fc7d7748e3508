/*
 * Presents the refill's countdown to the shared speed-up code and applies what a video or tickets
 * take off it. It holds no time itself: it reads and moves the machine's own timer, and refills
 * the shared energy when nothing is left.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/speedup/ads/ISpeedUpInfo.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "meta/vizorado/Vizorado.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "meta/vizorado/VizoradoValues.h"
#include "meta/vizorado/VizoradoVideoLocations.h"

namespace Vizorado {

// The refill's countdown as a timer that a video or tickets shorten.
class VizoradoSpeedUpInfo final : public Ads::ISpeedUpInfo {
public:
    using Inject = di::Deps<::Vizorado::Vizorado, VizoradoEnergy, VizoradoValues>;
    VizoradoSpeedUpInfo(di::Required<::Vizorado::Vizorado> machine, di::Required<VizoradoEnergy> energy,
                        di::Required<const VizoradoValues> values)
        : m_Vizorado(std::move(machine)), m_Energy(std::move(energy)), m_Values(std::move(values)) {}

    Ads::RewardedVideoLocation Location() const override {
        return Ads::VizoradoVideoLocations::VizoradoSpeedUp;
    }
    std::pair<platform::TimeSpan, platform::TimeSpan> GetRemainAndTotalDuration(
        const std::string&) const override {
        // The total is the full cooldown, not the timer's period, which an earlier speed-up may
        // have cut.
        return {m_Vizorado->GetTimer().GetRemainingTime(), m_Values->GetCooldownTime()};
    }
    // What the speed-up leaves runs on from now; when it covers the rest the machine refills.
    void SpeedUp(const std::string&, platform::TimeSpan duration) override {
        VizoradoCooldownTimer& timer = m_Vizorado->GetTimer();
        const platform::TimeSpan rest = timer.GetRemainingTime() - duration;
        // With 120 seconds left and 90 taken off, a period of 30 starts now. With 60 left, both 60
        // and 90 refill at once. A timer that is not started has zero left, so it refills too.
        if (rest > platform::TimeSpan::zero()) {
            timer.SetPeriod(rest);
            timer.Start();
            return;
        }
        m_Energy->RefillEnergy();
        timer.Stop();
    }

private:
    std::shared_ptr<::Vizorado::Vizorado> m_Vizorado;
    std::shared_ptr<VizoradoEnergy> m_Energy;
    std::shared_ptr<const VizoradoValues> m_Values;
};

}  // namespace Vizorado
