/*
 * Builds the speed panel and the bodies of the speed dialogs in code and registers each builder
 * under its template path. A builder receives an empty root object, adds child objects with their
 * rectangles and widgets, and then hands pointers to those widgets to the behaviours on the root.
 * The behaviours do the work later: they read these fields when they wake, start or update. The
 * pause and speed-up dialogs are a shared body plus a video offer, while the resume dialog has a
 * plain button in its place.
 */
#include "ui/speedup/SpeedUpTemplates.h"

#include <string>

#include "core/speedup/ads/RewardedVideoLocation.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/layer/DialogLayer.h"
#include "ui/dates/DateFormatterBehaviour.h"
#include "ui/speedup/SpeedUpTimeDialogBehaviour.h"
#include "ui/speedup/SpeedUpTimeIndicatorBehaviour.h"
#include "ui/speedup/SpeedUpTimePanelBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::widgets::Button;
using engine::widgets::Image;
using engine::widgets::Text;
using engine::widgets::VerticalAlignment;
using ScreenKit::Place;

// SpeedUpScreenshotTest.cpp looks for the date's letters by this colour and keeps its own copy, so
// change both together.
constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};

// Texts on one line's middle; taps go through them.
constexpr ScreenKit::TextStyle PanelText{
    .Colour = Ink, .Vertical = VerticalAlignment::Middle, .RaycastTarget = false};
// Derived from PanelText, so it keeps the ink colour, the middle alignment and the taps passing
// through.
constexpr ScreenKit::TextStyle TitleText = PanelText.Centred();

SpeedUpTimeIndicatorBehaviour* Indicator(GameObject& panel, const char* name, GameSpeed speed,
                                         const std::string& glyph, float x) {
    GameObject* object = panel.CreateChild(name);
    engine::RectTransform& rt = object->GetRectTransform();
    // Both anchors are the same point, the middle of the panel's left edge. The size below is
    // therefore the button's real size, and x is counted from that edge.
    rt.SetAnchorMin({0.0f, 0.5f});
    rt.SetAnchorMax({0.0f, 0.5f});
    rt.SetAnchoredPosition({x, 0.0f});
    rt.SetSizeDelta({44.0f, 44.0f});
    // White, so that the indicator's colours show as they are.
    Button* button = ScreenKit::Button(*object, "rounded_white");
    // Fetched after ScreenKit::Button, which is relied on to have put the Image on the object.
    // With a null target the indicator would never change its look.
    auto* background = object->GetComponent<Image>();
    GameObject* icon = object->CreateChild("Icon");
    // Stretched over the button with 8 units left free on each side, so the glyph gets 44 - 16 =
    // 28 units.
    Place(*icon, {0.0f, 0.0f}, {1.0f, 1.0f}, {8.0f, 8.0f}, {-8.0f, -8.0f});
    // Taps on the glyph have to reach the button behind it.
    ScreenKit::Icon(*icon, glyph)->SetRaycastTarget(false);

    auto* indicator = object->AddComponent<SpeedUpTimeIndicatorBehaviour>();
    indicator->m_Speed = speed;
    indicator->m_Target = background;
    // Awake subscribes to this button and skips a null one, so it has to be set before the
    // behaviour wakes.
    indicator->m_Button = button;
    // The scale goes to the whole button object, icon included: a speed that is not current is
    // drawn at 44 * 0.85 = 37.4 units.
    indicator->m_NormalState = {SpeedUpTemplates::NormalScale, SpeedUpTemplates::NormalColour};
    indicator->m_ActiveState = {SpeedUpTemplates::ActiveScale, SpeedUpTemplates::ActiveColour};
    return indicator;
}

