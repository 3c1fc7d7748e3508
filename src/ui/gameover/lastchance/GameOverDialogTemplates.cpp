/*
 * Builds the object trees of the last-chance, give-up confirmation and restart dialogs in code and
 * registers each builder under its template path. A builder sizes the root, adds translated texts
 * and buttons, then attaches a behaviour and gives it pointers to the widgets it drives. The
 * last-chance panel holds two overlapping children, the choice and the countdown, and starts with
 * just the choice active. Both restart dialogs go through one builder and differ in their message
 * key. Clicks are wired here for the restart panels, while the other two builders hand their
 * buttons to behaviours.
 */
#include "ui/gameover/lastchance/GameOverDialogTemplates.h"

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "ui/gameover/lastchance/GameOverConfirmationBehaviour.h"
#include "ui/gameover/lastchance/GameOverTimerBarBehaviour.h"
#include "ui/gameover/lastchance/GameOverTimerColorBehaviour.h"
#include "ui/gameover/lastchance/GameOverTimerLabelBehaviour.h"
#include "ui/gameover/scene/RestartGameBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Text;
using PanelParts::AddCaption;
using PanelParts::AddTitle;
using ScreenKit::AddCentred;
using ScreenKit::Label;
using ScreenKit::Translate;

// Laid out like every other dialog: the title across the top, centred texts, centred captions.
constexpr ScreenKit::TextStyle MessageText = PanelParts::PanelText.WithSize(22);

constexpr float ButtonHeight = 64.0f;
constexpr float CloseWidth = 44.0f;
constexpr int CaptionSize = 24;
// Two buttons side by side take smaller captions.
constexpr int PairCaptionSize = 20;

}  // namespace

void GameOverDialogTemplates::BuildGameOver(GameObject& root) {
    PanelParts::BuildRoot(root, {340.0f, 440.0f});
    Translate(*AddTitle(root), "GUI/LastChanceTitle");
    // Added before the panels exist; its pointers are filled in as the widgets are created below.
    auto* dialog = root.AddComponent<GameOverDialogBehaviour>();

    // Choice and timer are both stretched over the root, so they would cover each other if both
    // were active.
    GameObject* choice = root.CreateChild("ChoicePanel");
    ScreenKit::Stretch(*choice);
    Translate(*Label(AddCentred(*choice, "Message", 0.0f, 40.0f, 300.0f, 140.0f), MessageText),
              "GUI/LastChanceMessage");
    // The video that brings the character back; hidden while the game has no advertising.
    GameObject& video = AddCentred(*choice, "RewardedVideoButton", 0.0f, -100.0f, 300.0f, ButtonHeight);
    Button* videoButton = ScreenKit::Button(video, "button_green");
    Translate(*AddCaption(video, CaptionSize), "GUI/LastChanceVideo");
    dialog->m_RewardedVideo =
        Ads::RewardedVideoLaunchBehaviour::AddTo(*videoButton, Ads::RewardedVideoLocation::GameOver);
    // A lone button spans 0.1 to 0.9, where the pairs in the other panels split 0.0 to 1.0 at 0.5.
    dialog->m_GameOverButton = PanelParts::AddBottomButton(*choice, "GiveUpButton", 0.1f, 0.9f, "button_red");
    Translate(*AddCaption(dialog->m_GameOverButton->GetGameObject(), CaptionSize), "GUI/GiveUp");

    GameObject* timer = root.CreateChild("TimerPanel");
    ScreenKit::Stretch(*timer);
    Translate(*Label(AddCentred(*timer, "Message", 0.0f, 60.0f, 300.0f, 100.0f), MessageText),
              "GUI/LastChanceTimerMessage");
    GameObject& track = AddCentred(*timer, "Track", 0.0f, -60.0f, 280.0f, 28.0f);
    ScreenKit::Icon(track, "bar_background");
    // The fill is a child of the track with the same size, so a full bar covers the track exactly.
    engine::widgets::Image* fillImage = ScreenKit::Icon(AddCentred(track, "Fill", 0.0f, 0.0f, 280.0f, 28.0f));
    fillImage->SetType(engine::widgets::Image::ImageType::Filled);
    fillImage->SetRaycastTarget(false);
    // The bar's Update skips a null target, so without this assignment the fill would never move.
    fillImage->GetGameObject().AddComponent<GameOverTimerBarBehaviour>()->m_Target = fillImage;
    GameObject& seconds = AddCentred(*timer, "Seconds", 0.0f, -120.0f, 300.0f, 50.0f);
    Text* secondsText = Label(seconds, PanelParts::PanelText.WithSize(30));
    // No pointer is handed over: the behaviour looks for the text on its own object, so it has to
    // sit on the one that carries it.
    seconds.AddComponent<GameOverTimerLabelBehaviour>();
    auto* colour = timer->AddComponent<GameOverTimerColorBehaviour>();
    // One component colours both widgets, so the bar and the seconds change together.
    colour->m_Targets = {fillImage, secondsText};

    dialog->m_ChoicePanel = choice;
    dialog->m_TimerPanel = timer;
    // The dialog opens on the choice; the countdown is complete and known to the dialog before it
    // is switched off.
    timer->SetActive(false);
}

