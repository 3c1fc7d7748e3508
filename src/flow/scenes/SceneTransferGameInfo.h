#pragma once

#include <memory>

#include "di/Deps.h"
#include "flow/GameStarter.h"
#include "flow/scenes/SceneTransfer.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"

namespace ProjectUtils {

// The saved game's answers. Without a tutorial feature the intro counts as seen.
class SceneTransferGameInfo final : public SceneTransfer::IGameInfo {
public:
    using Inject = di::Deps<GameState, GameStarter>;

    SceneTransferGameInfo(std::shared_ptr<GameState> state, std::shared_ptr<GameStarter> starter);

    bool ShouldAskForAuthentication() const override { return false; }
    bool HasActiveGame() const override { return m_State->Status == GameStatus::Active; }
    bool IsWon() const override { return m_State->Status == GameStatus::Won; }
    bool IsFinished() const override { return m_State->Status == GameStatus::Finished; }
    bool ShouldRestartPreviousGame() const override {
        return m_State->Status == GameStatus::Finished && m_State->HardMode;
    }
    void RestartPreviousGame() override { m_Starter->StartInHardMode(); }
    bool ShouldShowIntro() const override { return false; }

private:
    std::shared_ptr<GameState> m_State;
    std::shared_ptr<GameStarter> m_Starter;
};

}  // namespace ProjectUtils
