/*
 * Binds the audio objects as singles, with SaveHandler bound under the ISaveHandler interface.
 */
#include "util/audio/SoundInstaller.h"

#include "frame/save/ISaveHandler.h"
#include "util/audio/MusicController.h"
#include "util/audio/SaveHandler.h"
#include "util/audio/SoundController.h"
#include "util/audio/SoundState.h"

namespace Quenby::Audio {

void SoundInstaller::InstallBindings(di::Container& container) {
    // SaveHandler writes loaded values into this object, so other users of SoundState see them
    // because they share it.
    container.Bind<SoundState>().AsSingle();
    container.Bind<MusicController>().AsSingle();
    container.Bind<SoundController>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
}

}  // namespace Quenby::Audio
