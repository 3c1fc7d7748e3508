#pragma once

#include <memory>
#include <string>

#include "analytics/game/GameOverReporter.h"
#include "flow/newgame/Controller.h"
#include "frame/game/GameState.h"

namespace NewGame {

// A running life given up for a new one ends with "character_game_over" and the reason "Restart".
class GameOverStatisticsControllerDelegateDecorator final : public Controller::IDelegate {
public:
    GameOverStatisticsControllerDelegateDecorator(std::shared_ptr<Controller::IDelegate> delegate,
                                                  std::shared_ptr<Statistics::GameOverReporter> reporter,
                                                  std::shared_ptr<ProjectUtils::GameState> gameState);

    Controller::TutorialState GetTutorialState() const override { return m_Delegate->GetTutorialState(); }
    std::string GenerateRandomName() override { return m_Delegate->GenerateRandomName(); }
    void Start(const std::string& name, const std::string& model, bool showTutorial) override;

    // The delegate it wraps.
    const std::shared_ptr<Controller::IDelegate>& Inner() const { return m_Delegate; }

private:
    std::shared_ptr<Controller::IDelegate> m_Delegate;
    std::shared_ptr<Statistics::GameOverReporter> m_Reporter;
    std::shared_ptr<ProjectUtils::GameState> m_GameState;
};

}  // namespace NewGame
