/*
 * Builds the dialog's object tree in code and registers the builder under Path. PanelParts
 * supplies the presenter, title, message and button; the behaviour is added to the root and given
 * the pieces it works on, and a click on the claim button leads to its Activate.
 */
#include "rewards/mail/SupportRewardDialogTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "rewards/mail/SupportRewardDialogBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace SupportSystem {

namespace {

using engine::GameObject;

constexpr engine::Vector2 PanelSize{340.0f, 400.0f};
constexpr float ListWidth = 280.0f;
// Room for four rows: 4 * 44 = 176.
constexpr float ListHeight = 4 * SupportRewardDialogBehaviour::RowHeight;

void BuildSupportRewardDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, PanelSize);
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), SupportRewardDialogTemplate::TitleKey);
    ScreenKit::Translate(*GameView::PanelParts::AddMessage(root, 260.0f, 70.0f),
                         SupportRewardDialogTemplate::MessageKey);

    GameObject& list = ScreenKit::AddCentred(root, "Rewards", 0.0f, -10.0f, ListWidth, ListHeight);
    auto* dialog = root.AddComponent<SupportRewardDialogBehaviour>();
    dialog->RewardsList = &list;
    dialog->RewardAnimationSource = &list.GetRectTransform();
    dialog->DialogPresenter = presenter;

    engine::widgets::Button* claim =
        GameView::PanelParts::AddBottomButton(root, "Claim", 0.0f, 1.0f, "button");
    ScreenKit::Translate(*GameView::PanelParts::AddCaption(claim->GetGameObject(), 24),
                         SupportRewardDialogTemplate::ClaimKey);
    // The listener holds a raw pointer to the behaviour, so it is tied to the lifetime of the
    // root, the object that carries that component.
    claim->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->Activate(); });
}

}  // namespace

void SupportRewardDialogTemplate::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &BuildSupportRewardDialog);
}

}  // namespace SupportSystem
