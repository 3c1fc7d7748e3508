/*
 * Connects an AudioMixer to an SDL audio device, which calls Pull whenever it needs more samples.
 * Open starts the audio subsystem, then the device, and logs a warning if either fails. The mixer
 * exists from construction on, so players can be made and started whether or not a device is open.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <span>

#include "engine/Log.h"

namespace platform {

SdlAudioOutput::SdlAudioOutput(const std::string& driver, Opening opening) : m_Driver(driver) {
    if (opening == Opening::Now) {
        Open();
    }
}

void SdlAudioOutput::Open() {
    if (m_Opened) {
        return;
    }
    // Set before the attempt, so a failed opening is not tried again either.
    m_Opened = true;
    if (!m_Driver.empty()) {
        // Asked for by name, it wins over SDL_AUDIODRIVER too; without a name that one still holds.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, m_Driver.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Warning(std::string("No audio, the game plays silently: ") + SDL_GetError());
        return;
    }
    // Remembered apart from the device, so the destructor shuts the subsystem down even when no
    // device could be opened.
    m_SubsystemStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = BufferFrames;
    wanted.callback = &SdlAudioOutput::Pull;
    wanted.userdata = this;
    // With no changes allowed, SDL converts to the hardware's format itself, and Pull can rely on
    // mono floats at SampleRate.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_Device == 0) {
        engine::Log::Warning(std::string("No audio device, the game plays silently: ") + SDL_GetError());
        return;
    }
    // SDL opens devices paused; the callback starts running from here.
    SDL_PauseAudioDevice(m_Device, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    // The device goes first, since its callback uses the mixer, which is destroyed only after this
    // body.
    if (m_Device != 0) {
        SDL_CloseAudioDevice(m_Device);  // waits for a running pull to end
    }
    if (m_SubsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::Pull(void* self, std::uint8_t* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // SDL gives the length in bytes: 4096 bytes are 1024 floats.
    std::span<float> samples(reinterpret_cast<float*>(stream),
                             static_cast<std::size_t>(length) / sizeof(float));
    output->m_Mixer.Mix(samples);
}

}  // namespace platform
