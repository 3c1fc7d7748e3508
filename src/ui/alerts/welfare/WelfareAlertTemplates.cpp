#include "ui/alerts/welfare/WelfareAlertTemplates.h"

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "ui/alerts/welfare/WelfareAlertBehaviours.h"
#include "ui/alerts/welfare/WelfareAlertNavigator.h"
#include "ui/dialogs/DialogBehaviours.h"
#include "ui/providers/TemplateBehaviours.h"
#include "ui/topbar/TemplateLayout.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::HorizontalAlignment;
using engine::widgets::Text;
using engine::widgets::VerticalAlignment;
using GameTopBar::Place;

constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};
constexpr float PanelWidth = 340.0f;
constexpr float PanelHeight = 420.0f;
constexpr float ButtonHeight = 56.0f;

Text* Label(GameObject& object, int fontSize, engine::Rgba colour) {
    auto* text = object.AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColour(colour);
    text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    text->SetRaycastTarget(false);
    return text;
}

void Translated(Text* text, const char* key) {
    auto* translation = text->GetGameObject().AddComponent<ScreenTranslationBehaviour>();
    translation->m_String.m_LocalizationPattern = key;
    translation->m_OnTextChanged.AddListener([text](const std::string& value) { text->SetText(value); });
}

// A full-width button, the row-th from the bottom.
engine::widgets::Button* BuildButton(GameObject& panel, const char* name, int row, bool primary,
                                     Text*& label) {
    GameObject* object = panel.CreateChild(name);
    const float bottom = 20.0f + static_cast<float>(row) * (ButtonHeight + 10.0f);
    Place(*object, {0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, bottom}, {-24.0f, bottom + ButtonHeight});
    auto* image = object->AddComponent<engine::widgets::Image>();
    image->SetSprite(primary ? "button" : "button_secondary");
    auto* button = object->AddComponent<engine::widgets::Button>();
    button->SetTargetGraphic(image);
    GameObject* text = object->CreateChild("Label");
    Place(*text, {0.0f, 0.0f}, {1.0f, 1.0f}, {4.0f, 4.0f}, {-4.0f, -4.0f});
    label = Label(*text, 22, White);
    return button;
}

void BuildWelfareAlertPanel(GameObject& root) {
    engine::RectTransform& rt = root.GetRectTransform();
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetSizeDelta({PanelWidth, PanelHeight});
    root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
    DialogPresenterBehaviour* presenter = BuildDialogPanel(root);

    GameObject* title = root.CreateChild("Title");
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -70.0f}, {-16.0f, -16.0f});
    Translated(Label(*title, 30, Ink), "GUI/WelfareAlertTitle");

    GameObject* message = root.CreateChild("Message");
    Place(*message, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 220.0f}, {-20.0f, -80.0f});
    Text* messageText = Label(*message, 22, Ink);
    auto* formatter = message->AddComponent<WelfareAlertFormatterBehaviour>();
    formatter->m_Type = WelfareAlertFormatterBehaviour::Type::Welfare;
    for (std::size_t i = 0; i < std::size(WelfareAlertDialogTemplate::MessageKeys); ++i) {
        formatter->m_Messages.push_back(
            {std::string(WelfareAlertDialogTemplate::MessageKeys[i]), static_cast<std::uint32_t>(i + 1)});
    }
    formatter->m_OnTextChanged.AddListener(
        [messageText](const std::string& value) { messageText->SetText(value); });

    Text* infiniteLabel = nullptr;
    auto* infinite = BuildButton(root, "Infinite", 2, true, infiniteLabel);
    Text* storeLabel = nullptr;
    auto* store = BuildButton(root, "Store", 1, true, storeLabel);
    Translated(storeLabel, "GUI/WelfareAlertStore");
    Text* closeLabel = nullptr;
    auto* close = BuildButton(root, "Close", 0, false, closeLabel);
    Translated(closeLabel, "GUI/Ok");

    auto* buttons = root.AddComponent<WelfareAlertButtonsBehaviour>();
    buttons->m_PresenterBehaviour = presenter;
    buttons->m_InfiniteButton = infinite;
    buttons->m_InfiniteText = infiniteLabel;

    auto* navigator = root.AddComponent<WelfareAlertNavigatorBehaviour>();
    store->OnClick.AddListener([navigator] { navigator->OpenStore(); });
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

void WelfareAlertDialogTemplate::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildWelfareAlertPanel);
}

WelfareAlertAnimationBehaviour* AddWelfareAlertIndicator(GameObject& object, GameCore::WelfareType type) {
    auto* indicator = object.AddComponent<WelfareAlertAnimationBehaviour>();
    indicator->m_Type = type;
    indicator->m_Target = &object.GetRectTransform();
    indicator->m_Icon = object.GetComponent<engine::widgets::Image>();
    // Faster and wider as the band gets worse.
    indicator->m_Animations = {{1.0f, 1.08f, 1.0f, std::nullopt},
                               {1.0f, 1.14f, 0.7f, std::nullopt},
                               {1.0f, 1.2f, 0.5f, std::nullopt}};
    object.AddComponent<ScreenUpdaterBehaviour>();
    return indicator;
}

WelfareAlertTemplatesRegistrar::WelfareAlertTemplatesRegistrar(di::Optional<engine::Engine> engine) {
    if (engine) {
        WelfareAlertDialogTemplate::Register(engine->GetTemplates());
    }
}

}  // namespace GameView
