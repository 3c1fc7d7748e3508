/*
 * Runs one game day by calling the components in list order with the shared calendar, so a
 * component sees the changes made by those before it. After each one the game-over test is asked,
 * and once it holds the handlers run and the day stops. NextDay tests for a finished game first,
 * while UpdateComponents leaves that to its caller.
 */
#include "core/loop/GameLoop.h"

#include <algorithm>

#include "values/Assert.h"

namespace GameCore {

GameLoop::GameLoop(std::shared_ptr<Calendar> calendar, std::shared_ptr<IGameOver> gameOver)
    : m_Calendar(std::move(calendar)), m_GameOver(std::move(gameOver)) {
    DebugUtils::Assert::IsNotNull(m_Calendar);
    DebugUtils::Assert::IsNotNull(m_GameOver);
}

void GameLoop::AddComponent(std::shared_ptr<IComponent> component) {
    DebugUtils::Assert::IsNotNull(component);
    // A null is not stored, so the day loop can call every entry without a test.
    if (component) {
        m_Components.push_back(std::move(component));
    }
}

void GameLoop::RemoveComponent(const std::shared_ptr<IComponent>& component) {
    const auto found = std::find(m_Components.begin(), m_Components.end(), component);
    if (found != m_Components.end()) {
        m_Components.erase(found);
    }
}

void GameLoop::AddGameOverHandler(std::shared_ptr<IGameOverHandler> handler) {
    DebugUtils::Assert::IsNotNull(handler);
    if (handler) {
        m_GameOverHandlers.push_back(std::move(handler));
    }
}

void GameLoop::RemoveGameOverHandler(const std::shared_ptr<IGameOverHandler>& handler) {
    const auto found = std::find(m_GameOverHandlers.begin(), m_GameOverHandlers.end(), handler);
    if (found != m_GameOverHandlers.end()) {
        m_GameOverHandlers.erase(found);
    }
}

void GameLoop::NextDay() {
    if (IsPlaying()) {
        UpdateComponents();
    }
}

void GameLoop::UpdateComponents() {
    // The count is read at every step: a component may add another one.
    for (std::size_t index = 0; index < m_Components.size(); ++index) {
        // A copy: the list may grow while the component runs.
        const std::shared_ptr<IComponent> component = m_Components[index];
        component->NextDay(*m_Calendar);
        if (IsFinished()) {
            // A copy, so that a handler may add or remove handlers while the list is walked; such
            // changes count from the next game over.
            const auto handlers = m_GameOverHandlers;
            for (const auto& handler : handlers) {
                handler->OnGameOver();
            }
            return;
        }
    }
}

}  // namespace GameCore
