#include "core/gameover/Resurrection.h"

#include <stdexcept>

namespace GameCore {

Resurrection::Resurrection(std::vector<std::shared_ptr<IResurrectionHandler>> handlers,
                           std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Handlers(std::move(handlers)), m_UpdateDispatcher(std::move(updateDispatcher)) {}

void Resurrection::Resurrect(ResurrectionSource source) {
    for (const auto& handler : m_Handlers) {
        handler->OnResurrection(source);
    }
    m_UpdateDispatcher->Post();
}

WelfareResurrectionHandler::WelfareResurrectionHandler(std::shared_ptr<WelfareGroup> welfare,
                                                       double restoringValue)
    : m_Welfare(std::move(welfare)), m_RestoringValue(restoringValue) {
    if (!m_Welfare) {
        throw std::invalid_argument("WelfareResurrectionHandler: the welfare is required");
    }
}

void WelfareResurrectionHandler::OnResurrection(ResurrectionSource source) {
    if (!m_Welfare->Health()->IsEmpty() && !m_Welfare->Happiness()->IsEmpty()) {
        return;
    }
    const double value = source == ResurrectionSource::InApp ? Welfare::MaxValue : m_RestoringValue;
    m_Welfare->Health()->Add(value);
    m_Welfare->Happiness()->Add(value);
}

LifeTimeResurrectionHandler::LifeTimeResurrectionHandler(std::shared_ptr<LifeTime> lifeTime,
                                                         double restoringValue, double fullRestoringValue)
    : m_LifeTime(std::move(lifeTime)),
      m_RestoringValue(restoringValue),
      m_FullRestoringValue(fullRestoringValue) {
    if (!m_LifeTime) {
        throw std::invalid_argument("LifeTimeResurrectionHandler: the life time is required");
    }
}

void LifeTimeResurrectionHandler::OnResurrection(ResurrectionSource source) {
    if (!m_LifeTime->IsLifeOver()) {
        return;
    }
    m_LifeTime->AddLifeEnergy(source == ResurrectionSource::InApp ? m_FullRestoringValue : m_RestoringValue);
}

GameStateResurrectionHandler::GameStateResurrectionHandler(std::shared_ptr<ProjectUtils::GameState> gameState)
    : m_GameState(std::move(gameState)) {}

void GameStateResurrectionHandler::OnResurrection(ResurrectionSource) {
    m_GameState->Status = ProjectUtils::GameStatus::Active;
}

GameOverPerformer::GameOverPerformer(std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer,
                                     std::shared_ptr<Resurrection> resurrection)
    : m_SceneTransfer(std::move(sceneTransfer)), m_Resurrection(std::move(resurrection)) {}

void GameOverPerformer::OnResurrection() {
    m_Resurrection->Resurrect(ResurrectionSource::Video);
}

void GameOverPerformer::OnGameOver() {
    m_SceneTransfer->OpenGameOverScene(true);
}

}  // namespace GameCore