void BuildPanel(GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetSizeDelta({SpeedUpTemplates::PanelWidth, SpeedUpTemplates::PanelHeight});
    auto* background = root.AddComponent<Image>();
    background->SetSprite("panel");

    GameObject* date = root.CreateChild("Date");
    // Spans the panel's full height, from 10 to 142 units off its left edge, which gives the text
    // 132 units a line.
    Place(*date, {0.0f, 0.0f}, {0.0f, 1.0f}, {10.0f, 0.0f}, {142.0f, 0.0f});
    auto* dateView = date->AddComponent<DateFormatterBehaviour>();
    // Long months and languages that write more take a second line rather than run under the
    // pause button.
    dateView->m_Label = ScreenKit::Label(*date, PanelText.WithSize(15));

    auto* panel = root.AddComponent<SpeedUpTimePanelBehaviour>();
    // The centres are 48 units apart and the buttons 44 wide, so 4 units stay free between
    // neighbours. The panel's Awake gives each listed indicator its action; one left out of the
    // list would ignore taps.
    panel->m_Indicators = {
        Indicator(root, "Pause", GameSpeed::Zero, "speed_pause", 170.0f),
        Indicator(root, "Play", GameSpeed::Normal, "speed_play", 218.0f),
        Indicator(root, "Fast", GameSpeed::First, "speed_fast", 266.0f),
    };
    // The time left of a pause shows over the pause button.
    GameObject* timer = root.CreateChild("Timer");
    engine::RectTransform& timerRect = timer->GetRectTransform();
    timerRect.SetAnchorMin({0.0f, 0.0f});
    timerRect.SetAnchorMax({0.0f, 0.0f});
    // The same 170 as the pause button's x, so move the two together.
    timerRect.SetAnchoredPosition({170.0f, -12.0f});
    timerRect.SetSizeDelta({64.0f, 22.0f});
    panel->m_TimerLabel = ScreenKit::Label(*timer, TitleText.WithSize(16));
    // Hidden from the start; the panel's UpdateView shows it while the delegate reports a running
    // timer.
    timer->SetActive(false);
}

// A dialog panel: a title, the message with the effect's length, and its buttons.
SpeedUpTimeDialogBehaviour* BuildDialog(GameObject& root, GameSpeed speed, const char* titleKey,
                                        const char* messageKey) {
    engine::RectTransform& rt = root.GetRectTransform();
    // The offsets of the children below are chosen for this size. The message, for example, keeps
    // 300 - 120 - 70 = 110 units of height.
    rt.SetSizeDelta({330.0f, 300.0f});
    root.AddComponent<Image>()->SetSprite("panel");
    BuildDialogPanel(root);

    GameObject* title = root.CreateChild("Title");
    // A strip along the top edge, from 12 to 64 units below it. The message starts at 70, which
    // leaves 6 units between them.
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -64.0f}, {-16.0f, -12.0f});
    ScreenKit::Translate(*ScreenKit::Label(*title, TitleText.WithSize(26)), titleKey);

    GameObject* message = root.CreateChild("Message");
    // The lowest 120 units stay free for the buttons that ActivateButton or LimitedUsePanel adds.
    Place(*message, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 120.0f}, {-20.0f, -70.0f});
    Text* messageLabel = ScreenKit::Label(*message, TitleText.WithSize(20));
    messageLabel->SetWordWrap(true);

    auto* dialog = root.AddComponent<SpeedUpTimeDialogBehaviour>();
    dialog->m_Speed = speed;
    dialog->m_MessageLabel = messageLabel;
    // A localization key rather than finished text: the dialog's Start formats it with the length
    // of the effect.
    dialog->m_MessageFormat.m_LocalizationPattern = messageKey;

    GameObject* close = root.CreateChild("Close");
    engine::RectTransform& closeRect = close->GetRectTransform();
    closeRect.SetAnchorMin({1.0f, 1.0f});
    closeRect.SetAnchorMax({1.0f, 1.0f});
    closeRect.SetAnchoredPosition({-26.0f, -26.0f});
    closeRect.SetSizeDelta({40.0f, 40.0f});
    close->AddComponent<Image>()->SetSprite("clear_button");
    // The lambda holds a bare pointer, so the listener is tied to the lifetime of root, the object
    // that owns the dialog behaviour.
    close->AddComponent<Button>()->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->Close(); });
    return dialog;
}

// The button that takes the speed the dialog offers.
void ActivateButton(GameObject& root, SpeedUpTimeDialogBehaviour* dialog, const char* textKey) {
    GameObject* button = root.CreateChild("Activate");
    engine::RectTransform& rt = button->GetRectTransform();
    rt.SetAnchorMin({0.5f, 0.0f});
    rt.SetAnchorMax({0.5f, 0.0f});
    // Counted from the bottom edge, inside the 120 units the message leaves free.
    rt.SetAnchoredPosition({0.0f, 60.0f});
    rt.SetSizeDelta({220.0f, 64.0f});
    Button* widget = ScreenKit::Button(*button, "button");
    // This sets the speed and does not close the dialog; that happens in UpdateView, once the
    // current speed matches.
    widget->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->Activate(); });
    ScreenKit::Translate(*ScreenKit::AddCaption(*widget, TitleText.WithSize(24).WithColour(White)), textKey);
}

