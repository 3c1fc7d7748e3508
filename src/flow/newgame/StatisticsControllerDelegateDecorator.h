#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Optional.h"
#include "flow/newgame/Controller.h"
#include "frame/game/GameState.h"
#include "frame/session/IReporter.h"

namespace NewGame {

// Reports the new character: "character_created" with the count of lives, then the properties
// "characters" and "job" (empty for a new character).
class StatisticsControllerDelegateDecorator final : public Controller::IDelegate {
public:
    static constexpr std::string_view EventName = "character_created";

    StatisticsControllerDelegateDecorator(std::shared_ptr<Controller::IDelegate> delegate,
                                          di::Optional<Statistics::IReporter> reporter,
                                          std::shared_ptr<ProjectUtils::GameState> gameState);

    Controller::TutorialState GetTutorialState() const override { return m_Delegate->GetTutorialState(); }
    std::string GenerateRandomName() override { return m_Delegate->GenerateRandomName(); }
    void Start(const std::string& name, const std::string& model, bool showTutorial) override;

    // The delegate it wraps.
    const std::shared_ptr<Controller::IDelegate>& Inner() const { return m_Delegate; }

private:
    std::shared_ptr<Controller::IDelegate> m_Delegate;
    di::Optional<Statistics::IReporter> m_Reporter;
    std::shared_ptr<ProjectUtils::GameState> m_GameState;
};

}  // namespace NewGame
