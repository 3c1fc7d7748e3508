#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "flow/GameStarter.h"
#include "flow/scenes/SceneTransfer.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "tutorial/plot/PlotTutorialInstaller.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils {

// The saved game's answers. Without a tutorial feature the intro counts as seen.
class SceneTransferGameInfo final : public SceneTransfer::IGameInfo {
public:
    using Inject = di::Deps<GameState, GameStarter, di::Optional<Tutorial::TutorialProgress>>;

    SceneTransferGameInfo(std::shared_ptr<GameState> state, std::shared_ptr<GameStarter> starter,
                          std::shared_ptr<const Tutorial::TutorialProgress> progress = nullptr);

    bool ShouldAskForAuthentication() const override { return false; }
    bool HasActiveGame() const override { return m_State->Status == GameStatus::Active; }
    bool IsWon() const override { return m_State->Status == GameStatus::Won; }
    bool IsFinished() const override { return m_State->Status == GameStatus::Finished; }
    bool ShouldRestartPreviousGame() const override {
        return m_State->Status == GameStatus::Finished && m_State->HardMode;
    }
    void RestartPreviousGame() override { m_Starter->StartInHardMode(); }
    // A life with the tutorial on starts with the story until it is passed. The passed stages as
    // saved, not the stage list's view: the story is no stage of the list.
    bool ShouldShowIntro() const override {
        return m_Progress && m_State->ShowTutorial &&
               !m_Progress->IsPassed(Tutorial::PlotTutorialInstaller::StageName);
    }

private:
    std::shared_ptr<GameState> m_State;
    std::shared_ptr<GameStarter> m_Starter;
    std::shared_ptr<const Tutorial::TutorialProgress> m_Progress;
};

}  // namespace ProjectUtils
