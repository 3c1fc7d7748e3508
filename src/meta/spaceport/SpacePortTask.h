/*
 * Declares the task that carries the spaceport through repeated visits of the meta scene. It keeps
 * no progress of its own: each call asks the builder, the dialog manager and the animation afresh.
 * That is why the same task object can serve visit after visit.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "meta/spaceport/ISpacePortAnimation.h"
#include "meta/spaceport/SpacePortBuilder.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"

namespace SpacePortDialog {

// Every visit of the meta scene until the spaceport stands: confirm a finished building, else the
// countdown, the build offer or the preview.
class SpacePortTask final : public GameTasks::ITask {
public:
    using Inject = di::Deps<SpacePortBuilder, GameView::DialogManager, di::Optional<ISpacePortAnimation>>;
    // The builder and the dialogs are required; the animation may be empty, and a finished
    // building is then confirmed without one.
    SpacePortTask(di::Required<SpacePortBuilder> builder, di::Required<GameView::DialogManager> dialogs,
                  di::Optional<ISpacePortAnimation> animation)
        : m_Builder(std::move(builder)), m_Dialogs(std::move(dialogs)), m_Animation(std::move(animation)) {}

    int Priority() const override { return 2; }
    bool DoNotRemove() const override { return true; }
    bool IsReady(std::string_view location) override;
    void Start(std::string_view location) override;
    // Waits for both outcomes of Start: an open dialog has to close, and a playing animation has
    // to end. Without an animation just the dialogs count.
    bool IsCompleted() override {
        return !m_Dialogs->IsOpened() && !(m_Animation && m_Animation->IsAnimationInProgress());
    }

private:
    std::shared_ptr<SpacePortBuilder> m_Builder;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<ISpacePortAnimation> m_Animation;
};

}  // namespace SpacePortDialog
