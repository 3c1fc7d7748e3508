/*
 * Runs the settings switches for markers, sound and music and builds the rows and dialog that hold
 * them. A click on a row's button goes to a behaviour on the root, which flips the stored setting
 * and then tells the row's switcher to slide. The switcher keeps its own on/off flag and does not
 * read the setting, so the behaviours first bring it in line with Set when they are enabled; after
 * that, each click has to flip both together.
 */
#include "ui/small/SettingsSwitchers.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/DialogLayer.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

// The "on" width is read from the parent at each call, so it follows the track's current size.
// With no parent both states get the minimized width. Needs m_Target, which Set and Switch check
// first.
float SwitcherAnimation::Width(bool isOn) const {
    if (!isOn) {
        return m_MinimizedWidth;
    }
    engine::GameObject* parent = m_Target->GetGameObject().GetParent();
    return parent ? parent->GetRectTransform().GetRect().Width : m_MinimizedWidth;
}

void SwitcherAnimation::SetWidth(float width) {
    // The horizontal size with the current anchors.
    const float parentWidth = m_Target->GetParentRect().Width;
    // A rectangle's width is its size delta plus the part its anchors span. With both X anchors at
    // 0, as AddRow sets them, the stretch is 0 and a width of 96 gives a delta of 96; anchors from
    // 0 to 1 in a 96 wide track would need -56 for a width of 40.
    const float stretch = (m_Target->GetAnchorMax().X - m_Target->GetAnchorMin().X) * parentWidth;
    engine::Vector2 size = m_Target->GetSizeDelta();
    size.X = width - stretch;
    m_Target->SetSizeDelta(size);
}

void SwitcherAnimation::Set(bool isOn) {
    if (!m_Target) {
        return;
    }
    // A slide still running would overwrite the width set here on its next step.
    m_Animation.Kill();
    SetWidth(Width(isOn));
    m_IsOn = isOn;
}

// Flips the state at once, while the fill catches up over the duration, so IsOn already gives the
// new value during the slide.
void SwitcherAnimation::Switch() {
    if (!m_Target) {
        return;
    }
    m_Animation.Kill();
    const float to = Width(!m_IsOn);
    if (m_AnimationDuration > 0.0f) {
        const float from = Width(m_IsOn);
        // Starts from the full width of the current state, not from wherever a stopped slide left
        // the fill: switched again halfway to on, it jumps to 96 and slides back to 40.
        SetWidth(from);
        engine::RectTransform* target = m_Target;
        m_Animation = engine::tween::TweenManager::For(GetEngine())
                          .To([target] { return target->GetRect().Width; },
                              [this](float width) { SetWidth(width); }, to, m_AnimationDuration)
                          .SetTarget(target)
                          .SetLink(target->GetGameObject());
    } else {
        SetWidth(to);
    }
    m_IsOn = !m_IsOn;
}

void HintsSwitcherBehaviour::Refresh() {
    if (!m_Switcher || !m_Settings) {
        return;
    }
    m_Switcher->Set(m_Settings->WillShowMarkers());
    // The switcher sits on the track object, next to the button, so the control is looked up
    // there.
    if (auto* control = m_Switcher->GetComponent<engine::widgets::Selectable>()) {
        control->SetInteractable(m_Settings->IsHintsAvailable());
    }
}

void HintsSwitcherBehaviour::SwitchHints() {
    if (!m_Switcher || !m_Settings) {
        return;
    }
    // The setting is inverted from its own value, the switcher from its flag; they agree as long
    // as Refresh ran after the last outside change.
    m_Settings->EnableMarkers(!m_Settings->WillShowMarkers());
    m_Switcher->Switch();
}

// Each dependency may be absent. Without the state a click does nothing; without a controller the
// state still flips and the fill still slides.
void SoundSwitcherBehaviour::Init(di::Optional<Quenby::Audio::SoundState> state,
                                  di::Optional<Quenby::Audio::SoundController> sound,
                                  di::Optional<Quenby::Audio::MusicController> music) {
    m_State = std::move(state);
    m_Sound = std::move(sound);
    m_Music = std::move(music);
}

// Reads the controllers, while the clicks below flip the state and pass it on to them.
void SoundSwitcherBehaviour::OnEnable() {
    if (m_SoundSwitcher && m_Sound) {
        m_SoundSwitcher->Set(m_Sound->IsEnabled());
    }
    if (m_MusicSwitcher && m_Music) {
        m_MusicSwitcher->Set(m_Music->IsEnabled());
    }
}

void SoundSwitcherBehaviour::SwitchSound() {
    if (!m_State) {
        return;
    }
    m_State->SoundEnabled = !m_State->SoundEnabled;
    if (m_Sound) {
        m_Sound->EnableSound(m_State->SoundEnabled);
    }
    if (m_SoundSwitcher) {
        m_SoundSwitcher->Switch();
    }
}

void SoundSwitcherBehaviour::SwitchMusic() {
    if (!m_State) {
        return;
    }
    m_State->MusicEnabled = !m_State->MusicEnabled;
    if (m_Music) {
        m_Music->EnableMusic(m_State->MusicEnabled);
    }
    if (m_MusicSwitcher) {
        m_MusicSwitcher->Switch();
    }
}