// The paid choice: a rewarded video or its tickets, through the one launch every video button
// runs. Shown while the effect can be had now (a pause needs the server clock).
void LimitedUsePanel(GameObject& root, SpeedUpTimeDialogBehaviour* dialog, const char* textKey) {
    GameObject* panel = root.CreateChild("LimitedUse");
    // A strip from 20 to 100 units above the bottom edge, so it ends 20 units below the message.
    Place(*panel, {0.0f, 0.0f}, {1.0f, 0.0f}, {20.0f, 20.0f}, {-20.0f, 100.0f});
    // The dialog switches this object on and off as a whole, so whatever belongs to the offer has
    // to be its child.
    dialog->m_LimitedUsePanel = panel;

    GameObject* button = panel->CreateChild("VideoButton");
    engine::RectTransform& rt = button->GetRectTransform();
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetSizeDelta({240.0f, 64.0f});
    Button* widget = ScreenKit::Button(*button, "button_green");
    ScreenKit::Translate(*ScreenKit::AddCaption(*widget, TitleText.WithSize(24).WithColour(White)), textKey);
    // A badge on the button's top-left corner, clear of its caption.
    GameObject* mark = button->CreateChild("VideoMark");
    engine::RectTransform& markRect = mark->GetRectTransform();
    markRect.SetAnchorMin({0.0f, 1.0f});
    markRect.SetAnchorMax({0.0f, 1.0f});
    markRect.SetAnchoredPosition({6.0f, -6.0f});
    markRect.SetSizeDelta({30.0f, 30.0f});
    // The badge covers a corner of the button, so it must let taps through.
    ScreenKit::Icon(*mark, "rewarded_video")->SetRaycastTarget(false);
    // The location follows the dialog's speed when it starts.
    Ads::RewardedVideoLaunchBehaviour::AddTo(*widget, Ads::RewardedVideoLocation::None);
    // Read after AddTo, so that a component added by the launch is found. The dialog's Start uses
    // it to replace the None given above.
    dialog->m_RewardedVideo = button->GetComponent<Ads::RewardedVideoComponent>();
}

}  // namespace

void SpeedUpTemplates::Register(engine::Templates& templates) {
    // Template paths are string_view constants, while the registry is given std::string keys.
    templates.Register(std::string(PanelPath), &BuildPanel);
    // The same content as PauseTimePath below. The two paths are registered apart, so a change
    // meant for both pause dialogs has to be made twice.
    templates.Register(std::string(OldPauseTimePath), [](GameObject& root) {
        LimitedUsePanel(root,
                        BuildDialog(root, GameSpeed::Zero, "GUI/PauseTimeTitle", "GUI/PauseTimeMessage"),
                        "GUI/PauseTimeButton");
    });
    templates.Register(std::string(PauseTimePath), [](GameObject& root) {
        LimitedUsePanel(root,
                        BuildDialog(root, GameSpeed::Zero, "GUI/PauseTimeTitle", "GUI/PauseTimeMessage"),
                        "GUI/PauseTimeButton");
    });
    templates.Register(std::string(SpeedUpTimePath), [](GameObject& root) {
        LimitedUsePanel(root,
                        BuildDialog(root, GameSpeed::First, "GUI/SpeedUpTimeTitle", "GUI/SpeedUpTimeMessage"),
                        "GUI/SpeedUpTimeButton");
    });
    // Returning to normal speed has no video location, so this dialog gets the plain button, and
    // its m_LimitedUsePanel stays null.
    templates.Register(std::string(OldResumeTimePath), [](GameObject& root) {
        SpeedUpTimeDialogBehaviour* dialog =
            BuildDialog(root, GameSpeed::Normal, "GUI/ResumeTimeTitle", "GUI/ResumeTimeMessage");
        ActivateButton(root, dialog, "GUI/ResumeTimeButton");
    });
}

}  // namespace GameView
