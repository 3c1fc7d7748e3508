#include "ui/alerts/AlertTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "core/items/ItemsCategories.h"
#include "engine/GameObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/PanelParts.h"
#include "shell/scene/TemplateBehaviours.h"
#include "shell/scene/ViewLayout.h"
#include "ui/alerts/BalanceAlert.h"
#include "ui/alerts/ItemsAlert.h"
#include "ui/alerts/LifeTimeAlert.h"
#include "ui/items/factories/CellTemplates.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using GameView::ViewLayout::Place;
using PanelParts::Ink;
using PanelParts::White;

constexpr float PanelWidth = 360.0f;
// The width the dialog rows of items are drawn for.
constexpr float CellWidth = ItemsView::CellTemplates::DialogRowWidth;
constexpr float ListMargin = 20.0f;

// The warnings' texts are long: they wrap.
Text* Label(GameObject& object, int fontSize, engine::Rgba colour) {
    Text* text = PanelParts::Label(object, fontSize, colour);
    text->SetWordWrap(true);
    return text;
}

void ShowOn(engine::Event<std::string>& event, Text* label) {
    event.AddListener([label](const std::string& text) { label->SetText(text); });
}

// The panel with its title ("Title") and an OK button ("Done") that closes it.
DialogPresenterBehaviour* BuildPanel(GameObject& root, float height) {
    DialogPresenterBehaviour* presenter = PanelParts::BuildRoot(root, {PanelWidth, height});

    GameObject* title = root.CreateChild("Title");
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -64.0f}, {-16.0f, -16.0f});
    auto* translation = title->AddComponent<ScreenTranslationBehaviour>();
    translation->m_String.m_LocalizationPattern = "GUI/AlertTitle";
    ShowOn(translation->m_OnTextChanged, Label(*title, 30, Ink));

    GameObject* done = root.CreateChild("Done");
    Place(*done, {0.2f, 0.0f}, {0.8f, 0.0f}, {0.0f, 20.0f}, {0.0f, 76.0f});
    auto* button = PanelParts::MakeButton(*done, "button");
    GameObject* doneLabel = done->CreateChild("Label");
    Place(*doneLabel, {0.0f, 0.0f}, {1.0f, 1.0f}, {4.0f, 4.0f}, {-4.0f, -4.0f});
    auto* doneText = doneLabel->AddComponent<ScreenTranslationBehaviour>();
    doneText->m_String.m_LocalizationPattern = "GUI/Ok";
    ShowOn(doneText->m_OnTextChanged, Label(*doneLabel, 24, White));
    button->OnClick.AddListener([presenter] { presenter->Close(); });
    return presenter;
}

// "Message": the text picked by what the character holds.
void BuildBalancePanel(GameObject& root, std::vector<AlertConditionalMessageBehaviour::Message> messages) {
    BuildPanel(root, 320.0f);
    GameObject* message = root.CreateChild("Message");
    Place(*message, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 90.0f}, {-20.0f, -72.0f});
    auto* conditional = message->AddComponent<AlertConditionalMessageBehaviour>();
    conditional->m_Messages = std::move(messages);
    ShowOn(conditional->m_OnTextChanged, Label(*message, 22, Ink));
}

AlertConditionalMessageBehaviour::Message Message(std::vector<std::string> categories, const char* key) {
    return {std::move(categories), {key}};
}

