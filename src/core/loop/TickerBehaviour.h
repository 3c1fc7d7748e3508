#pragma once

#include <memory>

#include "core/loop/Ticker.h"
#include "engine/Behaviour.h"

namespace GameView {

// Drives the ticker from the frame time of the game scene.
class TickerBehaviour final : public engine::Behaviour {
public:
    void Init(std::shared_ptr<Ticker> ticker) { m_Ticker = std::move(ticker); }

    double GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(double scale) { m_TimeScale = scale; }

protected:
    void Update(float deltaTime) override;

private:
    double m_TimeScale = 1.0;
    std::shared_ptr<Ticker> m_Ticker;
};

}  // namespace GameView
