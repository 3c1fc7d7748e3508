/*
 * Builds the game-over scene in code: a canvas with background and title, three value bars, the
 * reason, two percentages, a hard-mode note and a restart button. Positions are fixed numbers, so
 * moving or enlarging one row means checking its neighbours. Most of the changing widgets are
 * handed to GameOverBehaviour, which fills them from the finished life in its Init and so needs
 * its pointers set before that. The rocket percentage and the restart button work through
 * components of their own.
 */
#include "ui/gameover/scene/GameOverSceneBuilder.h"

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "ui/gameover/scene/GameOverBehaviour.h"
#include "ui/gameover/scene/GameOverProgressBarBehaviour.h"
#include "ui/gameover/scene/LoadRocketProgress.h"
#include "ui/gameover/scene/RestartGameBehaviour.h"
#include "util/audio/SoundLibrary.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::AddIcon;
using ScreenKit::AddLabel;
using ScreenKit::Translate;

constexpr engine::Rgba Background{0x2B, 0x2D, 0x42, 0xFF};
// Light on the dark scene, wrapped; taps go through to the button beneath.
constexpr ScreenKit::TextStyle SceneText{.Colour = {0xFF, 0xFF, 0xFF, 0xFF}, .RaycastTarget = false};
// A bar row: the track, then room for "100/100", then the warning at the row's right end.
constexpr float TrackY = 34.0f;
constexpr float TrackWidth = 150.0f;
// The track runs from 44 to 194, the value from 200 to 292 and the warning from 296 to 326, within
// the row's 330. Widening the track pushes the other two right, and only 4 units are left.
constexpr float ValueX = 44.0f + TrackWidth + 6.0f;
constexpr float ValueWidth = 92.0f;

// One row of the finished life: its title, icon, bar over a track, the warning of a value that ran
// out and the value over its maximum.
GameOverProgressBarBehaviour* AddBar(GameObject& parent, const char* name, const char* titleKey,
                                     const char* icon, float y, bool inverted) {
    // The row carries the bar component and owns the widgets it points to; the coordinates below
    // are relative to the row.
    GameObject* row = parent.CreateChild(name);
    ScreenKit::PlaceTopLeft(*row, 30.0f, y, 330.0f, 70.0f);
    Translate(*AddLabel(*row, "Title", {0.0f, 0.0f, 330.0f, 26.0f}, SceneText.WithSize(20)), titleKey);
    AddIcon(*row, "Icon", {0.0f, 30.0f, 36.0f, 36.0f}, icon);
    Image* track = AddIcon(*row, "Track", {44.0f, TrackY, TrackWidth, 28.0f}, "bar_background");
    // Placed at the track's origin with the track's size, so a full bar covers it. No sprite is
    // given because the bar's Set chooses between the normal and the highlighted one.
    Image* fillImage = AddIcon(track->GetGameObject(), "Fill", {0.0f, 0.0f, TrackWidth, 28.0f});
    fillImage->SetType(Image::ImageType::Filled);
    // The value between the track and the warning, neither touching it.
    Text* value = AddLabel(*row, "Value", {ValueX, TrackY, ValueWidth, 28.0f},
                           SceneText.WithSize(22).Centred().WithWrap(false));
    GameObject& warning =
        AddIcon(*row, "Warning", {ValueX + ValueWidth + 4.0f, 30.0f, 30.0f, 36.0f}, "icon_warning")
            ->GetGameObject();
    // Stays hidden unless Set finds the value at zero.
    warning.SetActive(false);

    auto* bar = row->AddComponent<GameOverProgressBarBehaviour>();
    bar->m_ProgressBar.m_Slider = fillImage;
    bar->m_ProgressBar.m_NormalSprite = "bar_fill";
    bar->m_ProgressBar.m_HighlightedSprite = "bar_fill_red";
    bar->m_ProgressBar.m_HighlightedIndicator = &warning;
    bar->m_ProgressLabel.m_Text = value;
    // Build passes false for its three bars, so they show what is left.
    bar->m_IsInverted = inverted;
    return bar;
}

}  // namespace

