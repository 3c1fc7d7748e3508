/*
 * Builds the confirmation and information dialogs in code and registers each under the path of its
 * dialog name. Every template starts from the same centred panel with a title and a message, adds
 * its buttons along the bottom edge, and connects their clicks to a behaviour on the root. That
 * behaviour receives the labels through SetLabels, while the item confirmation also attaches
 * translations of fixed keys to them. The child names given while building serve as lookup paths
 * later, so the two must stay in step.
 */
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "ui/dialogs/DialogBehaviours.h"
#include "ui/dialogs/DialogInstallers.h"
#include "ui/dialogs/DialogNames.h"
#include "ui/dialogs/StandardDialogs.h"
#include "ui/providers/TemplateBehaviours.h"
#include "ui/topbar/TemplateLayout.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::HorizontalAlignment;
using engine::widgets::Text;
using engine::widgets::VerticalAlignment;

constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};
constexpr float PanelWidth = 340.0f;
constexpr float PanelHeight = 300.0f;

using GameTopBar::Place;

Text* Label(GameObject& object, int fontSize, engine::Rgba colour) {
    auto* text = object.AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColour(colour);
    text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    // A label lies over its button's image; as a raycast target it would take the taps meant for
    // the button.
    text->SetRaycastTarget(false);
    return text;
}

// The panel with its title and message; the buttons go below them.
struct Panel {
    Text* Title;
    Text* Message;
};

Panel BuildPanel(GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    // Both anchors sit on the centre point, so the size delta is the whole size of the panel.
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetSizeDelta({PanelWidth, PanelHeight});
    root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
    BuildDialogPanel(root);
    GameObject* title = root.CreateChild("Title");
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -70.0f}, {-16.0f, -16.0f});
    GameObject* message = root.CreateChild("Message");
    // The message fills what the title and buttons leave: 90 units free below and 80 above, so 130
    // of the 300 in height.
    Place(*message, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 90.0f}, {-20.0f, -80.0f});
    return {Label(*title, 30, Ink), Label(*message, 22, Ink)};
}

// A button at the bottom of the panel, left or right half or the whole width.
engine::widgets::Button* BuildButton(GameObject& panel, const char* name, float fromX, float toX,
                                     bool primary, Text*& label) {
    GameObject* object = panel.CreateChild(name);
    // The strip runs from 20 to 76 above the bottom edge, so it ends 14 units below the message. A
    // half-width button is 170 - 24 = 146 units wide.
    Place(*object, {fromX, 0.0f}, {toX, 0.0f}, {12.0f, 20.0f}, {-12.0f, 76.0f});
    auto* image = object->AddComponent<engine::widgets::Image>();
    image->SetSprite(primary ? "button" : "button_secondary");
    auto* button = object->AddComponent<engine::widgets::Button>();
    button->SetTargetGraphic(image);
    GameObject* text = object->CreateChild("Label");
    Place(*text, {0.0f, 0.0f}, {1.0f, 1.0f}, {4.0f, 4.0f}, {-4.0f, -4.0f});
    // The label goes back through the reference parameter because the caller needs it for
    // SetLabels.
    label = Label(*text, 24, White);
    return button;
}

// Confirm on the right as the main choice; the opposite panel makes declining the main choice.
DialogConfirmationBehaviour* BuildConfirmation(GameObject& root, bool opposite) {
    Panel panel = BuildPanel(root);
    auto* confirmation = root.AddComponent<DialogConfirmationBehaviour>();
    Text* confirmLabel = nullptr;
    Text* declineLabel = nullptr;
    // The flag picks the sprite: with opposite set, Decline gets the primary one and Confirm the
    // secondary one.
    auto* decline = BuildButton(root, "Decline", 0.0f, 0.5f, opposite, declineLabel);
    auto* confirm = BuildButton(root, "Confirm", 0.5f, 1.0f, !opposite, confirmLabel);
    if (opposite) {
        // The main choice stays on the right.
        Place(confirm->GetGameObject(), {0.0f, 0.0f}, {0.5f, 0.0f}, {12.0f, 20.0f}, {-12.0f, 76.0f});
        // Only the rectangles are swapped; names, listeners and labels stay with their buttons, so
        // Confirm still answers true from the left half.
        Place(decline->GetGameObject(), {0.5f, 0.0f}, {1.0f, 0.0f}, {12.0f, 20.0f}, {-12.0f, 76.0f});
    }
    // Both buttons lead to the same method and differ in the answer they pass.
    confirm->OnClick.AddListener([confirmation] { confirmation->Confirm(true); });
    decline->OnClick.AddListener([confirmation] { confirmation->Confirm(false); });
    confirmation->SetLabels(panel.Title, panel.Message, confirmLabel, declineLabel);
    return confirmation;
}

// A label of the template's own key.
void Translated(Text* text, const char* key) {
    // The translation sits on the label's own object and writes each text it reports into that
    // label.
    auto* translation = text->GetGameObject().AddComponent<ScreenTranslationBehaviour>();
    translation->m_String.m_LocalizationPattern = key;
    translation->m_OnTextChanged.AddListener([text](const std::string& value) { text->SetText(value); });
}

}  // namespace

void RegisterStandardDialogTemplates(engine::Templates& templates) {
    // PathOf is dereferenced without a fallback, so every name registered here must have a path.
    templates.Register(std::string(*DialogNames::PathOf(DialogNames::Confirm)),
                       [](GameObject& root) { BuildConfirmation(root, false); });
    templates.Register(std::string(*DialogNames::PathOf(DialogNames::ConfirmOpposite)),
                       [](GameObject& root) { BuildConfirmation(root, true); });
    // Taking an item that leaves too little money: the texts are the panel's own.
    templates.Register(std::string(*DialogNames::PathOf(DialogNames::ConfirmItem)), [](GameObject& root) {
        BuildConfirmation(root, false);
        // These paths repeat the child names from BuildPanel and BuildButton; rename a child there
        // and its path here must follow.
        Translated(root.Find("Title")->GetComponent<Text>(), "GUI/AreYouSure");
        Translated(root.Find("Message")->GetComponent<Text>(), "GUI/ConfirmItemMessage");
        Translated(root.Find("Confirm/Label")->GetComponent<Text>(), "GUI/Yes");
        Translated(root.Find("Decline/Label")->GetComponent<Text>(), "GUI/No");
    });
    templates.Register(std::string(*DialogNames::PathOf(DialogNames::Info)), [](GameObject& root) {
        Panel panel = BuildPanel(root);
        auto* info = root.AddComponent<DialogInfoBehaviour>();
        Text* doneLabel = nullptr;
        // A single button, centred: from 0.2 to 0.8 of 340 is 204 units, less 12 on each side
        // makes 180.
        auto* done = BuildButton(root, "Done", 0.2f, 0.8f, true, doneLabel);
        done->OnClick.AddListener([info] { info->Done(); });
        info->SetLabels(panel.Title, panel.Message, doneLabel);
    });
}

}  // namespace GameView
