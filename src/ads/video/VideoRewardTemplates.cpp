/*
 * Builds the main view's coins button and the coins choice dialog with its progress section.
 * Register ties both builders to their template paths. For the dialog, the plain panel is built
 * first and the progress is added to the same root, where the dialog behaviour connects the
 * progress view with the panel that reports takes.
 */
#include "ads/video/VideoRewardTemplates.h"

#include "ads/launch/RewardedVideoDialogTemplates.h"
#include "ads/launch/RewardedVideoPanelBehaviour.h"
#include "ads/video/VideoRewardBehaviours.h"
#include "engine/GameObject.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "util/ui/kit/ScreenKit.h"

namespace Ads::VideoReward {

namespace {

constexpr float TrackWidth = 280.0f;
constexpr float TrackHeight = 16.0f;

void BuildProgress(engine::GameObject& root) {
    // Between the message and the tickets balance.
    engine::GameObject& progress = ScreenKit::AddCentred(root, "Progress", 0.0f, -14.0f, TrackWidth, 44.0f);
    auto* view = progress.AddComponent<VideoRewardProgressBehaviour>();
    const ScreenKit::TextStyle style = GameView::PanelParts::PanelText.WithSize(15);
    view->RewardLabel = ScreenKit::AddLabel(progress, "Reward", {0.0f, 0.0f, TrackWidth / 2, 22.0f}, style);
    // The formats are keys that the view hands to the localization together with the reward's
    // numbers.
    view->RewardFormat = VideoRewardTemplates::RewardFormat;
    view->NextRewardLabel =
        ScreenKit::AddLabel(progress, "NextReward", {TrackWidth / 2, 0.0f, TrackWidth / 2, 22.0f}, style);
    view->NextRewardFormat = VideoRewardTemplates::NextRewardFormat;

    engine::GameObject& track =
        ScreenKit::AddCentred(progress, "Track", 0.0f, -12.0f, TrackWidth, TrackHeight);
    ScreenKit::Icon(track, "bar_background");
    engine::GameObject& bar = *track.CreateChild("Bar");
    engine::RectTransform& rect = bar.GetRectTransform();
    // Anchors and pivot sit at the middle of the track's left edge, so a wider bar grows to the
    // right only. The equal anchor X values also make the size delta the bar's full width.
    rect.SetAnchorMin({0.0f, 0.5f});
    rect.SetAnchorMax({0.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    // The bar starts as a 16 by 16 square; this width is what the view takes as its least one, so
    // it must be set before the view reads it.
    rect.SetSizeDelta({TrackHeight, TrackHeight});
    ScreenKit::Icon(bar, "bar_fill");
    view->ProgressBar = &rect;
    view->CounterLabel = ScreenKit::AddLabel(track, "Counter", {0.0f, 0.0f, TrackWidth, TrackHeight},
                                             GameView::PanelParts::PanelText.WithSize(12));
    view->CounterFormat = VideoRewardTemplates::CounterFormat;

    auto* dialog = root.AddComponent<VideoRewardDialogBehaviour>();
    dialog->Progress = view;
    // Looked up once, while building, so the panel behaviour must already be on the root. Without
    // it the dialog still shows the progress at the start but gets no word of later takes.
    dialog->RewardedVideo = root.GetComponent<RewardedVideoPanelBehaviour>();
}

void BuildMainButton(engine::GameObject& root) {
    using Column = GameView::MainViewButtonColumn;
    root.GetRectTransform().SetSizeDelta({Column::RightButtonSize, Column::RightButtonSize});
    engine::widgets::Button* button = ScreenKit::Button(root, "button_green");
    ScreenKit::Icon(ScreenKit::AddCentred(root, "Icon", 0.0f, 0.0f, 34.0f, 34.0f), "coin")
        ->SetRaycastTarget(false);
    ScreenKit::Icon(ScreenKit::AddCentred(root, "VideoMark", 18.0f, 18.0f, 22.0f, 22.0f), "rewarded_video")
        ->SetRaycastTarget(false);
    // This place is among those the coins activator lists, so a take started here pays the growing
    // reward.
    RewardedVideoLaunchBehaviour::AddTo(*button, RewardedVideoLocation::CoinsMain);
}

}  // namespace

void VideoRewardTemplates::Register(engine::Templates& templates) {
    templates.Register(MainButtonPath, &BuildMainButton);
    templates.Register(RewardedVideoDialogTemplates::Coins, [](engine::GameObject& root) {
        // The order matters: BuildProgress searches the root for the panel behaviour.
        RewardedVideoDialogTemplates::BuildCoinsPanel(root);
        BuildProgress(root);
    });
}

}  // namespace Ads::VideoReward
