/*
 * Returns the game to Normal speed when a resurrection is reported, whatever its source.
 */
#pragma once

#include <memory>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/SpeedUpManager.h"
#include "di/Deps.h"

namespace GameView {

// A character brought back to life carries on at normal speed.
class SpeedUpResurrectionHandler final : public GameCore::IResurrectionHandler {
public:
    using Inject = di::Deps<SpeedUpManager>;

    explicit SpeedUpResurrectionHandler(std::shared_ptr<SpeedUpManager> manager);

    void OnResurrection(GameCore::ResurrectionSource) override {
        // The permanent variant also stops the pause timer and its reset task, so nothing left
        // from a pause can change the speed later.
        m_Manager->SetSpeedPermanently(GameSpeed::Normal);
    }

private:
    std::shared_ptr<SpeedUpManager> m_Manager;
};

}  // namespace GameView
