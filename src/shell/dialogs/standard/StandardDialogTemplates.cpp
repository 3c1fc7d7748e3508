/*
 * Builds the panels of the confirmation and information dialogs and registers a builder for each
 * under its template path. A builder gives the root object a title and message, adds the component
 * that takes the answer, then the buttons whose clicks call it. At the end the component receives
 * the text widgets, through which texts can be set once the dialog is open. The item panel reuses
 * the ordinary confirmation and translates fixed texts of its own.
 */
#include "shell/dialogs/standard/StandardDialogTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/dialogs/standard/DialogConfirmationBehaviour.h"
#include "shell/dialogs/standard/DialogInfoBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using ScreenKit::Translate;

constexpr float PanelWidth = 340.0f;
constexpr float PanelHeight = 300.0f;

// The panel with its title and message; the buttons go below them.
struct Panel {
    Text* Title;
    Text* Message;
};

Panel BuildPanel(GameObject& root) {
    PanelParts::BuildRoot(root, {PanelWidth, PanelHeight});
    Text* title = PanelParts::AddTitle(root);
    return {title, PanelParts::AddMessage(root, 90.0f, 80.0f)};
}

// A button at the bottom of the panel, left or right half or the whole width.
engine::widgets::Button* BuildButton(GameObject& panel, const char* name, float fromX, float toX,
                                     bool primary, Text*& label) {
    auto* button =
        PanelParts::AddBottomButton(panel, name, fromX, toX, primary ? "button" : "button_secondary");
    label = PanelParts::AddCaption(button->GetGameObject(), 24);
    return button;
}

// Confirm on the right as the main choice; the opposite panel makes declining the main choice.
DialogConfirmationBehaviour* BuildConfirmation(GameObject& root, bool opposite) {
    Panel panel = BuildPanel(root);
    auto* confirmation = root.AddComponent<DialogConfirmationBehaviour>();
    // BuildButton fills these through its reference parameter, so SetLabels has to come after both
    // buttons are built.
    Text* confirmLabel = nullptr;
    Text* declineLabel = nullptr;
    auto* decline = BuildButton(root, "Decline", 0.0f, 0.5f, opposite, declineLabel);
    auto* confirm = BuildButton(root, "Confirm", 0.5f, 1.0f, !opposite, confirmLabel);
    if (opposite) {
        // The main choice stays on the right.
        PanelParts::PlaceInBottomRow(confirm->GetGameObject(), 0.0f, 0.5f);
        // Only the places are swapped: Confirm now spans 0 to 0.5 and Decline 0.5 to 1. Names and
        // click handlers stay, so "Confirm" answers true from the left half.
        PanelParts::PlaceInBottomRow(decline->GetGameObject(), 0.5f, 1.0f);
    }
    // The listeners hold a plain pointer, which works because the component sits on the same root
    // that carries the buttons.
    confirm->OnClick.AddListener([confirmation] { confirmation->Confirm(true); });
    decline->OnClick.AddListener([confirmation] { confirmation->Confirm(false); });
    confirmation->SetLabels(panel.Title, panel.Message, confirmLabel, declineLabel);
    return confirmation;
}

}  // namespace

void StandardDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Confirm.Path), [](GameObject& root) { BuildConfirmation(root, false); });
    templates.Register(std::string(ConfirmOpposite.Path),
                       [](GameObject& root) { BuildConfirmation(root, true); });
    templates.Register(std::string(ConfirmItem.Path), [](GameObject& root) {
        BuildConfirmation(root, false);
        // These paths must match the object names given by the builders, such as "Confirm" with
        // its "Label" child.
        Translate(*root.Find("Title")->GetComponent<Text>(), "GUI/AreYouSure");
        Translate(*root.Find("Message")->GetComponent<Text>(), "GUI/ConfirmItemMessage");
        Translate(*root.Find("Confirm/Label")->GetComponent<Text>(), "GUI/Yes");
        Translate(*root.Find("Decline/Label")->GetComponent<Text>(), "GUI/No");
    });
    templates.Register(std::string(Info.Path), [](GameObject& root) {
        Panel panel = BuildPanel(root);
        auto* info = root.AddComponent<DialogInfoBehaviour>();
        Text* doneLabel = nullptr;
        // A single button over the middle 60 percent of the row, from 0.2 to 0.8.
        auto* done = BuildButton(root, "Done", 0.2f, 0.8f, true, doneLabel);
        done->OnClick.AddListener([info] { info->Done(); });
        info->SetLabels(panel.Title, panel.Message, doneLabel);
    });
}

}  // namespace GameView
