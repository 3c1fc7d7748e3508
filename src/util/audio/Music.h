#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "util/audio/MusicController.h"

namespace Quenby::Audio {

// The music of a scene: asked for when the scene starts, looping.
class Music : public engine::Behaviour {
public:
    void Init(std::shared_ptr<MusicController> controller) { m_Controller = std::move(controller); }

    // Set with the scene.
    std::shared_ptr<const platform::AudioClip> m_MusicList;
    std::string m_AudioMixerGroup;

    void StartMusic();
    void StopMusic();

protected:
    void Start() override { StartMusic(); }

private:
    std::shared_ptr<MusicController> m_Controller;
};

}  // namespace Quenby::Audio
