/*
 * Drives the last chance from the choice to its end, and builds its dialogs. Giving up opens a
 * confirmation; a yes starts the countdown, and Update reports the game over once the timer has
 * run out. A rewarded video suspends that watch and ends in a resurrection, a resumed countdown or
 * the choice again. Small behaviours draw the shared GameOverTimer as a bar, a colour and a text,
 * and the template functions at the end create the objects and fill the pointers these behaviours
 * use.
 */
#include "ui/gameover/GameOverDialogs.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/DialogLayer.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

void GameOverConfirmationBehaviour::Awake() {
    const std::pair<engine::widgets::Button*, bool> buttons[] = {
        {m_YesButton, true}, {m_NoButton, false}, {m_CloseButton, false}};
    // Closing counts as a no. A template may leave any of the three buttons out.
    for (const auto& [button, answer] : buttons) {
        if (button) {
            // The listener outlives the local array, so it captures a copy of the answer.
            const bool yes = answer;
            m_Listeners.push_back(button->OnClick.Subscribe([this, yes] { CallBack(yes); }));
        }
    }
}

void GameOverConfirmationBehaviour::OnDestroy() {
    // The listeners capture this, so their subscriptions must not outlast the component.
    m_Listeners.clear();
}

void GameOverConfirmationBehaviour::CallBack(bool yes) {
    if (m_CallBack) {
        // The callback may close this dialog.
        auto callback = m_CallBack;
        // Runs the local copy: closing may destroy this component, and m_CallBack with it, while
        // the function is still running.
        callback(yes);
    }
}

// Each dependency may be missing, and the methods test for it before use. Without a timer, Update
// never reports a game over.
void GameOverDialogBehaviour::Init(di::Optional<GameCore::GameOverTimer> timer,
                                   di::Optional<GameCore::LastChanceDispatcher> dispatcher,
                                   di::Optional<DialogManager> dialogManager) {
    m_Timer = std::move(timer);
    m_Dispatcher = std::move(dispatcher);
    m_DialogManager = std::move(dialogManager);
}

void GameOverDialogBehaviour::Start() {
    if (m_GameOverButton) {
        m_GiveUpListener = m_GameOverButton->OnClick.Subscribe([this] { OnDieClick(); });
    }
    // The dialog opens on the choice; no countdown runs until the player has confirmed giving up.
    SetActive(m_ChoicePanel, true);
    SetActive(m_TimerPanel, false);
    // Both launches get the same handlers, so either one suspends the countdown and reports its
    // result in the same way.
    for (Ads::IRewardedVideoLaunch* video : {m_RewardedVideo, m_BigRewardedVideo}) {
        if (video) {
            video->SetActivationHandler([this] { return OnVideoActivated(); });
            video->SetCompletionHandler([this](bool success) { OnRewardedVideo(success); });
        }
    }
}

void GameOverDialogBehaviour::OnDestroy() {
    m_GiveUpListener.Reset();
}

bool GameOverDialogBehaviour::OnVideoActivated() {
    // This flag makes Update ignore the timer; the GameOverTimer itself is not told to stop.
    m_TimerIsStopped = true;
    SetActive(m_TimerPanel, false);
    // A launch that cannot show a video reports nothing: the give-up button stays reachable.
    SetActive(m_ChoicePanel, true);
    return true;
}

void GameOverDialogBehaviour::OnRewardedVideo(bool success) {
    if (success) {
        if (m_Dispatcher) {
            // The dialog does not close itself: that is left to the resurrection handlers.
            m_Dispatcher->Resurrect();
        }
        return;
    }
    // Tells a countdown interrupted by the video from a video started straight from the choice.
    if (m_TimerWasStarted) {
        ResumeTimer();
    } else {
        // Never confirmed: the choice again, not a countdown that could never end the game.
        ShowChoice();
    }
}

void GameOverDialogBehaviour::OnDieClick() {
    if (!m_DialogManager) {
        return;
    }
    // The confirmation opens on the injected manager, not on the one that holds this dialog, so
    // closing it later leaves this dialog open.
    if (auto* confirmation = m_DialogManager->Open<GameOverConfirmationBehaviour>(ConfirmationDialog)) {
        confirmation->SetCallBack([this](bool yes) { OnConfirmClick(yes); });
    }
}

