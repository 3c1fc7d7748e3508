#include "flow/newgame/NewGameScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "flow/scenes/SceneLayout.h"

namespace NewGame {

namespace {

using namespace ProjectUtils::Layout;
using ProjectUtils::LocalizedLabel;

engine::widgets::Text* AddLocalized(engine::GameObject& object, std::string key, int size,
                                    engine::Rgba colour) {
    auto* text = AddText(object, key, size, colour);
    object.AddComponent<LocalizedLabel>()->m_Key = std::move(key);
    return text;
}

engine::GameObject* AddButton(engine::GameObject& parent, std::string name, std::string key,
                              std::string sprite, float x, float y, float width, float height) {
    engine::GameObject* object = parent.CreateChild(std::move(name));
    PlaceTopLeft(*object, x, y, width, height);
    AddImage(*object, std::move(sprite));
    object->AddComponent<engine::widgets::Button>();
    engine::GameObject* label = object->CreateChild("Label");
    Stretch(*label);
    AddLocalized(*label, std::move(key), 24, NewGameScene::ButtonTextColour);
    return object;
}

}  // namespace

Controller& NewGameScene::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    Stretch(*canvas);
    AddImage(*canvas, "", BackgroundColour)->SetRaycastTarget(false);

    engine::GameObject* title = canvas->CreateChild("Title");
    PlaceTopLeft(*title, 0.0f, 60.0f, 390.0f, 60.0f);
    AddLocalized(*title, "GUI/NewGameTitle", 32, TextColour);

    // The characters.
    engine::GameObject* characters = canvas->CreateChild("Characters");
    PlaceTopLeft(*characters, 0.0f, 150.0f, 390.0f, 260.0f);
    auto* selection = characters->AddComponent<CharacterSelectionBehaviour>();
    const float cell = 390.0f / static_cast<float>(Models.size());
    for (std::size_t i = 0; i < Models.size(); ++i) {
        const Model& model = Models[i];
        engine::GameObject* variant = characters->CreateChild(std::string(model.Name));
        engine::RectTransform& rt = variant->GetRectTransform();
        rt.SetAnchorMin({0.0f, 1.0f});
        rt.SetAnchorMax({0.0f, 1.0f});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta({100.0f, 100.0f});
        AddImage(*variant, std::string(model.Sprite));
        auto* button = variant->AddComponent<engine::widgets::Button>();
        button->SetTransition(engine::widgets::Selectable::Transition::None);
        auto* blackout = variant->AddComponent<BlackoutBehaviour>();
        blackout->m_Target = variant;
        // Faded, not darkened: a darker face would read as another skin tone.
        blackout->m_BlackoutColor = NewGameScene::UnselectedColour;
        auto* animation = variant->AddComponent<SelectionAnimation>();
        float x = cell * (static_cast<float>(i) + 0.5f);
        animation->m_NormalPosition = {x, -150.0f};
        animation->m_SelectedPosition = {x, -130.0f};
        animation->m_NormalScale = 1.0f;
        animation->m_SelectedScale = 1.3f;
        animation->m_Target = &rt;
        animation->m_Blackout = blackout;
        selection->m_Variants.push_back({std::string(model.Name), animation});
    }
    engine::GameObject* hands = characters->CreateChild("SelectHands");
    PlaceTopLeft(*hands, 165.0f, 210.0f, 60.0f, 50.0f);
    AddImage(*hands, "select_hand")->SetRaycastTarget(false);
    selection->m_SelectHands = hands;

    // The panel that moves up with the keyboard.
    engine::GameObject* panel = canvas->CreateChild("Panel");
    PlaceTopLeft(*panel, 20.0f, 440.0f, 350.0f, 360.0f);
    AddImage(*panel, "panel")->SetRaycastTarget(false);

    engine::GameObject* nameLabel = panel->CreateChild("NameLabel");
    PlaceTopLeft(*nameLabel, 20.0f, 16.0f, 310.0f, 36.0f);
    AddLocalized(*nameLabel, "GUI/NewGameNameLabel", 22, TextColour);

