/*
 * Declares a component that keeps a text showing the time left on an injected timer.
 */
#pragma once

#include <memory>
#include <string>

#include "core/gameover/GameOverTimer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"

namespace GameView {

// The countdown's seconds left, as "0:07"; zero without a timer.
class GameOverTimerLabelBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<GameOverTimerLabelBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::GameOverTimer>>;
    void Init(di::Optional<GameCore::GameOverTimer> timer) { m_Timer = std::move(timer); }

    // Minutes are unpadded and may pass 59, seconds take two digits: 600 gives "10:00" and 3600
    // gives "60:00".
    static std::string Format(double seconds);

protected:
    void Update(float dt) override;

private:
    // May be null, so Update checks it before asking for the time.
    std::shared_ptr<GameCore::GameOverTimer> m_Timer;
};

}  // namespace GameView
