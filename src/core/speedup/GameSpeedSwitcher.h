#pragma once

#include <memory>

#include "core/loop/Ticker.h"
#include "core/speedup/GameSpeed.h"
#include "di/Deps.h"

namespace GameView {

// Applies the chosen speed to the day loop: a pause through the loop's nesting pause counter, the
// other speeds through its time scale.
class GameSpeedSwitcher {
public:
    static constexpr double FirstSpeedTimeScale = 10.0;

    using Inject = di::Deps<Ticker>;

    explicit GameSpeedSwitcher(std::shared_ptr<Ticker> ticker);

    GameSpeed GetCurrentSpeed() const { return m_Speed; }
    // Takes exactly one pause of the loop while at Zero, and gives it back on leaving Zero.
    void SetSpeed(GameSpeed speed);
    void Reset() { SetSpeed(GameSpeed::Normal); }

    static double GetTimeScale(GameSpeed speed);

private:
    std::shared_ptr<Ticker> m_Ticker;
    GameSpeed m_Speed = GameSpeed::Normal;
};

}  // namespace GameView
