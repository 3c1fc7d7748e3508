/*
 * Binds the flat item library, the handler that refreshes it and the job levels info. The three
 * catalogues it is built from must be bound too, as CoreItemsInstaller does.
 */
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/GameItemsSettingsLibraryInstaller.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "core/catalogue/settings/JobItemsInfo.h"
#include "core/catalogue/settings/LibraryReloadHandler.h"

namespace GameCore {

void GameItemsSettingsLibraryInstaller::InstallBindings(di::Container& container) {
    // One shared instance is essential: the reload handler writes into the Library that the other
    // services read.
    container.Bind<GameItemsSettings::Library>().FromMethod(&CreateLibrary).AsSingle();
    container.Bind<CoreItems::IJobBalanceHandler>().To<GameItemsSettings::LibraryReloadHandler>().AsSingle();
    container.Bind<GameItemsSettings::JobItemsInfo>().AsSingle();
}

std::shared_ptr<GameItemsSettings::Library> GameItemsSettingsLibraryInstaller::CreateLibrary(
    di::Container& context) {
    // The catalogues are only read during this call. The flat records are converted copies, so
    // later job changes reach them through the handler.
    return GameItemsSettings::CreateLibrary(*context.Resolve<CoreItems::InventoryLibrary>(),
                                            *context.Resolve<CoreItems::EducationLibrary>(),
                                            *context.Resolve<CoreItems::JobLibrary>());
}

}  // namespace GameCore
