#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/Injectable.h"

namespace GameView {

// The button of the dialog "Restart" and of the game-over scene: a new character.
class RestartGameButtonBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<RestartGameButtonBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::ISceneTransfer>>;
    void Init(di::Optional<ProjectUtils::ISceneTransfer> transfer) { m_Transfer = std::move(transfer); }

    void RestartGame();

protected:
    void Awake() override;

private:
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_Transfer;
    engine::Subscription m_Clicked;
};

}  // namespace GameView
