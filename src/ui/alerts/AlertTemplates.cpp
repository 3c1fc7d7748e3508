/*
 * Builds the widget trees of the warning panels in code and registers each builder under its
 * template path. The builders share BuildPanel for the frame, title, pause and OK button, then add
 * their own texts, lists and video offers. Formatter behaviours produce the texts, and their
 * change events are bound to labels here. Object names such as "Done" and "List/Content" are
 * looked up by path elsewhere, so renaming one breaks those lookups.
 */
#include "ui/alerts/AlertTemplates.h"

#include <string>
#include <utility>
#include <vector>

#include "core/items/ItemsCategory.h"
#include "core/loop/GamePauseBehaviour.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "ui/alerts/balance/AlertConditionalMessageBehaviour.h"
#include "ui/alerts/items/ItemsAlertFormatterBehaviour.h"
#include "ui/alerts/items/ItemsAlertListBehaviour.h"
#include "ui/alerts/items/ItemsAlertVideoBehaviour.h"
#include "ui/alerts/lifetime/LifeTimeAlertFormatterBehaviour.h"
#include "ui/alerts/lifetime/LifeTimeBoosterBehaviour.h"
#include "ui/alerts/lifetime/LifeTimeBoosterFormatterBehaviour.h"
#include "ui/items/factories/CellTemplates.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using ScreenKit::Place;

using PanelParts::White;

// Shared by the panels; only the height differs from one to the next.
constexpr float PanelWidth = 360.0f;
// The width the dialog rows of items are drawn for.
constexpr float CellWidth = ItemsView::CellTemplates::DialogRowWidth;
// Left free on both sides of the list, so it enters the row scale twice.
constexpr float ListMargin = 20.0f;

constexpr ScreenKit::TextStyle AlertText = PanelParts::PanelText;

// The panel with its title ("Title") and an OK button ("Done") that closes it.
DialogPresenterBehaviour* BuildPanel(GameObject& root, float height) {
    // The root parts come first because the presenter they yield is what the OK button closes.
    DialogPresenterBehaviour* presenter = PanelParts::BuildRoot(root, {PanelWidth, height});
    // The days stand while a warning is read.
    root.AddComponent<GamePauseBehaviour>();

    GameObject* title = root.CreateChild("Title");
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -64.0f}, {-16.0f, -16.0f});
    ScreenKit::Translate(*ScreenKit::Label(*title, AlertText.WithSize(30)), "GUI/AlertTitle");

    GameObject* done = root.CreateChild("Done");
    // Takes the strip from 20 to 76 above the bottom edge; what the other builders place above it
    // starts at 86 or higher.
    Place(*done, {0.2f, 0.0f}, {0.8f, 0.0f}, {0.0f, 20.0f}, {0.0f, 76.0f});
    auto* button = ScreenKit::Button(*done, "button");
    GameObject* doneLabel = done->CreateChild("Label");
    Place(*doneLabel, {0.0f, 0.0f}, {1.0f, 1.0f}, {4.0f, 4.0f}, {-4.0f, -4.0f});
    ScreenKit::Translate(*ScreenKit::Label(*doneLabel, AlertText.WithSize(24).WithColour(White)), "GUI/Ok");
    // The handler holds a bare presenter pointer, so it is tied to the root's lifetime and does
    // not outlast the panel.
    button->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
    return presenter;
}

// "Message": the text picked by what the character holds.
void BuildBalancePanel(GameObject& root, std::vector<AlertConditionalMessageBehaviour::Message> messages) {
    BuildPanel(root, 320.0f);
    GameObject* message = root.CreateChild("Message");
    // Fills what the frame leaves free: from 90 above the bottom to 72 below the top, 158 of the
    // 320 high.
    Place(*message, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 90.0f}, {-20.0f, -72.0f});
    auto* conditional = message->AddComponent<AlertConditionalMessageBehaviour>();
    // The texts are handed over before the label is bound to the behaviour's output.
    conditional->m_Messages = std::move(messages);
    ScreenKit::BindText(conditional->m_OnTextChanged, *ScreenKit::Label(*message, AlertText.WithSize(22)));
}

