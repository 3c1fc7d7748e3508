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

    // Starts making the clips in the background; the first call of Sounds otherwise does.
    static void Prepare();
    // Made once, then shared; waits for them if Prepare's are not ready yet.
    static const std::vector<Sound>& Sounds();
    // The scene's hand-over of the effects to the sound controller.
    static SoundInitializator* AddTo(engine::GameObject& sceneRoot);
};

}  // namespace Quenby::Audio
