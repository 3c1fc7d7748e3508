#include "ui/alerts/welfare/WelfareAlertDialogTemplate.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/PanelParts.h"
#include "ui/alerts/welfare/WelfareAlertButtonsBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertFormatterBehaviour.h"
#include "ui/alerts/welfare/WelfareAlertNavigatorBehaviour.h"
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
    for (std::size_t i = 0; i < std::size(WelfareAlertDialogTemplate::MessageKeys); ++i) {
        formatter->m_Messages.push_back(
            {std::string(WelfareAlertDialogTemplate::MessageKeys[i]), static_cast<std::uint32_t>(i + 1)});
    }
    ScreenKit::BindText(formatter->m_OnTextChanged, *messageText);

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

}  // namespace GameView