    engine::GameObject* nameObject = panel->CreateChild("NameField");
    PlaceTopLeft(*nameObject, 20.0f, 60.0f, 310.0f, 56.0f);
    AddImage(*nameObject, "name_field");
    auto* field = nameObject->AddComponent<engine::widgets::InputField>();
    engine::GameObject* fieldText = nameObject->CreateChild("Text");
    PlaceTopLeft(*fieldText, 16.0f, 0.0f, 240.0f, 56.0f);
    auto* fieldLabel = AddText(*fieldText, "", 26, TextColour, engine::widgets::HorizontalAlignment::Left);
    field->SetTextComponent(fieldLabel);
    engine::GameObject* placeholder = nameObject->CreateChild("Placeholder");
    PlaceTopLeft(*placeholder, 16.0f, 0.0f, 240.0f, 56.0f);
    auto* placeholderText =
        AddLocalized(*placeholder, "GUI/NewGameNamePlaceholder", 26, engine::Rgba{0x99, 0x99, 0x99, 0xFF});
    placeholderText->SetAlignment(engine::widgets::HorizontalAlignment::Left,
                                  engine::widgets::VerticalAlignment::Middle);
    field->SetPlaceholder(placeholderText);
    engine::GameObject* clear = nameObject->CreateChild("Clear");
    PlaceTopLeft(*clear, 262.0f, 8.0f, 40.0f, 40.0f);
    AddImage(*clear, "clear_button");
    auto* clearButton = clear->AddComponent<engine::widgets::Button>();
    auto* nameField = nameObject->AddComponent<NameFieldBehaviour>();
    nameField->m_Field = field;
    nameField->m_ClearButton = clearButton;

    engine::GameObject* tutorial = panel->CreateChild("Tutorial");
    PlaceTopLeft(*tutorial, 20.0f, 140.0f, 310.0f, 44.0f);
    auto* toggle = tutorial->AddComponent<engine::widgets::Toggle>();
    engine::GameObject* box = tutorial->CreateChild("Box");
    PlaceTopLeft(*box, 0.0f, 2.0f, 40.0f, 40.0f);
    toggle->SetTargetGraphic(AddImage(*box, "toggle_box"));
    engine::GameObject* check = box->CreateChild("Check");
    Stretch(*check);
    toggle->SetGraphic(AddImage(*check, "toggle_check"));
    engine::GameObject* tutorialLabel = tutorial->CreateChild("Label");
    PlaceTopLeft(*tutorialLabel, 52.0f, 0.0f, 258.0f, 44.0f);
    AddLocalized(*tutorialLabel, "GUI/NewGameTutorial", 22, TextColour)
        ->SetAlignment(engine::widgets::HorizontalAlignment::Left,
                       engine::widgets::VerticalAlignment::Middle);

    engine::GameObject* start =
        AddButton(*panel, "StartButton", "GUI/NewGameStart", "button", 40.0f, 250.0f, 270.0f, 70.0f);
    engine::GameObject* startDisabled = AddButton(*panel, "StartButtonDisabled", "GUI/NewGameStart",
                                                  "button_disabled", 40.0f, 250.0f, 270.0f, 70.0f);
    auto* disabledButton = startDisabled->GetComponent<engine::widgets::Button>();
    disabledButton->SetInteractable(false);
    disabledButton->SetTransition(engine::widgets::Selectable::Transition::None);

    auto* keyboard = panel->AddComponent<KeyboardHandleBehaviour>();
    keyboard->m_Target = &panel->GetRectTransform();

    auto* controller = canvas->AddComponent<Controller>();
    controller->m_EnabledState = start;
    controller->m_DisabledState = startDisabled;
    controller->m_NameField = field;
    controller->m_TutorialToggle = toggle;
    controller->m_CharacterSelection = selection;

    // What the scene's controls call.
    field->OnValueChanged.AddListener([controller](const std::string&) { controller->UpdateAvailability(); });
    for (const CharacterSelectionBehaviour::Variant& variant : selection->m_Variants) {
        auto* button = variant.Animation->GetComponent<engine::widgets::Button>();
        button->OnClick.AddListener([selection, controller, model = variant.Model] {
            selection->Select(model);
            controller->UpdateAvailability();
        });
    }
    start->GetComponent<engine::widgets::Button>()->OnClick.AddListener(
        [controller] { controller->StartGame(); });
    return *controller;
}

}  // namespace NewGame
