/*
 * Each enabling turns the target's layout on and starts a routine that turns it off after a few
 * frames; disabling cancels the wait.
 */
#include "util/layout/DisableAutolayoutBehaviour.h"

#include "engine/routine/Routine.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"

namespace ProjectUtils {

void DisableAutolayoutBehaviour::OnEnable() {
    if (m_Target == nullptr) {
        return;
    }
    // An earlier run may have left the layout off, so it must come on before the frames are
    // counted.
    SetLayoutEnabled(true);
    StartRoutine(SwitchOffRoutine(this));
}

void DisableAutolayoutBehaviour::OnDisable() {
    // Disabling alone leaves routines running; the next enabling counts its frames afresh.
    StopAllRoutines();
}

// Needs a target, which OnEnable checks before either use; a missing component is skipped.
void DisableAutolayoutBehaviour::SetLayoutEnabled(bool enabled) {
    if (auto* group = m_Target->GetComponent<engine::widgets::VerticalLayoutGroup>()) {
        group->SetEnabled(enabled);
    }
    if (auto* fitter = m_Target->GetComponent<engine::widgets::ContentSizeFitter>()) {
        fitter->SetEnabled(enabled);
    }
}

engine::Routine DisableAutolayoutBehaviour::SwitchOffRoutine(DisableAutolayoutBehaviour* self) {
    for (int i = 0; i < LayoutFrames; ++i) {
        co_yield engine::EndOfFrame{};
    }
    self->SetLayoutEnabled(false);
}

}  // namespace ProjectUtils