void GameOverDialogBehaviour::OnConfirmClick(bool yes) {
    if (yes) {
        StartTimer();
    }
    // Either answer closes the confirmation. After a no the choice panel is still showing and no
    // state has changed.
    if (m_DialogManager) {
        m_DialogManager->Close();
    }
}

void GameOverDialogBehaviour::StartTimer() {
    if (m_Timer) {
        // Update takes an inactive timer for a finished countdown, so the timer has to be running
        // before the next frame sees the flags set below.
        m_Timer->Start();
    }
    SetActive(m_ChoicePanel, false);
    m_TimerWasStarted = true;
    // A launch that showed no video left the countdown stopped; a confirmation runs it again.
    m_TimerIsStopped = false;
    // Each countdown may report one game over, so the mark of an earlier one is cleared.
    m_GameOverCalled = false;
    if (m_Dispatcher) {
        // The dispatcher hears of a countdown when it is confirmed; ResumeTimer does not tell it
        // again.
        m_Dispatcher->StartTimer();
    }
    SetActive(m_TimerPanel, true);
}

// Brings back a countdown that was already confirmed, so m_TimerWasStarted stays as it is and the
// dispatcher is not called.
void GameOverDialogBehaviour::ResumeTimer() {
    if (m_Timer) {
        m_Timer->Start();
    }
    m_TimerIsStopped = false;
    m_GameOverCalled = false;
    SetActive(m_TimerPanel, true);
    SetActive(m_ChoicePanel, false);
}

void GameOverDialogBehaviour::ShowChoice() {
    m_TimerIsStopped = true;
    SetActive(m_TimerPanel, false);
    SetActive(m_ChoicePanel, true);
}

void GameOverDialogBehaviour::Update(float) {
    // A game over needs a confirmed countdown that is neither suspended nor already reported, and
    // a timer that is no longer active.
    if (!m_TimerWasStarted || m_TimerIsStopped || m_GameOverCalled || !m_Timer || m_Timer->IsActive()) {
        return;
    }
    // Set before the call, so that neither the next frame nor anything GameOver sets off can
    // report it twice.
    m_GameOverCalled = true;
    if (m_Dispatcher) {
        m_Dispatcher->GameOver();
    }
}

void GameOverDialogBehaviour::SetActive(engine::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void GameOverTimerBarBehaviour::Update(float) {
    // Once the timer is inactive the bar keeps its last fill.
    if (m_Target && m_Timer && m_Timer->IsActive()) {
        // Completion is a fraction and the bar shows what is left: 0.25 done gives a fill of 0.75.
        m_Target->SetFillAmount(static_cast<float>(1.0 - m_Timer->GetCompletionPercents()));
    }
}

namespace {

engine::Rgba Blend(engine::Rgba a, engine::Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // The difference is taken as a double because it may be negative: from 200 to 100 at 0.25
        // gives 200 - 25 = 175.
        return static_cast<std::uint8_t>(std::lround(x + (static_cast<double>(y) - x) * t));
    };
    return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B), channel(a.A, b.A)};
}

}  // namespace

engine::Rgba GameOverTimerColorBehaviour::ColorAt(double completion) const {
    // Each half of the countdown spans one whole blend: 0.25 gives t = 0.5 between start and
    // middle, 0.75 gives t = 0.5 between middle and end. At 0.5 the colour is exactly the middle
    // one.
    return completion <= 0.5 ? Blend(m_StartColor, m_MidColor, 2.0 * completion)
                             : Blend(m_MidColor, m_EndColor, 2.0 * completion - 1.0);
}

void GameOverTimerColorBehaviour::Update(float) {
    // Without a timer the targets keep the start colour.
    const engine::Rgba colour = ColorAt(m_Timer ? m_Timer->GetCompletionPercents() : 0.0);
    for (engine::widgets::Graphic* target : m_Targets) {
        if (target) {
            target->SetColour(colour);
        }
    }
}

