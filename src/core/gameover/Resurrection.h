#pragma once

#include <memory>
#include <vector>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/LastChance.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "frame/game/ISceneTransfer.h"

namespace GameCore {

// Brings the character back: every bound resurrection handler in binding order, then one update
// so the screens show the restored values.
class Resurrection {
public:
    using Inject =
        di::Deps<std::vector<std::shared_ptr<IResurrectionHandler>>, ProjectUtils::UpdateDispatcher>;

    Resurrection(std::vector<std::shared_ptr<IResurrectionHandler>> handlers,
                 std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);

    void Resurrect(ResurrectionSource source);

private:
    std::vector<std::shared_ptr<IResurrectionHandler>> m_Handlers;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

// Refills health and happiness, only when one of them ran out: a purchase fills them, a video
// gives the restoring value.
class WelfareResurrectionHandler final : public IResurrectionHandler {
public:
    WelfareResurrectionHandler(std::shared_ptr<WelfareGroup> welfare, double restoringValue);

    void OnResurrection(ResurrectionSource source) override;

private:
    std::shared_ptr<WelfareGroup> m_Welfare;
    double m_RestoringValue;
};

// Gives life energy back, only when the life is over: a video the small amount, a purchase the
// full one (months).
class LifeTimeResurrectionHandler final : public IResurrectionHandler {
public:
    LifeTimeResurrectionHandler(std::shared_ptr<LifeTime> lifeTime, double restoringValue,
                                double fullRestoringValue);

    void OnResurrection(ResurrectionSource source) override;

private:
    std::shared_ptr<LifeTime> m_LifeTime;
    double m_RestoringValue;
    double m_FullRestoringValue;
};

// The life goes on.
class GameStateResurrectionHandler final : public IResurrectionHandler {
public:
    using Inject = di::Deps<ProjectUtils::GameState>;

    explicit GameStateResurrectionHandler(std::shared_ptr<ProjectUtils::GameState> gameState);

    void OnResurrection(ResurrectionSource source) override;

private:
    std::shared_ptr<ProjectUtils::GameState> m_GameState;
};

// Turns the last chance into action: a resurrection by video, or the game-over scene.
class GameOverPerformer final : public ILastChanceHandler {
public:
    using Inject = di::Deps<ProjectUtils::ISceneTransfer, Resurrection>;

    GameOverPerformer(std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer,
                      std::shared_ptr<Resurrection> resurrection);

    void OnStartTimer() override {}
    void OnResurrection() override;
    void OnGameOver() override;

private:
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
    std::shared_ptr<Resurrection> m_Resurrection;
};

}  // namespace GameCore
