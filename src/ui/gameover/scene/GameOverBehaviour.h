/*
 * Declares the component that shows a finished life, with widgets assigned from outside and
 * optional services injected.
 */
#pragma once

#include <memory>
#include <string>

#include "core/gameover/GameOverInfo.h"
#include "core/gameover/GameOverReasonFormatter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/gameover/scene/GameOverProgressBarBehaviour.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"

namespace GameView {

// The game-over scene's main component: the bars, the reason and the hard-mode panel, read once.
class GameOverBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<GameOverBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<GameCore::GameOverInfo>, di::Optional<GameCore::GameOverReasonFormatter>,
                 di::Optional<TextUtils::IFormatContext>>;
    // Reads the widget pointers once, so one assigned after this call stays unfilled. Without info
    // only the other two arguments are kept.
    void Init(di::Optional<GameCore::GameOverInfo> info,
              di::Optional<GameCore::GameOverReasonFormatter> formatter,
              di::Optional<TextUtils::IFormatContext> formatContext);

    // Each may be absent.
    engine::widgets::Text* m_ProgressLabel = nullptr;
    // Borrowed from the scene's objects, not owned.
    GameOverProgressBarBehaviour* m_HealthBar = nullptr;
    GameOverProgressBarBehaviour* m_HappinessBar = nullptr;
    // Shows the years left over the maximum, so it is highlighted when none remain.
    GameOverProgressBarBehaviour* m_AgeBar = nullptr;
    // Switched on or off by the life's hard-mode flag.
    engine::GameObject* m_HardModePanel = nullptr;
    // Written only when both the info and the reason formatter are there.
    engine::widgets::Text* m_ReasonLabel = nullptr;

private:
    // Takes a share of one, not a number out of a hundred.
    std::string FormatProgress(double progress) const;

    std::shared_ptr<GameCore::GameOverReasonFormatter> m_ReasonFormatter;
    // Null is allowed and leaves FormatProgress with its plain format.
    std::shared_ptr<TextUtils::IFormatContext> m_FormatContext;
};

}  // namespace GameView
