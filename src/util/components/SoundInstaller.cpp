/*
 * Registers the two sound switches, both controllers and the save handler as single instances, so
 * the handler loads into the same objects everything else receives.
 */
#include "util/components/SoundInstaller.h"

#include "frame/save/ISaveHandler.h"
#include "util/components/AudioControllers.h"
#include "util/components/SoundSettings.h"

namespace Quenby::Audio {

void SoundInstaller::InstallBindings(di::Container& container) {
    container.Bind<SoundState>().AsSingle();
    container.Bind<MusicController>().AsSingle();
    container.Bind<SoundController>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
}

}  // namespace Quenby::Audio
