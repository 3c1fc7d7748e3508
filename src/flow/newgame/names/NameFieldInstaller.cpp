/*
 * Binds the delegate interface to its implementation as a single, so whoever resolves the
 * interface need not name the class.
 */
#include "flow/newgame/names/NameFieldInstaller.h"

#include "flow/newgame/names/NameFieldBehaviour.h"
#include "flow/newgame/names/NameFieldDelegate.h"

namespace NewGame {

void NameFieldInstaller::InstallBindings(di::Container& container) {
    container.Bind<NameFieldBehaviour::IDelegate>().To<NameFieldDelegate>().AsSingle();
}

}  // namespace NewGame
