#pragma once

#include <memory>

#include "core/gameover/GameOverTimer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"

namespace GameView {

// The countdown's bar: empties as the time runs out; left alone while no countdown runs.
class GameOverTimerBarBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<GameOverTimerBarBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::GameOverTimer>>;
    void Init(di::Optional<GameCore::GameOverTimer> timer) { m_Timer = std::move(timer); }

    engine::widgets::Image* m_Target = nullptr;

protected:
    void Update(float dt) override;

private:
    std::shared_ptr<GameCore::GameOverTimer> m_Timer;
};

}  // namespace GameView
