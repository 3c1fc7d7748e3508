/*
 * Decides what a visit of the meta scene does about the spaceport. A finished building is
 * confirmed without a dialog; otherwise one of three dialogs opens, by how far the building is and
 * whether the price is covered. Once confirmed, IsReady turns false for good unless the state is
 * reset.
 */
#include "meta/spaceport/SpacePortTask.h"

#include "meta/spaceport/SpacePortDialogNames.h"
#include "shell/tasks/TasksLocation.h"

namespace SpacePortDialog {

bool SpacePortTask::IsReady(std::string_view location) {
    return (location == GameTasks::TasksLocation::MetaOnEnter ||
            location == GameTasks::TasksLocation::Meta) &&
           !m_Builder->IsBuildingConfirmed();
}

void SpacePortTask::Start(std::string_view) {
    // Asked before IsBuildingStarted, which is true for a finished building too and would show the
    // countdown again.
    if (m_Builder->IsBuildingFinished()) {
        if (m_Animation) {
            m_Animation->ShowSpacePortAnimation();
        }
        m_Builder->ConfirmBuilding();
        return;
    }
    // Here the timer still runs, or has run down while the clock is unavailable; both show the
    // countdown.
    if (m_Builder->IsBuildingStarted()) {
        m_Dialogs->Open(SpacePortDialogNames::Building.Name);
    } else if (m_Builder->IsBuildingAvailable()) {
        m_Dialogs->Open(SpacePortDialogNames::Build.Name);
    } else {
        m_Dialogs->Open(SpacePortDialogNames::Preview.Name);
    }
}

}  // namespace SpacePortDialog
