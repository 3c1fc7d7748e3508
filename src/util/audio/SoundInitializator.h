#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "util/audio/Sound.h"
#include "util/audio/SoundController.h"

namespace Quenby::Audio {

// Hands a scene's sound list to the sound controller when the scene starts.
class SoundInitializator : public engine::Behaviour, public ProjectUtils::Injectable<SoundInitializator> {
public:
    using Inject = di::Deps<di::Optional<SoundController>>;
    void Init(std::shared_ptr<SoundController> controller) { m_Controller = std::move(controller); }

    // Set with the scene.
    std::vector<Sound> m_Sounds;
    std::string m_AudioMixerGroup;

protected:
    void Start() override;

private:
    std::shared_ptr<SoundController> m_Controller;
};

}  // namespace Quenby::Audio
