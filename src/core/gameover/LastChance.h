#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "di/Deps.h"

namespace GameCore {

// Told how a last chance goes: the give-up countdown starts, the player comes back to life, or
// the countdown runs out.
class ILastChanceHandler {
public:
    virtual ~ILastChanceHandler() = default;
    virtual void OnStartTimer() = 0;
    virtual void OnResurrection() = 0;
    virtual void OnGameOver() = 0;
};

// Every bound last-chance handler, in binding order.
class LastChanceDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<ILastChanceHandler>>>;

    explicit LastChanceDispatcher(std::vector<std::shared_ptr<ILastChanceHandler>> handlers);

    void StartTimer();
    void Resurrect();
    void GameOver();

private:
    std::vector<std::shared_ptr<ILastChanceHandler>> m_Handlers;
};

// The give-up countdown on the device's own clock, so it runs offline. Not active until started;
// started anew by each confirmation.
class GameOverTimer {
public:
    // Seconds on a clock that only moves forward.
    using Clock = std::function<double()>;

    GameOverTimer(Clock time, double durationSeconds);

    void Start();
    bool IsActive() const;
    // Elapsed over the duration, 0..1; 1 before the first start.
    double GetCompletionPercents() const;
    // Seconds left, never below zero.
    double GetRemainDuration() const;
    double GetDuration() const { return m_Duration; }

private:
    Clock m_Time;
    double m_Duration;
    bool m_Started = false;
    double m_StartTime = 0.0;
};

}  // namespace GameCore
