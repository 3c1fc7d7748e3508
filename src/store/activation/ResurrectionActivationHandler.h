/*
 * Answers a grant by reviving the character if the game state reads Finished at that moment, and
 * otherwise does nothing.
 */
#pragma once

#include <memory>

#include "core/gameover/Resurrection.h"
#include "di/Deps.h"
#include "frame/game/GameState.h"
#include "store/activation/IActivationHandler.h"

namespace StoreItemsActivation {

// Anything bought while the life is over brings the character back.
class ResurrectionActivationHandler final : public IActivationHandler {
public:
    using Inject = di::Deps<ProjectUtils::GameState, GameCore::Resurrection>;

    ResurrectionActivationHandler(std::shared_ptr<ProjectUtils::GameState> state,
                                  std::shared_ptr<GameCore::Resurrection> resurrection)
        : m_State(std::move(state)), m_Resurrection(std::move(resurrection)) {}

    // The item is ignored, so its kind and price don't matter. A bundle is heard as one grant and
    // so asks for one resurrection, whatever it holds.
    void OnActivated(const StoreItems::Item&) override {
        if (m_State->Status == ProjectUtils::GameStatus::Finished) {
            m_Resurrection->Resurrect(GameCore::ResurrectionSource::InApp);
        }
    }

private:
    std::shared_ptr<ProjectUtils::GameState> m_State;
    std::shared_ptr<GameCore::Resurrection> m_Resurrection;
};

}  // namespace StoreItemsActivation