// "FirstPart" above the cells of "List" and "SecondPart" as the list's caption.
void BuildItemsPanel(GameObject& root) {
    BuildPanel(root, 660.0f);
    using Type = ItemsAlertFormatterBehaviour::AlertType;
    auto* formatter = root.AddComponent<ItemsAlertFormatterBehaviour>();
    formatter->m_Messages = {
        {Type::ItemsLost, {"GUI/ItemsLostAlert"}, {"GUI/ItemsLostList"}},
        {Type::JobWillLost, {"GUI/JobWillLostAlert"}, {"GUI/JobWillLostList"}},
        {Type::JobLost, {"GUI/JobLostAlert"}, {"GUI/JobLostList"}},
    };

    GameObject* first = root.CreateChild("FirstPart");
    Place(*first, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -170.0f}, {-20.0f, -70.0f});
    ShowOn(formatter->m_OnFirstPartChanged, Label(*first, 22, Ink));
    GameObject* second = root.CreateChild("SecondPart");
    Place(*second, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -210.0f}, {-20.0f, -174.0f});
    ShowOn(formatter->m_OnSecondPartChanged, Label(*second, 20, Ink));

    // The rows are scaled to the panel should it be narrower than they are drawn for, and scroll
    // when there are more than fit.
    GameObject* list = root.CreateChild("List");
    Place(*list, {0.0f, 0.0f}, {1.0f, 1.0f}, {ListMargin, 90.0f}, {-ListMargin, -216.0f});
    list->AddComponent<engine::widgets::Image>();
    list->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    auto* scroll = list->AddComponent<engine::widgets::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = list->CreateChild("Content");
    engine::RectTransform& rt = content->GetRectTransform();
    rt.SetAnchorMin({0.5f, 1.0f});
    rt.SetAnchorMax({0.5f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    rt.SetSizeDelta({CellWidth, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    const float scale = (PanelWidth - 2.0f * ListMargin) / CellWidth;
    rt.SetLocalScale({scale, scale});
    auto* layout = content->AddComponent<engine::widgets::VerticalLayoutGroup>();
    layout->SetSpacing(6.0f);
    layout->SetChildControlSize(false, false);
    content->AddComponent<engine::widgets::ContentSizeFitter>()->SetFit(
        engine::widgets::ContentSizeFitter::FitMode::Unconstrained,
        engine::widgets::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(&list->GetRectTransform());
    scroll->SetContent(&rt);
    auto* cells = root.AddComponent<ItemsAlertListBehaviour>();
    cells->m_Container = content;
}

// "Message", and the booster's offer ("Booster"): what it gives and the video button, which the
// advertising feature's launch button drives; without videos the offer stays hidden.
void BuildLifeTimePanel(GameObject& root) {
    BuildPanel(root, 360.0f);
    GameObject* message = root.CreateChild("Message");
    Place(*message, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 152.0f}, {-20.0f, -68.0f});
    auto* formatter = message->AddComponent<LifeTimeAlertFormatterBehaviour>();
    formatter->m_Messages = {{{"GUI/LifeTimeAlert"}, 1}, {{"GUI/LifeTimeAlert2"}, 2}};
    ShowOn(formatter->m_OnTextChanged, Label(*message, 22, Ink));

    GameObject* booster = root.CreateChild("Booster");
    Place(*booster, {0.0f, 0.0f}, {1.0f, 0.0f}, {20.0f, 88.0f}, {-20.0f, 152.0f});
    GameObject* value = booster->CreateChild("Value");
    Place(*value, {0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* valueView = value->AddComponent<LifeTimeBoosterFormatterBehaviour>();
    Text* valueText = Label(*value, 22, Ink);
    valueView->m_OnTextChanged.AddListener(
        [valueText](const std::string& text) { valueText->SetText("+" + text); });
    GameObject* video = booster->CreateChild("Video");
    Place(*video, {0.5f, 0.0f}, {1.0f, 1.0f}, {4.0f, 0.0f}, {0.0f, 0.0f});
    PanelParts::MakeButton(*video, "button_secondary");
    video->AddComponent<LifeTimeBoosterBehaviour>();
    booster->SetActive(false);
}

}  // namespace

void AlertTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(BalanceAlertPath), [](GameObject& root) {
        BuildBalancePanel(root, {Message({}, "GUI/BalanceAlert"),
                                 Message({std::string(ItemsDefinition::ItemsCategory::Transport)},
                                         "GUI/BalanceAlertTransport")});
    });
    templates.Register(std::string(BalanceAlert2Path), [](GameObject& root) {
        BuildBalancePanel(root, {Message({}, "GUI/BalanceAlert2"),
                                 Message({std::string(ItemsDefinition::ItemsCategory::Transport)},
                                         "GUI/BalanceAlert2Transport")});
    });
    templates.Register(std::string(ItemsAlertPath), &BuildItemsPanel);
    templates.Register(std::string(LifeTimeAlertPath), &BuildLifeTimePanel);
}

}  // namespace GameView
