#pragma once

#include <memory>

#include "core/loop/Ticker.h"
#include "engine/Behaviour.h"

namespace GameView {

// Keeps the game paused while its object is active: every pause it takes is matched by one resume.
class GamePauseBehaviour final : public engine::Behaviour {
public:
    void Init(std::shared_ptr<Ticker> ticker) { m_Ticker = std::move(ticker); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DoPause();

    std::shared_ptr<Ticker> m_Ticker;
    bool m_Started = false;
    bool m_Paused = false;
};

}  // namespace GameView