std::string GameOverTimerLabelBehaviour::Format(double seconds) {
    // Rounding up keeps 0:00 for the very end: 9.2 s left reads 0:10, 65 s reads 1:05, and a
    // negative rest counts as zero.
    const long whole = std::lround(std::ceil(std::max(0.0, seconds)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void GameOverTimerLabelBehaviour::Update(float) {
    if (auto* label = GetComponent<engine::widgets::Text>()) {
        const std::string text = Format(m_Timer ? m_Timer->GetRemainDuration() : 0.0);
        // Update runs every frame but the text changes once a second, so an equal text is not set
        // again.
        if (label->GetText() != text) {
            label->SetText(text);
        }
    }
}

void GameOverTextBehaviour::Start() {
    if (auto* label = GetComponent<engine::widgets::Text>()) {
        std::optional<std::string> text = m_Localization ? m_Localization->Translate(m_Key) : std::nullopt;
        // With no localization or no translation the key itself is shown.
        label->SetText(text ? *text : m_Key);
    }
}

void RestartGameButtonBehaviour::Awake() {
    if (auto* button = GetComponent<engine::widgets::Button>()) {
        // Keeps the subscription in a member, so the listener is tied to this component.
        m_Clicked = button->OnClick.Subscribe([this] { RestartGame(); });
    }
}

void RestartGameButtonBehaviour::RestartGame() {
    if (m_Transfer) {
        m_Transfer->OpenNewGameScene(true);
    }
}

engine::widgets::Text* AddGameOverText(engine::GameObject& object, const std::string& key, int size,
                                       engine::Rgba colour) {
    // Wrapped, and taps go through to the buttons beneath.
    constexpr ScreenKit::TextStyle gameOverText{.Wrap = true, .RaycastTarget = false};
    engine::widgets::Text* text = ScreenKit::Label(object, gameOverText.WithSize(size).WithColour(colour));
    text->SetText(key);
    // The key stands in as text until GameOverTextBehaviour translates it in Start. An empty key
    // gets no such behaviour, which leaves the text to another writer, such as the seconds label.
    if (!key.empty()) {
        object.AddComponent<GameOverTextBehaviour>()->m_Key = key;
    }
    return text;
}

namespace {

const engine::Rgba PanelText{0x33, 0x33, 0x44, 0xFF};
const engine::Rgba ButtonText{0xFF, 0xFF, 0xFF, 0xFF};

engine::GameObject* Label(engine::GameObject& parent, const char* name, const std::string& key, int size,
                          float y, float height, engine::Rgba colour = PanelText) {
    engine::GameObject* object = parent.CreateChild(name);
    ScreenKit::PlaceCentred(*object, 0.0f, y, 300.0f, height);
    AddGameOverText(*object, key, size, colour);
    return object;
}

engine::widgets::Button* MakeButton(engine::GameObject& parent, const char* name, const std::string& key,
                                    const char* sprite, float x, float y, float width = 240.0f) {
    engine::GameObject* object = parent.CreateChild(name);
    ScreenKit::PlaceCentred(*object, x, y, width, 64.0f);
    engine::widgets::Button* button = ScreenKit::Button(*object, sprite);
    // An empty key makes a button without a label, as for the close buttons.
    if (!key.empty()) {
        engine::GameObject* label = Label(*object, "Label", key, 24, 0.0f, 64.0f, ButtonText);
        // Label makes every text 300 wide; here it is cut to the button's width so that it wraps
        // inside.
        label->GetRectTransform().SetSizeDelta({width, 64.0f});
    }
    return button;
}

engine::GameObject* Panel(engine::GameObject& root, float width, float height) {
    BuildDialogPanel(root);
    ScreenKit::PlaceCentred(root, 0.0f, 0.0f, width, height);
    root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
    return &root;
}

engine::GameObject* Group(engine::GameObject& parent, const char* name) {
    engine::GameObject* group = parent.CreateChild(name);
    engine::RectTransform& rt = group->GetRectTransform();
    // Stretched over the parent with no size of its own, the group has the parent's centre, so its
    // children use the same coordinates as those placed on the panel.
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    return group;
}

}  // namespace

void GameOverDialogTemplates::BuildGameOver(engine::GameObject& root) {
    Panel(root, 340.0f, 440.0f);
    Label(root, "Title", "GUI/LastChanceTitle", 32, 170.0f, 50.0f);
    auto* dialog = root.AddComponent<GameOverDialogBehaviour>();

    // No rewarded video is offered while the game has no advertising.
    engine::GameObject* choice = Group(root, "ChoicePanel");
    Label(*choice, "Message", "GUI/LastChanceMessage", 22, 40.0f, 140.0f);
    dialog->m_GameOverButton = MakeButton(*choice, "GiveUpButton", "GUI/GiveUp", "button_red", 0.0f, -150.0f);

    engine::GameObject* timer = Group(root, "TimerPanel");
    Label(*timer, "Message", "GUI/LastChanceTimerMessage", 22, 60.0f, 100.0f);
    engine::GameObject* track = timer->CreateChild("Track");
    ScreenKit::PlaceCentred(*track, 0.0f, -60.0f, 280.0f, 28.0f);
    track->AddComponent<engine::widgets::Image>()->SetSprite("bar_background");
    engine::GameObject* fill = track->CreateChild("Fill");
    ScreenKit::PlaceCentred(*fill, 0.0f, 0.0f, 280.0f, 28.0f);
    auto* fillImage = fill->AddComponent<engine::widgets::Image>();
    // The fill amount set by GameOverTimerBarBehaviour shows on an image of the Filled type.
    fillImage->SetType(engine::widgets::Image::ImageType::Filled);
    fillImage->SetRaycastTarget(false);
    fill->AddComponent<GameOverTimerBarBehaviour>()->m_Target = fillImage;
    // The empty key keeps translation away from this text, which GameOverTimerLabelBehaviour
    // writes.
    engine::GameObject* seconds = Label(*timer, "Seconds", "", 30, -120.0f, 50.0f);
    seconds->AddComponent<GameOverTimerLabelBehaviour>();
    auto* colour = timer->AddComponent<GameOverTimerColorBehaviour>();
    colour->m_Targets = {fillImage, seconds->GetComponent<engine::widgets::Text>()};

    dialog->m_ChoicePanel = choice;
    dialog->m_TimerPanel = timer;
    // Hidden from the beginning, so the countdown does not show before the dialog's Start has set
    // the panels.
    timer->SetActive(false);
}

namespace {

void BuildConfirmationPanel(engine::GameObject& root) {
    Panel(root, 320.0f, 300.0f);
    Label(root, "Message", "GUI/GameOverConfirmation", 24, 50.0f, 120.0f);
    auto* confirmation = root.AddComponent<GameOverConfirmationBehaviour>();
    // Awake subscribes to the buttons it finds in these pointers and skips null ones, so they must
    // be set before it runs. At 130 wide and 75 off centre, the two answers leave a gap of 20
    // between them.
    confirmation->m_YesButton =
        MakeButton(root, "YesButton", "GUI/GiveUpYes", "button_red", -75.0f, -90.0f, 130.0f);
    confirmation->m_NoButton = MakeButton(root, "NoButton", "GUI/GiveUpNo", "button", 75.0f, -90.0f, 130.0f);
    confirmation->m_CloseButton = MakeButton(root, "CloseButton", "", "clear_button", 135.0f, 125.0f, 44.0f);
}

void BuildRestartPanel(engine::GameObject& root, const char* messageKey) {
    // Calls BuildDialogPanel directly instead of Panel, because the close button needs the
    // presenter it returns.
    DialogPresenterBehaviour* presenter = BuildDialogPanel(root);
    ScreenKit::PlaceCentred(root, 0.0f, 0.0f, 320.0f, 300.0f);
    root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
    Label(root, "Message", messageKey, 24, 50.0f, 120.0f);
    engine::widgets::Button* restart =
        MakeButton(root, "RestartButton", "GUI/NewLife", "button", 0.0f, -90.0f);
    // Goes on the button's own object, since Awake looks for the Button there.
    restart->GetGameObject().AddComponent<RestartGameButtonBehaviour>();
    engine::widgets::Button* close =
        MakeButton(root, "CloseButton", "", "clear_button", 135.0f, 125.0f, 44.0f);
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

void GameOverDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(GameOver, &BuildGameOver);
    templates.Register(Confirmation, &BuildConfirmationPanel);
    // The two restart dialogs share one builder and differ in their message key.
    templates.Register(Restart,
                       [](engine::GameObject& root) { BuildRestartPanel(root, "GUI/RestartMessage"); });
    templates.Register(HardModeRestart, [](engine::GameObject& root) {
        BuildRestartPanel(root, "GUI/HardModeRestartMessage");
    });
}

}  // namespace GameView