namespace {

using ScreenKit::PlaceTopLeft;

// The row's caption: dark, read from the left.
constexpr ScreenKit::TextStyle CaptionText{
    .Size = 22, .Colour = {0x30, 0x30, 0x30, 0xFF}, .Vertical = engine::widgets::VerticalAlignment::Middle};

SwitcherAnimation* AddRow(engine::GameObject& root, std::string name, std::string key, float y) {
    using T = SettingsSwitchersTemplates;
    engine::GameObject* row = root.CreateChild(std::move(name));
    PlaceTopLeft(*row, 0.0f, y, 300.0f, 48.0f);
    // The key shows until its text is there.
    engine::widgets::Text* text =
        ScreenKit::AddLabel(*row, "Label", {0.0f, 0.0f, 190.0f, 48.0f}, CaptionText);
    text->SetText(key);
    ScreenKit::Translate(*text, key);

    engine::GameObject* track = row->CreateChild("Switch");
    // The track ends at the row's right edge, 300 - 96 = 204 from the left, which leaves 14 after
    // the label. 4 above and below centre its 40 in the row's 48.
    PlaceTopLeft(*track, 300.0f - T::TrackWidth, 4.0f, T::TrackWidth, 40.0f);
    track->AddComponent<engine::widgets::Image>()->SetSprite("switch_track");
    engine::GameObject* fill = track->CreateChild("Fill");
    engine::RectTransform& rt = fill->GetRectTransform();
    // Pinned to the track's left edge and stretched over its height. The pivot at X 0 keeps the
    // left edge still, so the fill grows to the right, and it starts at the off width to match the
    // switcher's initial flag.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 1.0f});
    rt.SetPivot({0.0f, 0.5f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    rt.SetSizeDelta({T::MinimizedWidth, 0.0f});
    fill->AddComponent<engine::widgets::Image>()->SetSprite("switch_fill");
    track->AddComponent<engine::widgets::Button>();
    auto* switcher = track->AddComponent<SwitcherAnimation>();
    switcher->m_Target = &rt;
    switcher->m_MinimizedWidth = T::MinimizedWidth;
    switcher->m_AnimationDuration = T::SlideDuration;
    return switcher;
}

void BuildSwitchers(engine::GameObject& root) {
    PlaceTopLeft(root, 0.0f, 0.0f, 300.0f, 160.0f);
    // Rows of 48 at steps of 56 leave gaps of 8, and the last ends at 112 + 48 = 160, the root's
    // height.
    SwitcherAnimation* markers = AddRow(root, "Markers", "GUI/SettingsMarkers", 0.0f);
    SwitcherAnimation* sound = AddRow(root, "Sound", "GUI/SettingsSound", 56.0f);
    SwitcherAnimation* music = AddRow(root, "Music", "GUI/SettingsMusic", 112.0f);
    auto* hints = root.AddComponent<HintsSwitcherBehaviour>();
    hints->m_Switcher = markers;
    auto* audio = root.AddComponent<SoundSwitcherBehaviour>();
    audio->m_SoundSwitcher = sound;
    audio->m_MusicSwitcher = music;
    // The handlers capture raw pointers to components on the root, which is also the ancestor of
    // these buttons. AddRow has put a button on each track, so the lookup is not checked.
    markers->GetComponent<engine::widgets::Button>()->OnClick.AddListener([hints] { hints->SwitchHints(); });
    sound->GetComponent<engine::widgets::Button>()->OnClick.AddListener([audio] { audio->SwitchSound(); });
    music->GetComponent<engine::widgets::Button>()->OnClick.AddListener([audio] { audio->SwitchMusic(); });
}

}  // namespace

void SettingsSwitchersTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildSwitchers);
}

namespace {

void BuildSettingsDialog(engine::GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetSizeDelta({330.0f, 260.0f});
    root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
    DialogPresenterBehaviour* presenter = BuildDialogPanel(root);

    engine::GameObject* switchers =
        root.GetEngine().GetTemplates().Instantiate(SettingsSwitchersTemplates::Path, &root);
    if (switchers) {
        engine::RectTransform& s = switchers->GetRectTransform();
        // Set after the builder has placed the switchers at 0, 0. Their 300 in a panel of 330
        // leaves 15 on each side.
        s.SetAnchoredPosition({15.0f, -70.0f});
    }

    engine::GameObject* close = root.CreateChild("Close");
    engine::RectTransform& closeRect = close->GetRectTransform();
    closeRect.SetAnchorMin({1.0f, 1.0f});
    closeRect.SetAnchorMax({1.0f, 1.0f});
    closeRect.SetAnchoredPosition({-26.0f, -26.0f});
    closeRect.SetSizeDelta({40.0f, 40.0f});
    close->AddComponent<engine::widgets::Image>()->SetSprite("clear_button");
    close->AddComponent<engine::widgets::Button>()->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

void SettingsDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildSettingsDialog);
}

}  // namespace GameView