void GameOverSceneBuilder::Build(engine::Scene& scene) {
    GameObject* canvas = scene.CreateObject("Canvas");
    Quenby::Audio::SoundLibrary::AddTo(*canvas);
    ScreenKit::Stretch(*canvas);
    // The background is an image on the canvas object itself, a flat colour without a sprite.
    Image* background = ScreenKit::Icon(*canvas);
    background->SetColour(Background);
    background->SetRaycastTarget(false);

    Translate(*AddLabel(*canvas, "Title", {20.0f, 90.0f, 350.0f, 60.0f}, SceneText.WithSize(36).Centred()),
              "GUI/GameOverSceneTitle");
    // Added before its widgets exist; each pointer is assigned as the widget is created.
    auto* screen = canvas->AddComponent<GameOverBehaviour>();
    // Rows are 70 high and start 80 apart, leaving gaps of 10; the last ends at 420, above the
    // reason at 450.
    screen->m_HealthBar = AddBar(*canvas, "HealthBar", "GUI/GameOverHealth", "heart", 190.0f, false);
    screen->m_HappinessBar = AddBar(*canvas, "HappinessBar", "GUI/GameOverHappiness", "smile", 270.0f, false);
    screen->m_AgeBar = AddBar(*canvas, "AgeBar", "GUI/GameOverYearsLeft", "hourglass", 350.0f, false);
    screen->m_ReasonLabel =
        AddLabel(*canvas, "Reason", {30.0f, 450.0f, 330.0f, 100.0f}, SceneText.WithSize(24));
    // The two percentages, each after what it counts.
    constexpr ScreenKit::TextStyle Percent = SceneText.WithSize(22).Aligned(
        engine::widgets::HorizontalAlignment::Right, engine::widgets::VerticalAlignment::Middle);
    // Titles run from 30 to 280 and the percentages from 280 to 360, right-aligned, so the numbers
    // line up at the right edge.
    constexpr ScreenKit::TextStyle PercentTitle = SceneText.WithSize(20).Aligned(
        engine::widgets::HorizontalAlignment::Left, engine::widgets::VerticalAlignment::Middle);
    Translate(*AddLabel(*canvas, "ProgressTitle", {30.0f, 560.0f, 250.0f, 30.0f}, PercentTitle),
              "GUI/GameOverProgress");
    screen->m_ProgressLabel = AddLabel(*canvas, "Progress", {280.0f, 560.0f, 80.0f, 30.0f}, Percent);
    Translate(*AddLabel(*canvas, "RocketProgressTitle", {30.0f, 595.0f, 250.0f, 30.0f}, PercentTitle),
              "GUI/GameOverRocketProgress");
    Text* rocketText = AddLabel(*canvas, "RocketProgress", {280.0f, 595.0f, 80.0f, 30.0f}, Percent);
    // This percentage does not come from the finished life's info: the component writes it on
    // Start, and the label stays as built when there is no meta game.
    rocketText->GetGameObject().AddComponent<LoadRocketProgress>()->m_rocketProgress = rocketText;

    GameObject* hardMode = canvas->CreateChild("HardModePanel");
    ScreenKit::PlaceTopLeft(*hardMode, 30.0f, 630.0f, 330.0f, 40.0f);
    Translate(*AddLabel(*hardMode, "Label", {0.0f, 0.0f, 330.0f, 40.0f}, SceneText.WithSize(22)),
              "GUI/HardModeFinished");
    // Off until the info reports a hard-mode life, so the note stays hidden when there is no info.
    hardMode->SetActive(false);
    screen->m_HardModePanel = hardMode;

    engine::widgets::Button* restartButton =
        ScreenKit::AddButton(*canvas, "NewLifeButton", {60.0f, 700.0f, 270.0f, 70.0f}, "button");
    auto* restart = restartButton->GetGameObject().AddComponent<RestartGameBehaviour>();
    // Only the new life is offered here; the hard-mode restart belongs to the restart dialogs. The
    // canvas's lifetime bounds the listener, as the captured component sits on one of its
    // children.
    restartButton->OnClick.AddListener(canvas->GetLifetime(), [restart] { restart->RestartGame(); });
    Translate(*ScreenKit::AddCaption(*restartButton, SceneText.WithSize(26)), "GUI/NewLife");
}

}  // namespace GameView