namespace {

// The close cross in the panel's top-right corner.
Button* AddCloseButton(GameObject& root) {
    // Centred 135 to the right and 44 wide, the cross ends at 157, just inside the 160 half-width
    // of the 320-wide panels.
    return ScreenKit::Button(AddCentred(root, "CloseButton", 135.0f, 125.0f, CloseWidth, ButtonHeight),
                             "clear_button");
}

// The three buttons are only stored here; what a click on them does is up to the confirmation
// behaviour.
void BuildConfirmationPanel(GameObject& root) {
    PanelParts::BuildRoot(root, {320.0f, 300.0f});
    Translate(*PanelParts::AddMessage(root, 100.0f, 40.0f), "GUI/GameOverConfirmation");
    auto* confirmation = root.AddComponent<GameOverConfirmationBehaviour>();
    confirmation->m_YesButton = PanelParts::AddBottomButton(root, "YesButton", 0.0f, 0.5f, "button_red");
    Translate(*AddCaption(confirmation->m_YesButton->GetGameObject(), CaptionSize), "GUI/GiveUpYes");
    confirmation->m_NoButton = PanelParts::AddBottomButton(root, "NoButton", 0.5f, 1.0f, "button");
    Translate(*AddCaption(confirmation->m_NoButton->GetGameObject(), CaptionSize), "GUI/GiveUpNo");
    confirmation->m_CloseButton = AddCloseButton(root);
}

void BuildRestartPanel(GameObject& root, const char* messageKey) {
    DialogPresenterBehaviour* presenter = PanelParts::BuildRoot(root, {320.0f, 300.0f});
    Translate(*PanelParts::AddMessage(root, 100.0f, 40.0f), messageKey);
    // A new character, or a hard-mode life with this one.
    auto* restart = root.AddComponent<RestartGameBehaviour>();
    Button* newLife = PanelParts::AddBottomButton(root, "RestartButton", 0.0f, 0.5f, "button");
    Translate(*AddCaption(newLife->GetGameObject(), PairCaptionSize), "GUI/NewLife");
    // The listener is bound to the root's lifetime because it captures a raw pointer to a
    // component of that root.
    newLife->OnClick.AddListener(root.GetLifetime(), [restart] { restart->RestartGame(); });
    Button* hardMode = PanelParts::AddBottomButton(root, "HardModeButton", 0.5f, 1.0f, "button_red");
    Translate(*AddCaption(hardMode->GetGameObject(), PairCaptionSize), "HardMode/Title");
    hardMode->OnClick.AddListener(root.GetLifetime(), [restart] { restart->RestartGameInHardMode(); });
    // The cross closes the dialog without starting any new life.
    AddCloseButton(root)->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
}

}  // namespace

// The Dialogs table maps dialog names to these same four paths, so a path added there needs a
// builder here.
void GameOverDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(GameOver, &BuildGameOver);
    templates.Register(Confirmation, &BuildConfirmationPanel);
    // The lambda supplies the message key, since a registered builder receives only the root.
    templates.Register(Restart, [](GameObject& root) { BuildRestartPanel(root, "GUI/RestartMessage"); });
    templates.Register(HardModeRestart,
                       [](GameObject& root) { BuildRestartPanel(root, "GUI/HardModeRestartMessage"); });
}

}  // namespace GameView
