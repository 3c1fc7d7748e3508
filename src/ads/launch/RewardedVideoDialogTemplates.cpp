/*
 * Builds the choice dialogs in code and registers one builder per template name. BuildChoicePanel
 * lays out the widgets and hands pointers to them, with text keys, to the behaviours on the root,
 * which use them later. The dialogs share that one layout and differ in their title and message,
 * and in whether the speed-up amounts are added.
 */
#include "ads/launch/RewardedVideoDialogTemplates.h"

#include <string>

#include "ads/launch/RewardedVideoLabels.h"
#include "ads/launch/RewardedVideoPanelBehaviour.h"
#include "core/loop/GamePauseBehaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace Ads {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using GameView::PanelParts::AddCaption;
using ScreenKit::Translate;

constexpr float PanelWidth = RewardedVideoDialogTemplates::PanelWidth;
constexpr float PanelHeight = RewardedVideoDialogTemplates::PanelHeight;
constexpr int CaptionSize = 20;
using Look = RewardedVideoDialogTemplates::Look;

// Makes a bottom button together with its caption and its two looks. The span runs from fromX to
// toX: the video button takes 0 to 0.5 and the tickets button 0.5 to 1, so they sit side by side
// without overlap.
ProjectUtils::ButtonWithStatesBehaviour* AddStatesButton(GameObject& panel, const char* name, float fromX,
                                                         float toX, const char* sprite) {
    engine::widgets::Button* button = GameView::PanelParts::AddBottomButton(panel, name, fromX, toX, sprite);
    auto* states = button->GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    states->m_Button = button;
    // Must be set before returning, as BuildChoicePanel reuses this caption as the target of the
    // button's changing text.
    states->m_Label = AddCaption(button->GetGameObject(), CaptionSize);
    // The pressed sprite's name is built from the normal one: "button_green" needs a
    // "button_green_pressed" beside it. The disabled look is the same for both buttons.
    states->m_NormalState = {sprite, std::string(sprite) + "_pressed", {}};
    states->m_DisabledState = {"button_disabled", "button_disabled", {}};
    return states;
}

}  // namespace

// Callers that show more add to the same root afterwards. No callback here captures the look, so a
// temporary is enough, but its texts should be literals that outlive the panel.
void RewardedVideoDialogTemplates::BuildChoicePanel(GameObject& root, const Look& look) {
    GameView::DialogPresenterBehaviour* presenter =
        GameView::PanelParts::BuildRoot(root, {PanelWidth, PanelHeight});
    // No days pass while the player chooses and watches: a video costs no part of the life, and a
    // warning it covers keeps its hold on the days.
    root.AddComponent<GameView::GamePauseBehaviour>();
    Translate(*GameView::PanelParts::AddTitle(root), look.Title);
    Translate(*GameView::PanelParts::AddMessage(root, 200.0f, 80.0f), look.Message);
    root.AddComponent<RewardedVideoComponent>();

    auto* panel = root.AddComponent<RewardedVideoPanelBehaviour>();
    panel->m_AvailableTickets = {
        ScreenKit::Label(ScreenKit::AddCentred(root, "Balance", 0.0f, -60.0f, 300.0f, 32.0f),
                         GameView::PanelParts::PanelText.WithSize(18)),
        "GUI/TicketsBalance"};

    ProjectUtils::ButtonWithStatesBehaviour* video =
        AddStatesButton(root, "VideoButton", 0.0f, 0.5f, "button_green");
    panel->m_VideoButton = video;
    // One caption with two text keys, so the button needs no second label for its other wording.
    panel->m_VideoLabel = {video->m_Label, "GUI/VideoIn", "GUI/WatchVideo"};
    // A badge on the button's top-left corner, clear of its caption.
    GameObject& mark =
        ScreenKit::AddCentred(video->GetGameObject(), "VideoMark", -60.0f, 26.0f, 30.0f, 30.0f);
    // The mark lies over the button; with raycasts off, a tap on it reaches the button beneath.
    ScreenKit::Icon(mark, "rewarded_video")->SetRaycastTarget(false);
    // Points at the object in the scene, not at a copy, so the panel behaviour can act on the mark
    // itself.
    panel->m_VideoIndicator = &mark;

    ProjectUtils::ButtonWithStatesBehaviour* tickets =
        AddStatesButton(root, "TicketsButton", 0.5f, 1.0f, "button");
    panel->m_TicketsButton = tickets;
    panel->m_RequiredTickets = {tickets->m_Label, "GUI/PayTickets"};

    // Added only for the speed-up look; the other panels carry neither the behaviour nor its
    // labels.
    if (look.SpeedUp) {
        auto* amounts = root.AddComponent<RewardedVideoSpeedUpRewardBehaviour>();
        amounts->m_Format = "GUI/SpeedUpBy";
        amounts->m_EndsAtOnceText = "GUI/SpeedUpEndsNow";
        const ScreenKit::TextStyle style = GameView::PanelParts::PanelText.WithSize(16);
        // At a width of 340 each label is 170 - 24 = 146 wide: the left one covers 12 to 158 and
        // the right one 182 to 328, which keeps 12 to each edge and 24 between them. Both start at
        // 420 - 116 = 304.
        amounts->m_VideoRewardLabel = ScreenKit::AddLabel(
            root, "VideoReward", {12.0f, PanelHeight - 116.0f, PanelWidth / 2 - 24.0f, 28.0f}, style);
        amounts->m_TicketsRewardLabel = ScreenKit::AddLabel(
            root, "TicketsReward",
            {PanelWidth / 2 + 12.0f, PanelHeight - 116.0f, PanelWidth / 2 - 24.0f, 28.0f}, style);
    }

    // On the panel's corner, clear of a long title.
    engine::widgets::Button* close =
        ScreenKit::Button(ScreenKit::AddCentred(root, "CloseButton", PanelWidth / 2 - 8.0f,
                                                PanelHeight / 2 - 8.0f, 40.0f, 40.0f),
                          "clear_button");
    // Bound to the root's lifetime because the lambda holds the presenter as a raw pointer;
    // without that, a click could reach a presenter already destroyed.
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
}

void RewardedVideoDialogTemplates::BuildCoinsPanel(GameObject& root) {
    // The look's third field is left out and so is false: no speed-up amounts.
    BuildChoicePanel(root, {"GUI/CoinsRewardedVideoTitle", "GUI/CoinsRewardedVideoMessage"});
}

// The names registered here are the ones the Dialogs table points to, so a new kind of dialog
// needs an entry in both places.
void RewardedVideoDialogTemplates::Register(engine::Templates& templates) {
    // These lambdas capture nothing and use only literals, so they can run at any time after
    // Register returns.
    templates.Register(Default, [](GameObject& root) {
        BuildChoicePanel(root, {"GUI/RewardedVideoTitle", "GUI/RewardedVideoMessage"});
    });
    templates.Register(Coins, &BuildCoinsPanel);
    templates.Register(SpeedUp, [](GameObject& root) {
        // The one look that passes true, which adds the labels for what the video and the tickets
        // each give.
        BuildChoicePanel(root, {"GUI/SpeedUpRewardedVideoTitle", "GUI/SpeedUpRewardedVideoMessage", true});
    });
    templates.Register(Health, [](GameObject& root) {
        BuildChoicePanel(root, {"GUI/HealthRewardedVideoTitle", "GUI/HealthRewardedVideoMessage"});
    });
    templates.Register(Happiness, [](GameObject& root) {
        BuildChoicePanel(root, {"GUI/HappinessRewardedVideoTitle", "GUI/HappinessRewardedVideoMessage"});
    });
}

}  // namespace Ads
