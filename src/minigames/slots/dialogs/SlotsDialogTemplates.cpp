/*
 * Builds the slot dialogs in code and registers each builder under its template's path. Small
 * helpers lay out the title, message and buttons of a panel, and three builders put them together:
 * a reward dialog in two variants, the cash back dialog and a plain notice used twice. Each
 * builder starts with the panel root, which yields the presenter that closes the dialog. Building
 * pays nothing: the take, miss and video buttons only call the dialog's behaviour.
 */
#include "minigames/slots/dialogs/SlotsDialogTemplates.h"

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "minigames/slots/SlotsVideoLocations.h"
#include "minigames/slots/bet/SlotsCashBackDialogBehaviour.h"
#include "minigames/slots/bet/SlotsCashBackFormatterBehaviour.h"
#include "minigames/slots/doubling/SlotsRewardModificationBehaviour.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace SlotsIntegration {

namespace {

using engine::GameObject;
using engine::widgets::Text;
namespace Parts = GameView::PanelParts;

constexpr float PanelWidth = 340.0f;
// Every won coin amount prints in this format.
constexpr const char* RewardCoinsKey = "GUI/SlotsRewardCoins";

Text* AddTitle(GameObject& root, std::string_view key) {
    Text* title = Parts::AddTitle(root);
    ScreenKit::Translate(*title, key);
    return title;
}

// Without a key the text is left untranslated, for a caller that fills it by other means, as the
// cash back dialog does through its formatter.
Text* AddMessage(GameObject& root, float bottom, float top, std::string_view key = {}) {
    Text* message = Parts::AddMessage(root, bottom, top);
    if (!key.empty()) {
        ScreenKit::Translate(*message, key);
    }
    return message;
}

// The two fractions set the button's span across the panel: 0 to 0.5 is the left half, 0.5 to 1
// the right.
engine::widgets::Button* AddButton(GameObject& root, const char* name, float fromX, float toX,
                                   std::string_view key, const char* sprite = "button") {
    auto* button = Parts::AddBottomButton(root, name, fromX, toX, sprite);
    ScreenKit::Translate(*Parts::AddCaption(button->GetGameObject(), 24), key);
    return button;
}

// Top right: closing a reward dialog this way still pays the reward.
void AddCloseButton(GameObject& root, GameView::DialogPresenterBehaviour* presenter) {
    GameObject* close = root.CreateChild("Close");
    engine::RectTransform& rt = close->GetRectTransform();
    rt.SetAnchorMin({1.0f, 1.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetAnchoredPosition({-26.0f, -26.0f});
    rt.SetSizeDelta({40.0f, 40.0f});
    ScreenKit::Button(*close, "clear_button")->OnClick.AddListener([presenter] { presenter->Close(); });
}

// A won amount with its picture, between the title and the message.
void BuildRewardDialog(GameObject& root, float height, std::string_view titleKey, std::string_view sprite,
                       std::string_view messageKey, bool doubled) {
    // The root is built first: the canvas group is then looked up on it, not added here, and the
    // close button needs the presenter.
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, height});
    auto* canvasGroup = root.GetComponent<engine::widgets::CanvasGroup>();
    AddTitle(root, titleKey);
    // Centred across the panel: (340 - 84) / 2 = 128 on either side. It takes no raycasts, so the
    // picture does not catch taps.
    ScreenKit::AddIcon(root, "Icon", {(PanelWidth - 84.0f) / 2.0f, 76.0f, 84.0f, 84.0f}, sprite)
        ->SetRaycastTarget(false);
    Text* reward = ScreenKit::AddLabel(root, "Reward", {16.0f, 166.0f, PanelWidth - 32.0f, 44.0f},
                                       Parts::PanelText.WithSize(34));
    AddMessage(root, 96.0f, 216.0f, messageKey);
    AddCloseButton(root, presenter);

    // The template sets no amount; the behaviour is given the label and the format to write it
    // with.
    auto* behaviour = root.AddComponent<SlotsRewardModificationBehaviour>();
    behaviour->DialogPresenter = presenter;
    behaviour->CanvasGroup = canvasGroup;
    behaviour->RewardLabel = reward;
    behaviour->LabelFormat.m_LocalizationPattern = RewardCoinsKey;
    // Take spans the whole width when it stands alone and otherwise leaves the right half to the
    // video button.
    AddButton(root, "Take", 0.0f, doubled ? 0.5f : 1.0f, "GUI/SlotsTake")->OnClick.AddListener([behaviour] {
        behaviour->ConsumeReward();
    });
    if (doubled) {
        // A watched video pays the win twice.
        Ads::RewardedVideoLaunchBehaviour::AddTo(
            *AddButton(root, "Video", 0.5f, 1.0f, "GUI/SlotsDouble", "button_video"),
            Ads::SlotsVideoLocations::SlotsRewardX2)
            ->SetCompletionHandler([behaviour](bool success) { behaviour->OnRewardedVideo(success); });
    }
}

void BuildCashBackDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, 320.0f});
    AddTitle(root, "GUI/SlotsCashBackTitle");
    auto* amount = root.AddComponent<SlotsCashBackFormatterBehaviour>();
    amount->m_Format.m_LocalizationPattern = "GUI/SlotsCashBackMessage";
    // The message gets no key of its own: its text comes from the formatter's value event, with
    // the pattern set just above.
    ScreenKit::BindText(amount->m_OnValueChanged, *AddMessage(root, 96.0f, 80.0f));
    auto* dialog = root.AddComponent<SlotsCashBackDialogBehaviour>();
    dialog->DialogPresenter = presenter;
    // Missing the offer goes through the behaviour and not straight to the presenter, unlike the
    // closing buttons of the other dialogs.
    AddButton(root, "Miss", 0.0f, 0.5f, "GUI/SlotsCashBackMiss", "button_secondary")
        ->OnClick.AddListener([dialog] { dialog->Miss(); });
    // The video's reward brings the coins back; the dialog goes whatever its result.
    Ads::RewardedVideoLaunchBehaviour::AddTo(
        *AddButton(root, "Video", 0.5f, 1.0f, "GUI/SlotsCashBackVideo", "button_video"),
        Ads::SlotsVideoLocations::SlotsCashBack)
        ->SetCompletionHandler([dialog](bool success) { dialog->OnRewardedVideo(success); });
}

