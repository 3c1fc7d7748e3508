/*
 * Builds the speech bubbles from one table of looks. Register adds a builder for each row under
 * its path, and CreatePathResolver maps speaker names to those same paths, so a dialog opens
 * properly only when both tables agree. Each built root carries the orientation and panel
 * components that DialogPerformer looks for, with the label and the control already wired to them.
 */
#include "tutorial/dialogs/TutorialDialogTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "tutorial/dialogs/TutorialDialogBehaviours.h"
#include "util/ui/kit/ScreenKit.h"

namespace Tutorial {

namespace {

using engine::GameObject;

constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};
constexpr ScreenKit::TextStyle MessageText =
    ScreenKit::TextStyle{.Size = 22, .Colour = Ink, .RaycastTarget = false}.Centred();
// Inherits the centring and the ignored raycasts, so a tap on the caption reaches the button below
// it.
constexpr ScreenKit::TextStyle CaptionText = MessageText.WithColour(White).WithSize(20);
constexpr float Margin = 16.0f;
constexpr float BubbleHeight = 190.0f;
constexpr float BubbleLift = 130.0f;
constexpr float SpeakerSize = 96.0f;

enum class Control { Continue, Close };

// What differs between the templates; sizes and distances are shared by all of them.
struct Look {
    std::string_view Path;
    std::string_view SpeakerSprite;  // empty: no speaker
    DialogOrientation Orientation;
    bool AtTop;
    Control Kind;
    // No row below sets this, so they all share one bubble picture.
    std::string_view BubbleSprite = "tutorial_bubble";
};

// The paths repeat those in Speakers and must be changed together: a speaker whose path has no row
// here names a template that Register never adds.
constexpr Look Looks[] = {
    {TutorialDialogTemplates::DefaultPath, "tutorial_guide", DialogOrientation::Right, false,
     Control::Continue},
    {"Prefabs/MetaTutorialDialogPanel", "tutorial_quenby", DialogOrientation::Right, false,
     Control::Continue},
    {"Prefabs/MetaIntroTutorialDialogPanel", "tutorial_father", DialogOrientation::Right, false,
     Control::Continue},
    {"Prefabs/GoalsTutorialDialogPanel", "", DialogOrientation::Right, true, Control::Continue},
    {"Prefabs/DailyBonusTutorialDialogPanel", "tutorial_guide", DialogOrientation::Left, true,
     Control::Continue},
    {"Prefabs/MetaTutorialDialogPanel2", "tutorial_quenby", DialogOrientation::Right, false, Control::Close},
    {"Prefabs/TutorialDialogPanel2", "tutorial_guide", DialogOrientation::Right, false, Control::Close},
    {"Prefabs/MetaIntroTutorialDialogPanel2", "tutorial_father", DialogOrientation::Right, false,
     Control::Close},
    {"Prefabs/TutorialDialogPanel3", "tutorial_guide", DialogOrientation::Left, false, Control::Continue},
    {"Prefabs/FatherAndGirlsDialogPanel", "tutorial_family", DialogOrientation::Right, false,
     Control::Continue},
    {"Prefabs/TutorialDialogPanelEmpty", "", DialogOrientation::Right, false, Control::Continue},
    {"Prefabs/TutorialDialogPanelBank", "tutorial_banker", DialogOrientation::Right, false,
     Control::Continue},
    {"Prefabs/AccommodationTutorialDialogPanel", "tutorial_guide", DialogOrientation::Left, true,
     Control::Continue},
};

// Fills an empty root with the whole bubble. The child names are part of the contract, as
// "Bubble/Message", "Bubble/Continue" and "Bubble/Close" are used to find the parts.
void BuildBubble(GameObject& root, const Look& look) {
    root.AddComponent<TutorialDialogOrientationBehaviour>()->Orientation = look.Orientation;
    auto* panel = root.AddComponent<TutorialDialogPanelBehaviour>();

    GameObject* bubble = root.CreateChild("Bubble");
    // Anchor and pivot share this height, so the lift is measured from the screen edge to the
    // bubble's nearest edge: 130 up from the bottom, or 130 down from the top.
    const float y = look.AtTop ? 1.0f : 0.0f;
    engine::RectTransform& rt = bubble->GetRectTransform();
    rt.SetAnchorMin({0.0f, y});
    rt.SetAnchorMax({1.0f, y});
    rt.SetPivot({0.5f, y});
    const float lift = look.AtTop ? -BubbleLift : BubbleLift;
    rt.SetAnchoredPosition({0.0f, lift});
    // The anchors span the full width, so the size is relative to it: a parent 400 wide gives a
    // bubble of 400 - 32 = 368, with 16 free on each side.
    rt.SetSizeDelta({-2.0f * Margin, BubbleHeight});
    ScreenKit::Icon(*bubble, look.BubbleSprite);

    if (!look.SpeakerSprite.empty()) {
        GameObject* speaker = bubble->CreateChild("Speaker");
        const float x = look.Orientation == DialogOrientation::Left ? 0.0f : 1.0f;
        ScreenKit::PlaceAt(*speaker, {x, 1.0f}, {0.0f, 0.0f}, {SpeakerSize, SpeakerSize});
        // With the pivot in its lower corner the speaker stands on the bubble's top edge, flush
        // with its side. Above a bubble at the top, 96 of the 130 free units are taken.
        speaker->GetRectTransform().SetPivot({x, 0.0f});
        ScreenKit::Icon(*speaker, look.SpeakerSprite)->SetRaycastTarget(false);
    }

    GameObject* messageObject = bubble->CreateChild("Message");
    // The larger inset at the bottom keeps the text clear of the continue button, leaving 190 - 58
    // - 16 = 116 for the message.
    ScreenKit::Place(*messageObject, {0.0f, 0.0f}, {1.0f, 1.0f}, {Margin, 58.0f}, {-Margin, -Margin});
    engine::widgets::Text* label = ScreenKit::Label(*messageObject, MessageText);
    auto* message = messageObject->AddComponent<TutorialMessageBehaviour>();
    ScreenKit::BindText(message->OnTextChanged, *label);
    // Without this link the panel would drop each message silently.
    panel->Message = message;

    engine::widgets::Button* control = nullptr;
    if (look.Kind == Control::Continue) {
        GameObject* button = bubble->CreateChild("Continue");
        ScreenKit::PlaceAt(*button, {1.0f, 0.0f}, {-Margin, 12.0f}, {150.0f, 40.0f});
        control = ScreenKit::Button(*button, "button");
        ScreenKit::Translate(*ScreenKit::AddCaption(*control, CaptionText),
                             TutorialDialogTemplates::ContinueKey);
    } else {
        GameObject* button = bubble->CreateChild("Close");
        ScreenKit::PlaceAt(*button, {1.0f, 1.0f}, {-8.0f, -8.0f}, {40.0f, 40.0f});
        control = ScreenKit::Button(*button, "button");
        ScreenKit::AddCaption(*control, CaptionText)->SetText("✕");
    }
    // Both kinds of control end in the same call, so the close button also finishes the wait;
    // neither hides the dialog itself.
    control->OnClick.AddListener([panel] { panel->Done(); });
}

}  // namespace

void TutorialDialogTemplates::Register(engine::Templates& templates) {
    for (const Look& look : Looks) {
        // The reference outlives this call because Looks has static storage; a local table would
        // leave the builders dangling.
        templates.Register(std::string(look.Path), [&look](GameObject& root) { BuildBubble(root, look); });
    }
}

std::shared_ptr<TutorialDialogPathResolver> TutorialDialogTemplates::CreatePathResolver() {
    auto resolver = std::make_shared<TutorialDialogPathResolver>(std::string(DefaultPath));
    for (const Speaker& speaker : Speakers) {
        resolver->SetPath(speaker.Name, std::string(speaker.Path));
    }
    return resolver;
}

}  // namespace Tutorial
