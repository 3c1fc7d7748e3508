#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "core/speedup/SpeedUpEffectTimer.h"
#include "di/Container.h"

namespace GameView {

// The game speed: the switcher over the day loop, the effect timer on server time, the manager,
// the panel and dialog delegates, the video rewards and ticket price, the return to normal speed
// on the last chance and the "SpeedUp" record. Needs the ticker, the worker, the update
// dispatcher and (optionally) the server clock.
class SpeedUpTimeInstaller final : public di::IInstaller {
public:
    static constexpr ProjectUtils::TimeSpan GamePauseDuration = std::chrono::minutes(5);
    // Kept for the record: ten-times speed is given no time limit.
    static constexpr ProjectUtils::TimeSpan GameSpeedUpDuration = std::chrono::minutes(1);
    static constexpr std::uint32_t TicketsCost = 1;

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<SpeedUpEffectTimer> CreateSpeedUpEffectTimer(di::Container& container);
};

}  // namespace GameView