// A notice with its title, its message and the button that closes it.
void BuildNotice(GameObject& root, std::string_view titleKey, std::string_view messageKey) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, 300.0f});
    AddTitle(root, titleKey);
    AddMessage(root, 96.0f, 80.0f, messageKey);
    AddButton(root, "Done", 0.2f, 0.8f, "GUI/Ok")->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

// Inside this member the names CashBack and BigWin mean the struct's own templates, not the
// classes of the same names in the namespace. The keys here are paths, while the cash back guard
// opens its dialog by name, so a template's name and path must stay paired.
void SlotsDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(RewardModificator.Path), [](GameObject& root) {
        BuildRewardDialog(root, 400.0f, "GUI/SlotsX2Title", "coin", "GUI/SlotsX2Message", true);
    });
    templates.Register(std::string(BigWin.Path), [](GameObject& root) {
        BuildRewardDialog(root, 400.0f, "GUI/SlotsBigWinTitle", "slots_big_win", "GUI/SlotsBigWinMessage",
                          false);
    });
    templates.Register(std::string(CashBack.Path), &BuildCashBackDialog);
    templates.Register(std::string(Lose.Path), [](GameObject& root) {
        BuildNotice(root, "GUI/SlotsLoseTitle", "GUI/SlotsLoseMessage");
    });
    templates.Register(std::string(MaxBet.Path), [](GameObject& root) {
        BuildNotice(root, "GUI/SlotsMaxBetTitle", "GUI/SlotsMaxBetMessage");
    });
}

}  // namespace SlotsIntegration
