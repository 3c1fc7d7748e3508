/*
 * Builds the two cooldown panels in code and registers each builder under its dialog's path. Both
 * start from BuildPanel, which makes the shared frame and hands back the presenter and the message
 * label. Each builder then adds its own dialog behaviour, gives it that label and a text key, and
 * wires the buttons. The behaviours fill in the texts later; nothing here knows the item.
 */
#include "ui/items/cooldown/dialogs/CooldownDialogTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "ui/items/cells/CellUpdaterBehaviour.h"
#include "ui/items/cells/TimerItemBehaviour.h"
#include "ui/items/cells/icons/IconBehaviour.h"
#include "ui/items/cells/texts/TextProviderBehaviour.h"
#include "ui/items/cooldown/dialogs/CoreItemCooldownSpeedUpDialogBehaviour.h"
#include "ui/items/cooldown/dialogs/CoreItemCooldownStartDialogBehaviour.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/timers/views/ItemsTimerBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"

namespace ItemsCooldownView {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using GameView::PanelParts::AddBottomButton;
using GameView::PanelParts::AddCaption;
using GameView::PanelParts::PanelText;
using ScreenKit::Place;

// The panel, its presenter, and the item's icon and title under the message.
GameView::DialogPresenterBehaviour* BuildPanel(GameObject& root, Text*& message) {
    // Returned to the callers because their close buttons need it.
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, {360.0f, 360.0f});

    // The rows stack down from the top edge without overlapping: message 16 to 96, icon 104 to
    // 200, title 204 to 240, and the speed-up panel's timer 244 to 276. Making one taller means
    // moving those below it.
    GameObject* label = root.CreateChild("Message");
    Place(*label, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -96.0f}, {-20.0f, -16.0f});
    message = ScreenKit::Label(*label, PanelText.WithSize(24));

    GameObject* icon = root.CreateChild("Icon");
    Place(*icon, {0.5f, 1.0f}, {0.5f, 1.0f}, {-48.0f, -200.0f}, {48.0f, -104.0f});
    auto* image = ScreenKit::Icon(*icon);
    icon->AddComponent<ItemsView::IconBehaviour>()->m_Icon = image;

    GameObject* title = root.CreateChild("Title");
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -240.0f}, {-20.0f, -204.0f});
    ItemsView::TextProviderBehaviour::AddTo(*ScreenKit::Label(*title, PanelText.WithSize(22)),
                                            ItemsView::TextProviderBehaviour::TextTag::Title);
    return presenter;
}

void BuildSpeedUpPanel(GameObject& root) {
    Text* message = nullptr;
    GameView::DialogPresenterBehaviour* presenter = BuildPanel(root, message);
    auto* dialog = root.AddComponent<CoreItemCooldownSpeedUpDialogBehaviour>();
    // Without this label OnEnable skips the message altogether.
    dialog->m_Label = message;
    dialog->m_Format.m_LocalizationPattern = std::string(CooldownDialogTemplates::SpeedUpTitleKey);

    // The wait left, counted by the cooling item's timer.
    GameObject* timer = root.CreateChild("Timer");
    Place(*timer, {0.0f, 1.0f}, {1.0f, 1.0f}, {20.0f, -276.0f}, {-20.0f, -244.0f});
    // Sits on the root, while the view that shows the time sits on the Timer child.
    root.AddComponent<ItemsView::TimerItemBehaviour>();
    auto* timerView = timer->AddComponent<TimerView::ItemsTimerBehaviour>();
    timerView->m_Target = timer;
    timerView->m_Label = ScreenKit::Label(*timer, PanelText.WithSize(22));
    timerView->m_Format.m_LocalizationPattern = std::string(ItemsView::CellTemplates::TimerKey);

    engine::widgets::Button* close = AddBottomButton(root, "Close", 0.2f, 0.8f, "button");
    ScreenKit::Translate(*AddCaption(close->GetGameObject(), 24), CooldownDialogTemplates::CloseKey);
    // The listener is tied to the root's lifetime and captures the presenter as a plain pointer,
    // without owning it.
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });
    // Refreshes the timer and closes the panel once the cooldown is over.
    root.AddComponent<ItemsView::CellUpdaterBehaviour>();
}

void BuildStartPanel(GameObject& root) {
    Text* message = nullptr;
    GameView::DialogPresenterBehaviour* presenter = BuildPanel(root, message);
    auto* dialog = root.AddComponent<CoreItemCooldownStartDialogBehaviour>();
    // SetItem writes the day count into this label and returns early while it is null.
    dialog->m_Label = message;
    dialog->m_Format.m_LocalizationPattern = std::string(CooldownDialogTemplates::StartMessageKey);

    // The two fractions split the bottom row: Close takes 0 to 0.5 and Start 0.5 to 1, while the
    // single button of the speed-up panel spans 0.2 to 0.8.
    engine::widgets::Button* close = AddBottomButton(root, "Close", 0.0f, 0.5f, "button_secondary");
    // Set as literal text, so this caption has no localization key.
    AddCaption(close->GetGameObject(), 24)->SetText("\xE2\x9C\x95");
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });

    engine::widgets::Button* start = AddBottomButton(root, "Start", 0.5f, 1.0f, "button");
    ScreenKit::Translate(*AddCaption(start->GetGameObject(), 24), CooldownDialogTemplates::StartButtonKey);
    // Goes to the dialog behaviour and not to the presenter, because StartCooldown closes the
    // panel itself once it has handled the item.
    start->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->StartCooldown(); });
}

}  // namespace

// Only hands over the builder functions; no panel is built by this call.
void CooldownDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(SpeedUpDialog.Path), &BuildSpeedUpPanel);
    templates.Register(std::string(StartDialog.Path), &BuildStartPanel);
}

}  // namespace ItemsCooldownView
