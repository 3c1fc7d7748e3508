#include "ui/gameover/lastchance/GameOverDialogTemplates.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/PanelParts.h"
#include "ui/gameover/lastchance/GameOverConfirmationBehaviour.h"
#include "ui/gameover/lastchance/GameOverTimerBarBehaviour.h"
#include "ui/gameover/lastchance/GameOverTimerColorBehaviour.h"
#include "ui/gameover/lastchance/GameOverTimerLabelBehaviour.h"
#include "ui/gameover/scene/RestartGameButtonBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Text;
using ScreenKit::AddCentred;
using ScreenKit::Label;
using ScreenKit::Translate;

// Wrapped, and taps go through to the buttons beneath; the captions of the buttons are white.
constexpr ScreenKit::TextStyle PanelText{.Colour = {0x33, 0x33, 0x44, 0xFF}, .RaycastTarget = false};
constexpr ScreenKit::TextStyle CaptionText = PanelText.WithColour({0xFF, 0xFF, 0xFF, 0xFF}).WithSize(24);
constexpr ScreenKit::TextStyle MessageText = PanelText.WithSize(22);

constexpr float ButtonHeight = 64.0f;
constexpr float CloseWidth = 44.0f;

}  // namespace

void GameOverDialogTemplates::BuildGameOver(GameObject& root) {
    PanelParts::BuildRoot(root, {340.0f, 440.0f});
    Translate(*Label(AddCentred(root, "Title", 0.0f, 170.0f, 300.0f, 50.0f), PanelText.WithSize(32)),
              "GUI/LastChanceTitle");
    auto* dialog = root.AddComponent<GameOverDialogBehaviour>();

    // No rewarded video is offered while the game has no advertising.
    GameObject* choice = root.CreateChild("ChoicePanel");
    ScreenKit::Stretch(*choice);
    Translate(*Label(AddCentred(*choice, "Message", 0.0f, 40.0f, 300.0f, 140.0f), MessageText),
              "GUI/LastChanceMessage");
    dialog->m_GameOverButton = ScreenKit::Button(
        AddCentred(*choice, "GiveUpButton", 0.0f, -150.0f, 240.0f, ButtonHeight), "button_red");
    Translate(*ScreenKit::AddCaption(*dialog->m_GameOverButton, CaptionText), "GUI/GiveUp");

    GameObject* timer = root.CreateChild("TimerPanel");
    ScreenKit::Stretch(*timer);
    Translate(*Label(AddCentred(*timer, "Message", 0.0f, 60.0f, 300.0f, 100.0f), MessageText),
              "GUI/LastChanceTimerMessage");
    GameObject& track = AddCentred(*timer, "Track", 0.0f, -60.0f, 280.0f, 28.0f);
    ScreenKit::Icon(track, "bar_background");
    engine::widgets::Image* fillImage = ScreenKit::Icon(AddCentred(track, "Fill", 0.0f, 0.0f, 280.0f, 28.0f));
    fillImage->SetType(engine::widgets::Image::ImageType::Filled);
    fillImage->SetRaycastTarget(false);
    fillImage->GetGameObject().AddComponent<GameOverTimerBarBehaviour>()->m_Target = fillImage;
    GameObject& seconds = AddCentred(*timer, "Seconds", 0.0f, -120.0f, 300.0f, 50.0f);
    Text* secondsText = Label(seconds, PanelText.WithSize(30));
    seconds.AddComponent<GameOverTimerLabelBehaviour>();
    auto* colour = timer->AddComponent<GameOverTimerColorBehaviour>();
    colour->m_Targets = {fillImage, secondsText};

    dialog->m_ChoicePanel = choice;
    dialog->m_TimerPanel = timer;
    timer->SetActive(false);
}

namespace {

void BuildConfirmationPanel(GameObject& root) {
    PanelParts::BuildRoot(root, {320.0f, 300.0f});
    Translate(*Label(AddCentred(root, "Message", 0.0f, 50.0f, 300.0f, 120.0f), PanelText.WithSize(24)),
              "GUI/GameOverConfirmation");
    auto* confirmation = root.AddComponent<GameOverConfirmationBehaviour>();
    confirmation->m_YesButton =
        ScreenKit::Button(AddCentred(root, "YesButton", -75.0f, -90.0f, 130.0f, ButtonHeight), "button_red");
    Translate(*ScreenKit::AddCaption(*confirmation->m_YesButton, CaptionText), "GUI/GiveUpYes");
    confirmation->m_NoButton =
        ScreenKit::Button(AddCentred(root, "NoButton", 75.0f, -90.0f, 130.0f, ButtonHeight), "button");
    Translate(*ScreenKit::AddCaption(*confirmation->m_NoButton, CaptionText), "GUI/GiveUpNo");
    // The close cross in the panel's top-right corner.
    confirmation->m_CloseButton = ScreenKit::Button(
        AddCentred(root, "CloseButton", 135.0f, 125.0f, CloseWidth, ButtonHeight), "clear_button");
}

void BuildRestartPanel(GameObject& root, const char* messageKey) {
    DialogPresenterBehaviour* presenter = PanelParts::BuildRoot(root, {320.0f, 300.0f});
    Translate(*Label(AddCentred(root, "Message", 0.0f, 50.0f, 300.0f, 120.0f), PanelText.WithSize(24)),
              messageKey);
    Button* restart =
        ScreenKit::Button(AddCentred(root, "RestartButton", 0.0f, -90.0f, 240.0f, ButtonHeight), "button");
    Translate(*ScreenKit::AddCaption(*restart, CaptionText), "GUI/NewLife");
    restart->GetGameObject().AddComponent<RestartGameButtonBehaviour>();
    ScreenKit::Button(AddCentred(root, "CloseButton", 135.0f, 125.0f, CloseWidth, ButtonHeight),
                      "clear_button")
        ->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
}

}  // namespace

void GameOverDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(GameOver, &BuildGameOver);
    templates.Register(Confirmation, &BuildConfirmationPanel);
    templates.Register(Restart, [](GameObject& root) { BuildRestartPanel(root, "GUI/RestartMessage"); });
    templates.Register(HardModeRestart,
                       [](GameObject& root) { BuildRestartPanel(root, "GUI/HardModeRestartMessage"); });
}

}  // namespace GameView
