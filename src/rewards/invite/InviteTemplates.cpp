/*
 * Builds the object trees of the two invitation dialogs in code and registers the builders under
 * their prefab paths. Each builder first makes the root panel, which yields the presenter used for
 * closing, then adds the behaviour and hands it pointers to the parts it will fill. Fixed texts
 * are translated here, while texts that depend on the player's invitations are left to the
 * behaviour's Start.
 */
#include "rewards/invite/InviteTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "rewards/invite/InviteDialogBehaviour.h"
#include "rewards/invite/InviteRewardDialogBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace InviteSystem {

namespace {

using engine::GameObject;

// Serves as the height of a row and as both sides of its check icon. Five rows make the items
// panel 5 * 40 = 200 high.
constexpr float RowHeight = 40.0f;

void BuildInviteDialog(GameObject& root) {
    constexpr engine::Vector2 Size{340.0f, 480.0f};
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, Size);
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), "Invite/Title");
    ScreenKit::Translate(*GameView::PanelParts::AddMessage(root, 370.0f, 60.0f), "Invite/Message");
    ScreenKit::Translate(*ScreenKit::AddLabel(root, "FriendsCaption", {30.0f, 120.0f, 200.0f, 30.0f},
                                              GameView::PanelParts::PanelText),
                         "Invite/Friends");
    auto* dialog = root.AddComponent<InviteDialogBehaviour>();
    dialog->CountLabel =
        ScreenKit::AddLabel(root, "Count", {240.0f, 120.0f, 70.0f, 30.0f}, GameView::PanelParts::PanelText);
    dialog->DialogPresenter = presenter;
    GameObject& items =
        ScreenKit::AddCentred(root, "Items", 0.0f, -40.0f, 280.0f, RowHeight * InviteTemplates::RowsCount);
    dialog->ItemsPanel = &items;
    for (int i = 0; i < InviteTemplates::RowsCount; ++i) {
        // The row has to sit under Items, because InviteDialogBehaviour::Start collects the row
        // components from that panel and pairs them with the milestones by position.
        GameObject* row = items.CreateChild("Row" + std::to_string(i));
        auto* info = row->AddComponent<InviteRewardInfoBehaviour>();
        const float y = RowHeight * static_cast<float>(i);
        // The labels and the check are children of Items, not of the row, so they are placed in
        // the panel's coordinates: for row 2, y is 80.
        info->CountLabel = ScreenKit::AddLabel(items, "Friends" + std::to_string(i),
                                               {0.0f, y, 140.0f, RowHeight}, GameView::PanelParts::PanelText);
        info->RewardLabel =
            ScreenKit::AddLabel(items, "Tickets" + std::to_string(i), {150.0f, y, 130.0f, RowHeight},
                                GameView::PanelParts::PanelText);
        // The check spans 200 to 240 across and so lies over the tickets label, which spans 150 to
        // 280. SetCompleted shows one and hides the other, so they do not appear together.
        info->CheckIcon = &ScreenKit::AddIcon(items, "Check" + std::to_string(i),
                                              {200.0f, y, RowHeight, RowHeight}, "check")
                               ->GetGameObject();
    }
    engine::widgets::Button* invite =
        GameView::PanelParts::AddBottomButton(root, "Invite", 0.0f, 1.0f, "button");
    ScreenKit::Translate(*GameView::PanelParts::AddCaption(invite->GetGameObject(), 24), "Invite/Invite");
    // The lambda holds a bare pointer to a component of root, so the listener is tied to root's
    // lifetime.
    invite->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->Invite(); });
}

void BuildInviteRewardDialog(GameObject& root) {
    constexpr engine::Vector2 Size{320.0f, 340.0f};
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, Size);
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), "InviteReward/Title");
    auto* dialog = root.AddComponent<InviteRewardDialogBehaviour>();
    dialog->MessageLabel = GameView::PanelParts::AddMessage(root, 220.0f, 70.0f);
    // This text is not translated here like the title, because it needs the friend count; Start
    // formats it with that number.
    dialog->MessageFormat = "InviteReward/Message";
    // The tickets waiting: the store's tickets reward view takes the icon and the label over.
    GameObject* tickets = root.CreateChild(std::string(InviteTemplates::TicketsRewardPath));
    // The width is 320 - 80 = 240, which leaves 40 free on both sides. Inside it the label starts
    // at 64 and is 320 - 144 = 176 wide, so it ends exactly at the right edge, 240.
    ScreenKit::PlaceTopLeft(*tickets, 40.0f, 120.0f, Size.X - 80.0f, 64.0f);
    ScreenKit::AddIcon(*tickets, "Icon", {0.0f, 4.0f, 56.0f, 56.0f}, "ticket")->SetRaycastTarget(false);
    dialog->TicketsLabel = ScreenKit::AddLabel(*tickets, "Label", {64.0f, 0.0f, Size.X - 144.0f, 64.0f},
                                               GameView::PanelParts::PanelText);
    dialog->TicketsReward = tickets;
    dialog->DialogPresenter = presenter;
    engine::widgets::Button* collect =
        GameView::PanelParts::AddBottomButton(root, "Collect", 0.0f, 1.0f, "button");
    ScreenKit::Translate(*GameView::PanelParts::AddCaption(collect->GetGameObject(), 24),
                         "InviteReward/Collect");
    collect->OnClick.AddListener(root.GetLifetime(), [dialog] { dialog->ConsumeReward(); });
}

}  // namespace

void InviteTemplates::Register(engine::Templates& templates) {
    // The same path constants stand in InviteTemplates::Dialogs, which ties a dialog name such as
    // "InviteReward", the one InviteTask opens, to the builder registered here. Changing a
    // constant keeps both sides in step; writing a path out by hand would not.
    templates.Register(std::string(InvitePath), &BuildInviteDialog);
    templates.Register(std::string(RewardPath), &BuildInviteRewardDialog);
}

}  // namespace InviteSystem
