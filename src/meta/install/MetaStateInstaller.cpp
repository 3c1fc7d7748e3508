/*
 * Registers the single MetaData record and two separate save handlers under the common interface,
 * SaveHandler ahead of HardModeSaveHandler.
 */
#include "meta/install/MetaStateInstaller.h"

#include "frame/save/ISaveHandler.h"
#include "meta/model/MetaData.h"
#include "meta/progress/HardModeSaveHandler.h"
#include "meta/progress/SaveHandler.h"

namespace MetaSceneIntegration {

void MetaStateInstaller::InstallBindings(di::Container& container) {
    container.Bind<Meta::RocketLogic::MetaData>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<HardModeSaveHandler>().AsSingle();
}

}  // namespace MetaSceneIntegration
