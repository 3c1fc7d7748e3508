/*
 * Builds the whole new-game screen in code and returns its controller. Under one canvas it places
 * the title, the row of characters and a panel with the name field, tutorial toggle and start
 * buttons. The behaviours are then given pointers to these widgets, and the listeners are
 * connected last, when every object they use exists. A name change or a character tap ends in
 * UpdateAvailability, and a tap on the enabled start button ends in StartGame.
 */
#include "flow/newgame/NewGameScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "flow/newgame/KeyboardHandleBehaviour.h"
#include "flow/newgame/names/NameFieldBehaviour.h"
#include "util/audio/SoundLibrary.h"
#include "util/ui/kit/ScreenKit.h"

namespace NewGame {

namespace {

using engine::widgets::HorizontalAlignment;
using engine::widgets::VerticalAlignment;

constexpr engine::Rgba PlaceholderColour{0x99, 0x99, 0x99, 0xFF};

// The screen's texts: centred, in its text colour, taps go through them.
constexpr ScreenKit::TextStyle ScreenText =
    ScreenKit::TextStyle{.Colour = NewGameScene::TextColour, .RaycastTarget = false}.Centred();
// Labels beside a control or inside the field start at their left edge, while the other texts stay
// centred.
constexpr ScreenKit::TextStyle LeftText =
    ScreenText.Aligned(HorizontalAlignment::Left, VerticalAlignment::Middle);
constexpr ScreenKit::TextStyle ButtonText =
    ScreenText.WithSize(24).WithColour(NewGameScene::ButtonTextColour);

}  // namespace

Controller& NewGameScene::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    Quenby::Audio::SoundLibrary::AddTo(*canvas);
    ScreenKit::Stretch(*canvas);
    engine::widgets::Image* background = ScreenKit::Icon(*canvas);
    background->SetColour(BackgroundColour);
    // The background covers the canvas and is only a picture, so it takes no taps.
    background->SetRaycastTarget(false);

    engine::widgets::Text* title =
        ScreenKit::AddLabel(*canvas, "Title", {0.0f, 60.0f, 390.0f, 60.0f}, ScreenText.WithSize(32));
    title->SetText("GUI/NewGameTitle");
    ScreenKit::Translate(*title, "GUI/NewGameTitle");

    // The characters.
    engine::GameObject* characters = canvas->CreateChild("Characters");
    ScreenKit::PlaceTopLeft(*characters, 0.0f, 150.0f, 390.0f, 260.0f);
    auto* selection = characters->AddComponent<CharacterSelectionBehaviour>();
    // The width is shared equally. Two models would get 195 each, with centres at 97.5 and 292.5.
    const float cell = 390.0f / static_cast<float>(Models.size());
    for (std::size_t i = 0; i < Models.size(); ++i) {
        const Model& model = Models[i];
        engine::GameObject* variant = characters->CreateChild(std::string(model.Name));
        // Hung from the parent's top-left corner by its centre; the animation moves it there.
        ScreenKit::Place(*variant, {0.0f, 1.0f}, {0.0f, 1.0f}, {-50.0f, -50.0f}, {50.0f, 50.0f});
        auto* button = ScreenKit::Button(*variant, model.Sprite);
        // The button has no colour change of its own, so the tint is left to BlackoutBehaviour.
        button->SetTransition(engine::widgets::Selectable::Transition::None);
        auto* blackout = variant->AddComponent<BlackoutBehaviour>();
        // The target is the variant itself, so the fade takes in its own picture and any child
        // graphics.
        blackout->m_Target = variant;
        // Faded, not darkened: a darker face would read as another skin tone.
        blackout->m_BlackoutColor = NewGameScene::UnselectedColour;
        auto* animation = variant->AddComponent<SelectionAnimation>();
        float x = cell * (static_cast<float>(i) + 0.5f);
        // Heights are negative because they count from the parent's top edge: the centre rests 150
        // below it and rises by 20 when selected.
        animation->m_NormalPosition = {x, -150.0f};
        animation->m_SelectedPosition = {x, -130.0f};
        animation->m_NormalScale = 1.0f;
        // Replaces the class default of 1.2. The 100-unit picture grows to 130.
        animation->m_SelectedScale = 1.3f;
        animation->m_Target = &variant->GetRectTransform();
        animation->m_Blackout = blackout;
        // The order here follows Models, and the model name is what Select later compares.
        selection->m_Variants.push_back({std::string(model.Name), animation});
    }
    // Centred in the row, as 165 + 60 / 2 is half of 390, and below the resting pictures, which
    // end at 200.
    engine::widgets::Image* hands =
        ScreenKit::AddIcon(*characters, "SelectHands", {165.0f, 210.0f, 60.0f, 50.0f}, "select_hand");
    hands->SetRaycastTarget(false);
    selection->m_SelectHands = &hands->GetGameObject();

    // The panel that moves up with the keyboard.
    engine::widgets::Image* panelImage =
        ScreenKit::AddIcon(*canvas, "Panel", {20.0f, 440.0f, 350.0f, 360.0f}, "panel");
    panelImage->SetRaycastTarget(false);
    engine::GameObject* panel = &panelImage->GetGameObject();

    engine::widgets::Text* nameLabel =
        ScreenKit::AddLabel(*panel, "NameLabel", {20.0f, 16.0f, 310.0f, 36.0f}, ScreenText.WithSize(22));
    nameLabel->SetText("GUI/NewGameNameLabel");
    ScreenKit::Translate(*nameLabel, "GUI/NewGameNameLabel");

