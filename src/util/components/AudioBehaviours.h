#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"
#include "engine/widgets/pointer/PointerEventData.h"
#include "util/components/AudioControllers.h"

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

// Hands a scene's sound list to the sound controller when the scene starts.
class SoundInitializator : public engine::Behaviour {
public:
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

namespace SoundUtils {

// The click sound of a selectable, only while it can be pressed.
class ButtonClickSoundBehaviour : public engine::Behaviour, public engine::widgets::IPointerClickHandler {
public:
    void Init(std::shared_ptr<Quenby::Audio::SoundController> controller) {
        m_Controller = std::move(controller);
    }

    // Set with the screen.
    engine::widgets::Selectable* m_Target = nullptr;

    void Play();
    void OnPointerClick(const engine::widgets::PointerEventData& e) override;

private:
    std::shared_ptr<Quenby::Audio::SoundController> m_Controller;
};

}  // namespace SoundUtils
