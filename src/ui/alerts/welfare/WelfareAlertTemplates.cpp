/*
 * Builds the welfare dialog's panel and equips screen objects with a pulsing indicator. The panel
 * builder is registered under the template's path and runs on the root it is given: it lays out
 * the texts and buttons, then adds the components that word them and wires the clicks. Parts are
 * created before the components that point to them, since those receive plain pointers.
 */
#include "ui/alerts/welfare/WelfareAlertTemplates.h"

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertBehaviours.h"
#include "ui/alerts/welfare/WelfareAlertNavigator.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Translate;

constexpr float PanelWidth = 340.0f;
constexpr float PanelHeight = 420.0f;
constexpr float ButtonHeight = 56.0f;

// A full-width button, the row-th from the bottom.
engine::widgets::Button* BuildButton(GameObject& panel, const char* name, int row, bool primary,
                                     Text*& label) {
    GameObject* object = panel.CreateChild(name);
    // Rows are 66 apart: row 0 spans 20 to 76, row 1 spans 86 to 142 and row 2 spans 152 to 208.
    const float bottom = 20.0f + static_cast<float>(row) * (ButtonHeight + 10.0f);
    Place(*object, {0.0f, 0.0f}, {1.0f, 0.0f}, {24.0f, bottom}, {-24.0f, bottom + ButtonHeight});
    auto* button = ScreenKit::Button(*object, primary ? "button" : "button_secondary");
    label = PanelParts::AddCaption(*object, 22);
    return button;
}

void BuildWelfareAlertPanel(GameObject& root) {
    DialogPresenterBehaviour* presenter = PanelParts::BuildRoot(root, {PanelWidth, PanelHeight});
    Translate(*PanelParts::AddTitle(root), "GUI/WelfareAlertTitle");

    Text* messageText = PanelParts::AddMessage(root, 220.0f, 80.0f);
    auto* formatter = messageText->GetGameObject().AddComponent<WelfareAlertFormatterBehaviour>();
    formatter->m_Type = WelfareAlertFormatterBehaviour::Type::Welfare;
    // The key at index 0 is paired with level 1 and the one at index 2 with level 3, so level 0
    // has no message. Reordering the keys changes which level shows which text.
    for (std::size_t i = 0; i < std::size(WelfareAlertDialogTemplate::MessageKeys); ++i) {
        formatter->m_Messages.push_back(
            {std::string(WelfareAlertDialogTemplate::MessageKeys[i]), static_cast<std::uint32_t>(i + 1)});
    }
    ScreenKit::BindText(formatter->m_OnTextChanged, *messageText);

    // This label gets no translation here, unlike the other two: its wording depends on the side
    // being offered, so it is handed to the buttons component below.
    Text* infiniteLabel = nullptr;
    auto* infinite = BuildButton(root, "Infinite", 2, true, infiniteLabel);
    Text* storeLabel = nullptr;
    auto* store = BuildButton(root, "Store", 1, true, storeLabel);
    Translate(*storeLabel, "GUI/WelfareAlertStore");
    Text* closeLabel = nullptr;
    auto* close = BuildButton(root, "Close", 0, false, closeLabel);
    Translate(*closeLabel, "GUI/Ok");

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

}  // namespace GameView
