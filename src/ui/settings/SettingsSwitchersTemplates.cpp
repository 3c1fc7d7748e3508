/*
 * Builds the three switch rows of the settings and connects them to the behaviours that own the
 * settings. AddRow() makes the caption, the track and the sliding fill, and returns the row's
 * SwitcherAnimation. BuildSwitchers() hands these to the hints and sound behaviours on the root,
 * and a click on a track calls the matching behaviour, which changes the setting and moves the
 * switch.
 */
#include "ui/settings/SettingsSwitchersTemplates.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "ui/settings/HintsSwitcherBehaviour.h"
#include "ui/settings/SoundSwitcherBehaviour.h"
#include "ui/settings/SwitcherAnimation.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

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
    // Text set directly first, then bound to the translation, so the label is not blank in
    // between.
    text->SetText(key);
    ScreenKit::Translate(*text, key);

    engine::GameObject* track = row->CreateChild("Switch");
    // The track ends at the row's right edge: 300 - 96 puts it at 204, 14 units after the 190-unit
    // label. Its height of 40 in a row of 48 leaves 4 above and below.
    PlaceTopLeft(*track, 300.0f - T::TrackWidth, 4.0f, T::TrackWidth, 40.0f);
    track->AddComponent<engine::widgets::Image>()->SetSprite("switch_track");
    engine::GameObject* fill = track->CreateChild("Fill");
    engine::RectTransform& rt = fill->GetRectTransform();
    // Both horizontal anchors lie on the track's left edge, so the size delta's X is the fill's
    // width itself. The vertical anchors span the track, so a Y delta of 0 means its full height.
    // With the pivot on the left, a change of width moves the right edge alone.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 1.0f});
    rt.SetPivot({0.0f, 0.5f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    rt.SetSizeDelta({T::MinimizedWidth, 0.0f});
    fill->AddComponent<engine::widgets::Image>()->SetSprite("switch_fill");
    // The button and the animation share the track object: HintsSwitcherBehaviour looks for a
    // Selectable beside its switcher to lock it, and the listeners below find the Button the same
    // way.
    track->AddComponent<engine::widgets::Button>();
    auto* switcher = track->AddComponent<SwitcherAnimation>();
    // Points at the transform of the fill, a child of the track that carries the animation.
    switcher->m_Target = &rt;
    switcher->m_MinimizedWidth = T::MinimizedWidth;
    switcher->m_AnimationDuration = T::SlideDuration;
    return switcher;
}

// Rows 48 high start 56 apart, leaving gaps of 8; the last one runs from 112 to 160, the root's
// height.
void BuildSwitchers(engine::GameObject& root) {
    PlaceTopLeft(root, 0.0f, 0.0f, 300.0f, 160.0f);
    SwitcherAnimation* markers = AddRow(root, "Markers", "GUI/SettingsMarkers", 0.0f);
    SwitcherAnimation* sound = AddRow(root, "Sound", "GUI/SettingsSound", 56.0f);
    SwitcherAnimation* music = AddRow(root, "Music", "GUI/SettingsMusic", 112.0f);
    auto* hints = root.AddComponent<HintsSwitcherBehaviour>();
    // Assigned once the component exists, so hooks that run inside AddComponent() do not see the
    // switcher yet.
    hints->m_Switcher = markers;
    auto* audio = root.AddComponent<SoundSwitcherBehaviour>();
    audio->m_SoundSwitcher = sound;
    audio->m_MusicSwitcher = music;
    // The behaviours live on the root, which outlives its rows.
    const std::weak_ptr<void> lifetime = root.GetLifetime();
    markers->GetComponent<engine::widgets::Button>()->OnClick.AddListener(lifetime,
                                                                          [hints] { hints->SwitchHints(); });
    sound->GetComponent<engine::widgets::Button>()->OnClick.AddListener(lifetime,
                                                                        [audio] { audio->SwitchSound(); });
    music->GetComponent<engine::widgets::Button>()->OnClick.AddListener(lifetime,
                                                                        [audio] { audio->SwitchMusic(); });
}

}  // namespace

void SettingsSwitchersTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildSwitchers);
}

}  // namespace GameView
