/*
 * Takes a loaded record of the switches, copies it into the shared SoundState and then passes both
 * values to the controllers.
 */
#include "util/audio/SaveHandler.h"

#include <memory>
#include <optional>

#include "util/audio/MusicController.h"
#include "util/audio/SoundController.h"
#include "util/audio/SoundState.h"
#include "values/Assert.h"

namespace Quenby::Audio {

SaveHandler::SaveHandler(std::shared_ptr<SoundState> state, std::shared_ptr<MusicController> music,
                         std::shared_ptr<SoundController> sound)
    : m_State(std::move(state)), m_Music(std::move(music)), m_Sound(std::move(sound)) {
    DebugUtils::Assert::IsNotNull(m_State);
    DebugUtils::Assert::IsNotNull(m_Music);
    DebugUtils::Assert::IsNotNull(m_Sound);
}

void SaveHandler::SetState(const std::optional<SoundState>& state) {
    if (state) {
        m_State->Assign(*state);
    }
    // Runs with or without a record, so the controllers end up matching m_State in both cases.
    m_Music->EnableMusic(m_State->MusicEnabled);
    m_Sound->EnableSound(m_State->SoundEnabled);
}

}  // namespace Quenby::Audio
