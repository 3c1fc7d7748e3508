/*
 * Passes the start on to the wrapped delegate, then reports the new character if there is a
 * reporter.
 */
#include "flow/newgame/StatisticsControllerDelegateDecorator.h"

#include <stdexcept>

namespace NewGame {

StatisticsControllerDelegateDecorator::StatisticsControllerDelegateDecorator(
    std::shared_ptr<Controller::IDelegate> delegate, di::Optional<Statistics::IReporter> reporter,
    std::shared_ptr<ProjectUtils::GameState> gameState)
    : m_Delegate(std::move(delegate)), m_Reporter(std::move(reporter)), m_GameState(std::move(gameState)) {
    // A missing reporter is allowed, as Start checks for it; these two are used without a check.
    if (!m_Delegate || !m_GameState) {
        throw std::invalid_argument(
            "StatisticsControllerDelegateDecorator: the delegate and the game state are required");
    }
}

void StatisticsControllerDelegateDecorator::Start(const std::string& name, const std::string& model,
                                                  bool showTutorial) {
    // The delegate goes first, so that the count read below is the one it leaves in the shared
    // game state.
    m_Delegate->Start(name, model, showTutorial);
    if (!m_Reporter) {
        return;
    }
    const std::uint32_t count = m_GameState->GamesCount;
    m_Reporter->LogEvent(EventName, {{"character_number", count}});
    m_Reporter->SetUserProps({{"characters", count}, {"job", std::string()}});
}

}  // namespace NewGame