    engine::GameObject* nameObject =
        &ScreenKit::AddIcon(*panel, "NameField", {20.0f, 60.0f, 310.0f, 56.0f}, "name_field")
             ->GetGameObject();
    auto* field = nameObject->AddComponent<engine::widgets::InputField>();
    // The text ends at 16 + 240 = 256, which keeps it clear of the button that starts at 262.
    engine::widgets::Text* nameText =
        ScreenKit::AddLabel(*nameObject, "Text", {16.0f, 0.0f, 240.0f, 56.0f}, LeftText.WithSize(26));
    field->SetTextComponent(nameText);
    // A child of the text object, so the caret shares the text's coordinates.
    engine::widgets::Image* caret = ScreenKit::Icon(*nameText->GetGameObject().CreateChild("Caret"));
    caret->SetColour(NewGameScene::TextColour);
    field->SetCaret(caret);
    // Takes the same rectangle and size as the typed text, so the hint stands where the name will
    // appear.
    engine::widgets::Text* placeholder =
        ScreenKit::AddLabel(*nameObject, "Placeholder", {16.0f, 0.0f, 240.0f, 56.0f},
                            LeftText.WithSize(26).WithColour(PlaceholderColour));
    placeholder->SetText("GUI/NewGameNamePlaceholder");
    ScreenKit::Translate(*placeholder, "GUI/NewGameNamePlaceholder");
    field->SetPlaceholder(placeholder);
    auto* clearButton =
        ScreenKit::AddButton(*nameObject, "Clear", {262.0f, 8.0f, 40.0f, 40.0f}, "clear_button");
    auto* nameField = nameObject->AddComponent<NameFieldBehaviour>();
    // NameFieldBehaviour reads both pointers in its Start, so they must be set before that runs.
    nameField->m_Field = field;
    nameField->m_ClearButton = clearButton;

    engine::GameObject* tutorial = panel->CreateChild("Tutorial");
    ScreenKit::PlaceTopLeft(*tutorial, 20.0f, 140.0f, 310.0f, 44.0f);
    auto* toggle = tutorial->AddComponent<engine::widgets::Toggle>();
    engine::widgets::Image* box =
        ScreenKit::AddIcon(*tutorial, "Box", {0.0f, 2.0f, 40.0f, 40.0f}, "toggle_box");
    toggle->SetTargetGraphic(box);
    engine::GameObject* check = box->GetGameObject().CreateChild("Check");
    ScreenKit::Stretch(*check);
    // The check mark is the graphic that shows the on state, while the box stays visible in both.
    toggle->SetGraphic(ScreenKit::Icon(*check, "toggle_check"));
    engine::widgets::Text* tutorialLabel =
        ScreenKit::AddLabel(*tutorial, "Label", {52.0f, 0.0f, 258.0f, 44.0f}, LeftText.WithSize(22));
    tutorialLabel->SetText("GUI/NewGameTutorial");
    ScreenKit::Translate(*tutorialLabel, "GUI/NewGameTutorial");

    // Two buttons in one place: the start, and its disabled look while a start is not possible.
    engine::widgets::Button* startButtons[2] = {};
    const char* const startSprites[2] = {"button", "button_disabled"};
    const char* const startNames[2] = {"StartButton", "StartButtonDisabled"};
    for (int i = 0; i < 2; ++i) {
        // Both get the same rectangle, so swapping them looks like one button changing state.
        startButtons[i] =
            ScreenKit::AddButton(*panel, startNames[i], {40.0f, 250.0f, 270.0f, 70.0f}, startSprites[i]);
        engine::widgets::Text* caption = ScreenKit::AddCaption(*startButtons[i], ButtonText);
        caption->SetText("GUI/NewGameStart");
        ScreenKit::Translate(*caption, "GUI/NewGameStart");
    }
    engine::GameObject* start = &startButtons[0]->GetGameObject();
    engine::GameObject* startDisabled = &startButtons[1]->GetGameObject();
    startButtons[1]->SetInteractable(false);
    // The sprite already shows the disabled look, so no further tint is laid over it.
    startButtons[1]->SetTransition(engine::widgets::Selectable::Transition::None);

    // Sits on the panel, so the name field, the toggle and both start buttons rise together.
    auto* keyboard = panel->AddComponent<KeyboardHandleBehaviour>();
    keyboard->m_Target = &panel->GetRectTransform();

    auto* controller = canvas->AddComponent<Controller>();
    // Controller shows exactly one of these two objects, depending on whether a name and a model
    // are present.
    controller->m_EnabledState = start;
    controller->m_DisabledState = startDisabled;
    controller->m_NameField = field;
    controller->m_TutorialToggle = toggle;
    controller->m_CharacterSelection = selection;

    // What the scene's controls call.
    field->OnValueChanged.AddListener([controller](const std::string&) { controller->UpdateAvailability(); });
    for (const CharacterSelectionBehaviour::Variant& variant : selection->m_Variants) {
        // The animation and the button were added to the same object above, so the one leads to
        // the other.
        auto* button = variant.Animation->GetComponent<engine::widgets::Button>();
        // The model name is captured by value, so the listener keeps its own copy after the loop.
        button->OnClick.AddListener([selection, controller, model = variant.Model] {
            // Select must come first, because UpdateAvailability reads the choice it stores.
            selection->Select(model);
            controller->UpdateAvailability();
        });
    }
    // Only the working button starts a game; the disabled one gets no listener.
    startButtons[0]->OnClick.AddListener([controller] { controller->StartGame(); });
    return *controller;
}

}  // namespace NewGame