// Pairs a translation key with the item categories it is meant for; an empty list ties the text to
// none.
AlertConditionalMessageBehaviour::Message Message(std::vector<std::string> categories, const char* key) {
    return {std::move(categories), {key}};
}

// "FirstPart" above the cells of "List" and "SecondPart" as the list's caption; under the list the
// coins video "Video", shown while the advertising serves it.
void BuildItemsPanel(GameObject& root) {
    // The tallest panel, stacked from the top as title, first part, caption and list, then from
    // the bottom as OK button and video. The list gets 660 - 150 - 216 = 294 of the height.
    BuildPanel(root, 660.0f);
    using Type = ItemsAlertFormatterBehaviour::AlertType;
    auto* formatter = root.AddComponent<ItemsAlertFormatterBehaviour>();
    // One row for each kind of items warning: the kind, the key of the first part, and the key of
    // the list's caption.
    formatter->m_Messages = {
        {Type::ItemsLost, {"GUI/ItemsLostAlert"}, {"GUI/ItemsLostList"}},
        {Type::JobWillLost, {"GUI/JobWillLostAlert"}, {"GUI/JobWillLostList"}},
        {Type::JobLost, {"GUI/JobLostAlert"}, {"GUI/JobLostList"}},
    };

    GameObject* first = root.CreateChild("FirstPart");
    Place(*first, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -170.0f}, {-20.0f, -70.0f});
    ScreenKit::BindText(formatter->m_OnFirstPartChanged, *ScreenKit::Label(*first, AlertText.WithSize(22)));
    GameObject* second = root.CreateChild("SecondPart");
    // Starts 4 below the first part, which ends at -170, and ends 6 above the list, which starts
    // at -216. Moving one of the three means moving its neighbours.
    Place(*second, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -210.0f}, {-20.0f, -174.0f});
    ScreenKit::BindText(formatter->m_OnSecondPartChanged, *ScreenKit::Label(*second, AlertText.WithSize(20)));

    // The rows are scaled to the panel should it be narrower than they are drawn for, and scroll
    // when there are more than fit.
    GameObject* list = root.CreateChild("List");
    Place(*list, {0.0f, 0.0f}, {1.0f, 1.0f}, {ListMargin, 150.0f}, {-ListMargin, -216.0f});
    // Gives the mask its area; the image itself is not drawn, as the next call turns the mask
    // graphic off.
    list->AddComponent<engine::widgets::Image>();
    list->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    auto* scroll = list->AddComponent<engine::widgets::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* content = list->CreateChild("Content");
    engine::RectTransform& rt = content->GetRectTransform();
    // Both anchors sit on one point, the middle of the list's top edge, so the size delta below is
    // the actual size and not an offset from the list's own. With the pivot at the top too, the
    // content grows downwards and scaling leaves its top edge in place.
    rt.SetAnchorMin({0.5f, 1.0f});
    rt.SetAnchorMax({0.5f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    rt.SetSizeDelta({CellWidth, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    // The list is 360 - 2 * 20 = 320 wide. Rows drawn 400 wide, for example, would be scaled by
    // 0.8 on both axes and so keep their proportions.
    const float scale = (PanelWidth - 2.0f * ListMargin) / CellWidth;
    rt.SetLocalScale({scale, scale});
    auto* layout = content->AddComponent<engine::widgets::VerticalLayoutGroup>();
    layout->SetSpacing(6.0f);
    // The rows keep the size they were built with; the layout only places them.
    layout->SetChildControlSize(false, false);
    // The width stays at CellWidth, while the height, 0 until now, follows the rows. Without this
    // the scroll area would have no height to scroll through.
    content->AddComponent<engine::widgets::ContentSizeFitter>()->SetFit(
        engine::widgets::ContentSizeFitter::FitMode::Unconstrained,
        engine::widgets::ContentSizeFitter::FitMode::PreferredSize);
    // The list object serves as the viewport as well as carrying the mask, so rows are clipped and
    // scrolled against the same rectangle.
    scroll->SetViewport(&list->GetRectTransform());
    scroll->SetContent(&rt);
    auto* cells = root.AddComponent<ItemsAlertListBehaviour>();
    // The cells go under the scaled content, not under the list itself, so that they are laid out
    // and scrolled.
    cells->m_Container = content;

    GameObject* video = root.CreateChild("Video");
    // Lies between the OK button and the list, with 10 free on either side: 76 to 86 and 140 to
    // 150.
    Place(*video, {0.2f, 0.0f}, {0.8f, 0.0f}, {0.0f, 86.0f}, {0.0f, 140.0f});
    auto* videoButton = ScreenKit::Button(*video, "button_green");
    GameObject* videoLabel = video->CreateChild("Label");
    Place(*videoLabel, {0.0f, 0.0f}, {1.0f, 1.0f}, {4.0f, 4.0f}, {-4.0f, -4.0f});
    ScreenKit::Translate(*ScreenKit::Label(*videoLabel, AlertText.WithSize(22).WithColour(White)),
                         "GUI/CoinsRewardedVideoTitle");
    // The behaviour sits on the root and reaches the button through the launch created on it for
    // the CoinsAlert location.
    root.AddComponent<ItemsAlertVideoBehaviour>()->Launch =
        Ads::RewardedVideoLaunchBehaviour::AddTo(*videoButton, Ads::RewardedVideoLocation::CoinsAlert);
}

// "Message", and the booster's offer ("Booster"): what it gives and the video button, which the
// advertising feature's launch button drives; without videos the offer stays hidden.
void BuildLifeTimePanel(GameObject& root) {
    BuildPanel(root, 360.0f);
    GameObject* message = root.CreateChild("Message");
    // The lower edge, 152, is also the upper edge of the booster's strip, so text and offer meet
    // without overlapping.
    Place(*message, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, 152.0f}, {-20.0f, -68.0f});
    auto* formatter = message->AddComponent<LifeTimeAlertFormatterBehaviour>();
    // Each text goes with a number, 1 or 2, by which the formatter tells the two apart.
    formatter->m_Messages = {{{"GUI/LifeTimeAlert"}, 1}, {{"GUI/LifeTimeAlert2"}, 2}};
    ScreenKit::BindText(formatter->m_OnTextChanged, *ScreenKit::Label(*message, AlertText.WithSize(22)));

    GameObject* booster = root.CreateChild("Booster");
    Place(*booster, {0.0f, 0.0f}, {1.0f, 0.0f}, {20.0f, 88.0f}, {-20.0f, 152.0f});
    GameObject* value = booster->CreateChild("Value");
    Place(*value, {0.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* valueView = value->AddComponent<LifeTimeBoosterFormatterBehaviour>();
    Text* valueText = ScreenKit::Label(*value, AlertText.WithSize(22));
    // A listener of its own instead of BindText, because the sign is added on the way: "5" is
    // shown as "+5".
    valueView->m_OnTextChanged.AddListener(
        value->GetLifetime(), [valueText](const std::string& text) { valueText->SetText("+" + text); });
    GameObject* video = booster->CreateChild("Video");
    Place(*video, {0.5f, 0.0f}, {1.0f, 1.0f}, {4.0f, 0.0f}, {0.0f, 0.0f});
    ScreenKit::Button(*video, "button_secondary");
    video->AddComponent<LifeTimeBoosterBehaviour>();
    // Inactive from the start, so the message and the OK button stand alone until the offer is
    // switched on.
    booster->SetActive(false);
}

}  // namespace

// Only stores the builders; a panel's widgets come into being when its builder is run on a root.
// The two balance panels share one builder and differ in their keys, so they are wrapped in
// lambdas, while the other builders already take just the root. In each balance pair the first
// text is for a character without transport.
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
