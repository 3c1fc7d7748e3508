/*
 * Declares a component that tints a group of widgets from an injected countdown, reading the timer
 * anew on each update.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/gameover/GameOverTimer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Graphic.h"
#include "frame/objects/Injectable.h"

namespace GameView {

// The countdown's colour: start to middle over the first half, middle to end over the second.
class GameOverTimerColorBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<GameOverTimerColorBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::GameOverTimer>>;
    // The timer may be empty, and Update then works as if the completion were zero.
    void Init(di::Optional<GameCore::GameOverTimer> timer) { m_Timer = std::move(timer); }

    // Opaque green, amber and red; being public, the three can be changed before or during the
    // countdown.
    engine::Rgba m_StartColor{0x4C, 0xAF, 0x50, 0xFF};
    engine::Rgba m_MidColor{0xFF, 0xC1, 0x07, 0xFF};
    engine::Rgba m_EndColor{0xF4, 0x43, 0x36, 0xFF};
    // Borrowed pointers: the widgets must live as long as this component updates. Null entries are
    // skipped.
    std::vector<engine::widgets::Graphic*> m_Targets;

    // completion 0..1.
    engine::Rgba ColorAt(double completion) const;

protected:
    void Update(float dt) override;

private:
    std::shared_ptr<GameCore::GameOverTimer> m_Timer;
};

}  // namespace GameView
