/*
 * Pairs a sound name with its clip; SoundController::PlaySound plays nothing when the clip is
 * null.
 */
#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"
#include "util/audio/SoundName.h"

namespace Quenby::Audio {

struct Sound {
    Audio::SoundName SoundName = Audio::SoundName::Alert;
    std::shared_ptr<const platform::AudioClip> AudioClip;
};

}  // namespace Quenby::Audio
