/*
 * Binds the dismissal objects as singles, so that saving, counting and checking work on shared
 * state.
 */
#include "core/dismissal/DismissalInstaller.h"

#include "core/dismissal/DependencySet.h"
#include "core/dismissal/FireState.h"
#include "core/dismissal/FireStateSaveHandler.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void DismissalInstaller::InstallBindings(di::Container& container) {
    container.Bind<SaveSystem::ISaveHandler>().To<FireStateSaveHandler>().AsSingle();
    container.Bind<FireState>().AsSingle().WithArguments(SafePeriods);
    // One object answers to both types: entries added through IDependencySet are those the
    // concrete type's queries read.
    container.BindInterfacesAndSelfTo<DependencySet>().AsSingle();
}

}  // namespace GameCore
