#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Templates.h"
#include "engine/tween/Tween.h"
#include "frame/objects/Injectable.h"
#include "ui/items/markers/IHintsSettings.h"
#include "util/audio/MusicController.h"
#include "util/audio/SoundController.h"
#include "util/audio/SoundState.h"

namespace GameView {

// An on/off switch drawn as a fill that slides between a small width (off) and its track's width.
class SwitcherAnimation final : public engine::Behaviour {
public:
    engine::RectTransform* m_Target = nullptr;
    float m_MinimizedWidth = 0.0f;
    // 0 or less: no slide.
    float m_AnimationDuration = 0.2f;

    void Set(bool isOn);
    void Switch();
    bool IsOn() const { return m_IsOn; }

protected:
    void OnDestroy() override { m_Animation.Kill(); }

private:
    float Width(bool isOn) const;
    void SetWidth(float width);

    bool m_IsOn = false;
    engine::tween::Tween m_Animation;
};

class HintsSwitcherBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<HintsSwitcherBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IHintsSettings>>;
    void Init(di::Optional<IHintsSettings> settings) { m_Settings = std::move(settings); }

    SwitcherAnimation* m_Switcher = nullptr;

    void SwitchHints();

protected:
    void Start() override { Refresh(); }
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    std::shared_ptr<IHintsSettings> m_Settings;
};

// Sound and music switches; the state is saved with the game under "SoundSettings".
class SoundSwitcherBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<SoundSwitcherBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<Quenby::Audio::SoundState>, di::Optional<Quenby::Audio::SoundController>,
                 di::Optional<Quenby::Audio::MusicController>>;
    void Init(di::Optional<Quenby::Audio::SoundState> state,
              di::Optional<Quenby::Audio::SoundController> sound,
              di::Optional<Quenby::Audio::MusicController> music);

    SwitcherAnimation* m_SoundSwitcher = nullptr;
    SwitcherAnimation* m_MusicSwitcher = nullptr;

    void SwitchSound();
    void SwitchMusic();

protected:
    void OnEnable() override;

private:
    std::shared_ptr<Quenby::Audio::SoundState> m_State;
    std::shared_ptr<Quenby::Audio::SoundController> m_Sound;
    std::shared_ptr<Quenby::Audio::MusicController> m_Music;
};

// "Prefabs/SettingsSwitchers": three rows "Markers", "Sound", "Music", each a button track with a
// sliding "Fill".
struct SettingsSwitchersTemplates {
    static constexpr std::string_view Path = "Prefabs/SettingsSwitchers";
    static constexpr float TrackWidth = 96.0f;
    static constexpr float MinimizedWidth = 40.0f;
    static constexpr float SlideDuration = 0.2f;

    static void Register(engine::Templates& templates);
};

// "Prefabs/SettingsDialogPanel": the "Settings" dialog with its switchers and a close button.
struct SettingsDialogTemplates {
    static constexpr std::string_view Path = "Prefabs/SettingsDialogPanel";
    static void Register(engine::Templates& templates);
};

}  // namespace GameView
