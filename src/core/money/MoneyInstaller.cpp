/*
 * Binds the coins and their save handler, each as a single instance.
 */
#include "core/money/MoneyInstaller.h"

#include "core/money/Balance.h"
#include "core/money/BalanceSaveHandler.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void MoneyInstaller::InstallBindings(di::Container& container) {
    container.Bind<SaveSystem::ISaveHandler>().To<BalanceSaveHandler>().AsSingle();
    // One binding covers both types, so readers of IBalance see the coins that users of Balance
    // change.
    container.Bind<Balance, IBalance>().To<Balance>().AsSingle();
}

}  // namespace GameCore
