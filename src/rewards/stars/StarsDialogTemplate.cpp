/*
 * Builds the stars dialog's panel in code and registers the builder under the template's path. The
 * builder adds the icon, message and star flight components to the root and connects them through
 * their fields, and the collect button then starts the flight and closes the dialog.
 */
#include "rewards/stars/StarsDialogTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "rewards/animation/RewardAnimationStarsLauncherBehaviour.h"
#include "rewards/stars/StarsRewardFormatterBehaviour.h"
#include "rewards/stars/StarsRewardIconBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace RewardSystem {

namespace {

using engine::GameObject;

constexpr engine::Vector2 PanelSize{320.0f, 380.0f};
constexpr float IconSize = 120.0f;

void BuildStarsDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, PanelSize);
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), StarsDialogTemplate::TitleKey);

    auto* icon = root.AddComponent<StarsRewardIconBehaviour>();
    // Centred across the panel: (320 - 120) / 2 puts the left edge at 100.
    icon->m_Icon =
        ScreenKit::AddIcon(root, "Icon", {(PanelSize.X - IconSize) / 2.0f, 70.0f, IconSize, IconSize});
    icon->m_Icon->SetRaycastTarget(false);

    auto* message = root.AddComponent<StarsRewardFormatterBehaviour>();
    message->m_Label = GameView::PanelParts::AddMessage(root, 90.0f, 200.0f);
    message->m_Format = std::string(StarsDialogTemplate::MessageKey);

    auto* flight = root.AddComponent<RewardAnimationStarsLauncherBehaviour>();
    // The stars take off from the icon, so it has to be built before this line.
    flight->m_Source = &icon->m_Icon->GetRectTransform();

    engine::widgets::Button* collect =
        GameView::PanelParts::AddBottomButton(root, "Collect", 0.0f, 1.0f, "button");
    ScreenKit::Translate(*GameView::PanelParts::AddCaption(collect->GetGameObject(), 24),
                         StarsDialogTemplate::CollectKey);
    // Tied to the root's lifetime, because the handler holds raw pointers to two of its
    // components. The flight starts before closing begins, while its source icon is still in
    // place.
    collect->OnClick.AddListener(root.GetLifetime(), [flight, presenter] {
        flight->Play();
        presenter->Close();
    });
}

}  // namespace

void StarsDialogTemplate::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildStarsDialog);
}

}  // namespace RewardSystem
