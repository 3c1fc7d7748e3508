/*
 * Binds the refund, selling and quitting services as single instances; the sell multiplier is
 * passed explicitly to SellItemsProcessor. No IQuitJobHandler is bound here, so handlers have to
 * come from other installers.
 */
#include "core/quit/QuitInstaller.h"

#include "core/quit/QuitEducationProcessor.h"
#include "core/quit/QuitJobProcessor.h"
#include "core/quit/Refound.h"
#include "core/quit/SellItemsProcessor.h"
#include "core/quit/SellItemsStateResolver.h"

namespace GameCore {

void QuitInstaller::InstallBindings(di::Container& container) {
    container.Bind<Refound>().AsSingle();
    container.Bind<SellItemsProcessor>().AsSingle().WithArguments(SellRefoundMultiplier);
    container.Bind<SellItemsStateResolver>().AsSingle();
    container.Bind<QuitEducationProcessor>().AsSingle();
    container.Bind<QuitJobProcessor>().AsSingle();
}

}  // namespace GameCore
