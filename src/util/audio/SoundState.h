#pragma once

#include "frame/save/SaveRecord.h"

namespace Quenby::Audio {

// The player's two switches; they survive new lives.
struct SoundState {
    bool MusicEnabled = true;
    bool SoundEnabled = true;

    void Assign(const SoundState& other) {
        MusicEnabled = other.MusicEnabled;
        SoundEnabled = other.SoundEnabled;
    }
};

SAVE_RECORD(SoundState, MusicEnabled, SoundEnabled)

}  // namespace Quenby::Audio
