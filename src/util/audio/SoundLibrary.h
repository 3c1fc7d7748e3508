#pragma once

#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "util/audio/Sound.h"
#include "util/audio/SoundInitializator.h"

namespace Quenby::Audio {

// The game's effects, made in code: one short clip for every sound name.
class SoundLibrary {
public:
    static constexpr std::string_view EffectsGroup = "Effects";

    // Made on the first call, then shared.
    static const std::vector<Sound>& Sounds();
    // The scene's hand-over of the effects to the sound controller.
    static SoundInitializator* AddTo(engine::GameObject& sceneRoot);
};

}  // namespace Quenby::Audio
