/*
 * Builds the ladder's screens in code as trees of game objects, one builder function per template
 * path. Each builder receives a root, adds the children and components, and stores pointers to
 * them in the behaviours that later show, hide or animate them. Rows and reward parts are created
 * later by path, so the behaviours are given template names for those. One builder makes the paid
 * row, the free row and the last step's row, which is built directly into the dialog. Child names
 * matter, since the tests find objects by them.
 */
#include "store/ladder/view/LadderTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/HorizontalLayoutGroup.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/guards/views/GuardedButton.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "store/ladder/view/LadderViews.h"
#include "store/view/StoreItemViews.h"
#include "store/view/StoreViewTemplates.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/views/ObserverUpdaterAllBehaviour.h"

namespace PurchaseRewardSystem2 {

namespace {

using engine::GameObject;
using engine::widgets::Button;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::Rect;
using Templates = LadderTemplates;
namespace Parts = GameView::PanelParts;

// The store's palette.
constexpr engine::Rgba LadderMuted = StoreView::StoreViewTemplates::Muted;
// These are constants, so calls such as WithSize yield a changed style and leave the base as it
// is.
constexpr ScreenKit::TextStyle LadderText = Parts::PanelText;
constexpr ScreenKit::TextStyle LadderCaption = Parts::CaptionText;

// The dialog leaves 16 on each side of a 352 wide row. The title and bottom heights are kept free
// of the list when it is placed below.
constexpr float LadderDialogWidth = 384.0f;
constexpr float LadderDialogHeight = 720.0f;
constexpr float LadderTitleHeight = 64.0f;
constexpr float LadderBottomRow = 72.0f;

// A row's price follows the store's updates (products arriving, a purchase ending).
class LadderRowUpdaterBehaviour final : public ProjectUtils::ObserverUpdaterAllBehaviour,
                                        public ProjectUtils::Injectable<LadderRowUpdaterBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher>;
};

// The three panels cover the same area, so the row is meant to have one active at a time. The
// background ignores raycasts, leaving taps to the controls placed on the panel.
GameObject* AddLadderStatePanel(GameObject& root, const char* name, const char* sprite) {
    GameObject* panel = root.CreateChild(name);
    ScreenKit::Stretch(*panel);
    ScreenKit::AddIcon(*panel, "Back", {0.0f, 0.0f, Templates::ItemWidth, Templates::ItemHeight}, sprite)
        ->SetRaycastTarget(false);
    return panel;
}

// The row: the state panels behind everything, the ladder's track with its number on the left,
// the reward parts in the middle and the row's control on the right.
void BuildLadderItem(GameObject& root, bool payed) {
    // The flag decides only the control on the right and whether the row listens for store
    // updates; the rest is the same for both kinds.
    constexpr float W = Templates::ItemWidth;
    constexpr float H = Templates::ItemHeight;
    root.GetRectTransform().SetSizeDelta({W, H});
    auto* row = root.AddComponent<PurchaseRewardItemBehaviour>();
    // Created before the other children so that the track, number and rewards are drawn over the
    // backgrounds.
    row->m_LockedStatePanel = AddLadderStatePanel(root, "Locked", "purchase_reward_locked");
    row->m_NormalStatePanel = AddLadderStatePanel(root, "Normal", "purchase_reward_active");
    row->m_CompletedStatePanel = AddLadderStatePanel(root, "Completed", "purchase_reward_done");

    // The track runs the row's height; its bar fills once the step is passed.
    GameObject* track = root.CreateChild("Track");
    // The track is 8 wide, from 34 to 42, so its middle is at 38. That is also the middle of the
    // indicator, which starts at 14 and is 48 wide, so the number sits on the line.
    ScreenKit::Place(*track, {0.0f, 0.0f}, {0.0f, 1.0f}, {34.0f, 0.0f}, {42.0f, 0.0f});
    ScreenKit::Icon(*track, "purchase_reward_track")->SetRaycastTarget(false);
    GameObject* bar = track->CreateChild("Bar");
    ScreenKit::Place(*bar, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, H});
    // With the pivot on the bottom edge, a change of height moves only the top. The bar therefore
    // grows upwards, towards the next step, as the list has step 1 at the bottom.
    bar->GetRectTransform().SetPivot({0.5f, 0.0f});
    ScreenKit::Icon(*bar, "purchase_reward_fill")->SetRaycastTarget(false);
    auto* progress = root.AddComponent<PurchaseRewardProgressBarBehaviour>();
    progress->m_Bar = &bar->GetRectTransform();
    row->m_ProgressBar = progress;

    GameObject* indicator = root.CreateChild("Indicator");
    ScreenKit::PlaceTopLeft(*indicator, 14.0f, (H - 48.0f) / 2.0f, 48.0f, 48.0f);
    auto* state = root.AddComponent<PurchaseRewardStateIndicatorBehaviour>();
    // The glow reaches 10 past the 48 wide circle on each side, 68 in all, and is added first so
    // that it lies behind it.
    Image* glow =
        ScreenKit::AddIcon(*indicator, "Glow", {-10.0f, -10.0f, 68.0f, 68.0f}, "purchase_reward_glow");
    glow->SetRaycastTarget(false);
    state->m_Glow = &glow->GetGameObject();
    ScreenKit::AddIcon(*indicator, "Circle", {0.0f, 0.0f, 48.0f, 48.0f}, "purchase_reward_number")
        ->SetRaycastTarget(false);
    state->m_NumberLabel =
        ScreenKit::AddLabel(*indicator, "Number", {0.0f, 0.0f, 48.0f, 48.0f}, LadderCaption.WithSize(22));
    // The lock takes the number's place, inset by 8 on each side; a locked row shows the lock and
    // hides the number.
    state->m_LockIcon = ScreenKit::AddIcon(*indicator, "Lock", {8.0f, 8.0f, 32.0f, 32.0f}, "item_locked");
    state->m_LockIcon->SetRaycastTarget(false);
    row->m_Indicator = state;

    constexpr float RewardsX = 68.0f;
    constexpr float ControlWidth = 96.0f;
    GameObject* rewards = root.CreateChild("Rewards");
    // The width is 352 - 68 - 96 - 14 = 174, exactly four parts of 42 with three gaps of 2. A
    // wider part, gap or control would push the last step's fourth reward out of this area.
    ScreenKit::PlaceTopLeft(*rewards, RewardsX, 6.0f, W - RewardsX - ControlWidth - 14.0f, H - 12.0f);
    auto* list = root.AddComponent<PurchaseRewardRewardsListBehaviour>();
    auto* layout = rewards->AddComponent<engine::widgets::HorizontalLayoutGroup>();
    // The layout only positions the parts; they keep the size that BuildLadderRewardItem sets.
    layout->SetChildControlSize(false, false);
    layout->SetSpacing(2.0f);
    layout->SetChildAlignment(engine::widgets::ChildAlignment::MiddleLeft);
    list->m_Container = rewards;
    list->m_ItemPrefab = std::string(Templates::RewardItemPath);
    row->m_Rewards = list;

    // Both kinds of row use this box, which starts at 246, just right of the rewards' end at 242.
    // The controls are children of the state panels, so switching the panel also switches the
    // control.
    const Rect control{W - ControlWidth - 10.0f, (H - 44.0f) / 2.0f, ControlWidth, 44.0f};
    if (payed) {
        // The price stays in sight while the step is locked; the buy button only on the next step.
        Text* price = ScreenKit::AddLabel(*row->m_LockedStatePanel, "Price", control,
                                          LadderText.WithSize(18).WithColour(LadderMuted).WithWrap(false));
        // The row carries two price behaviours, this one for the locked panel's text and another
        // for the buy button's caption. Each is bound to its own text, so both panels have the
        // price whichever is shown.
        auto* lockedPrice = root.AddComponent<StoreView::StoreItemPriceBehaviour>();
        ScreenKit::BindText(lockedPrice->m_OnTextChanged, *price);
        Button* buy = ScreenKit::AddButton(*row->m_NormalStatePanel, "Buy", control, "button_green");
        Text* caption =
            ScreenKit::AddCaption(*buy, LadderCaption.WithSize(18).WithWrap(false).ShrinkingTo(11));
        auto* buyPrice = root.AddComponent<StoreView::StoreItemPriceBehaviour>();
        ScreenKit::BindText(buyPrice->m_OnTextChanged, *caption);
        // The captured row belongs to the same object tree as the button. Activate itself refuses
        // a step that is not next, so nothing is checked here.
        buy->OnClick.AddListener([row] { row->Activate(); });
        // Only a paid row needs this: its price can change with the store, while a free row's
        // texts are plain translations.
        root.AddComponent<LadderRowUpdaterBehaviour>();
    } else {
        Button* take = ScreenKit::AddButton(*row->m_NormalStatePanel, "Take", control, "button_green");
        ScreenKit::Translate(*ScreenKit::AddCaption(*take, LadderCaption.WithSize(18).ShrinkingTo(11)),
                             "PurchaseReward/Take");
        take->OnClick.AddListener([row] { row->Activate(); });
        ScreenKit::Translate(*ScreenKit::AddLabel(*row->m_LockedStatePanel, "Free", control,
                                                  LadderText.WithSize(18).WithColour(LadderMuted)),
                             "GUI/Free");
    }
    // The mark is centred in the control's box: 246 + (96 - 36) / 2 = 276 from the left and 28
    // from the top.
    ScreenKit::AddIcon(*row->m_CompletedStatePanel, "Done",
                       {control.X + (control.Width - 36.0f) / 2.0f, (H - 36.0f) / 2.0f, 36.0f, 36.0f},
                       "business_check_done")
        ->SetRaycastTarget(false);
}

// A reward part: its icon with the text under it. Its flight leaves from the icon. Four fit
// beside the last step's control.
void BuildLadderRewardItem(GameObject& root) {
    constexpr float Width = 42.0f;
    constexpr float Height = 78.0f;
    constexpr float IconSize = 34.0f;
    auto* part = root.AddComponent<PurchaseRewardRewardItemBehaviour>();
    GameObject* icon = root.CreateChild("Icon");
    ScreenKit::PlaceTopLeft(*icon, (Width - IconSize) / 2.0f, 8.0f, IconSize, IconSize);
    part->m_Icon = ScreenKit::Icon(*icon);
    part->m_Icon->SetRaycastTarget(false);
    part->m_AnimationSource = &icon->GetRectTransform();
    // The label stays on one line and shrinks from 12 to as little as 7 for a long amount. Its box
    // is 2 wider than the part on each side.
    part->m_Label = ScreenKit::AddLabel(root, "Label", {-2.0f, 46.0f, Width + 4.0f, 28.0f},
                                        LadderText.WithSize(12).WithWrap(false).ShrinkingTo(7));
    // The size has to be set here, because the row's layout does not control the size of its
    // children.
    root.GetRectTransform().SetSizeDelta({Width, Height});
}

void BuildLadderDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter =
        Parts::BuildRoot(root, {LadderDialogWidth, LadderDialogHeight});
    ScreenKit::Translate(*Parts::AddTitle(root), "PurchaseReward/Title");
    auto* items = root.AddComponent<PurchaseRewardItemsListBehaviour>();
    // The rows take no tap while a passed step plays.
    GameObject* ladder = root.CreateChild("Ladder");
    ScreenKit::Stretch(*ladder);
    // The group sits on "Ladder" and not on the root, so it covers the last step's row and the
    // list, while the close button stays usable during the sequence.
    items->m_CanvasGroup = ladder->AddComponent<engine::widgets::CanvasGroup>();
    items->m_PayedItemPrefab = std::string(Templates::PayedItemPath);
    items->m_FreeItemPrefab = std::string(Templates::FreeItemPath);
    // This must equal the height BuildLadderItem gives a row; both come from the same constant.
    items->m_ItemHeight = Templates::ItemHeight;

    // The last step, the yacht's, stands above the list at the ladder's top.
    GameObject* finalRow = ladder->CreateChild("Final");
    // The last step is free, so the row is built without a price. It is part of the dialog and
    // does not scroll with the list.
    BuildLadderItem(*finalRow, false);
    // Both anchors are the same point, so the size set by BuildLadderItem stays the real size;
    // stretched anchors would add it to the parent's.
    finalRow->GetRectTransform().SetAnchorMin({0.5f, 1.0f});
    finalRow->GetRectTransform().SetAnchorMax({0.5f, 1.0f});
    finalRow->GetRectTransform().SetPivot({0.5f, 1.0f});
    finalRow->GetRectTransform().SetAnchoredPosition({0.0f, -LadderTitleHeight});
    items->m_FinalItem = finalRow->GetComponent<PurchaseRewardItemBehaviour>();

    GameObject* listObject = ladder->CreateChild("List");
    // The list starts 72 above the bottom and ends 164 below the top (title 64, last row 92, gap
    // 8). Of the dialog's 720 that leaves 484, a little over five rows.
    ScreenKit::Place(*listObject, {0.0f, 0.0f}, {1.0f, 1.0f}, {8.0f, LadderBottomRow},
                     {-8.0f, -(LadderTitleHeight + Templates::ItemHeight + 8.0f)});
    auto* scroll = listObject->AddComponent<engine::widgets::ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* viewport = listObject->CreateChild("Viewport");
    ScreenKit::Stretch(*viewport);
    // The mask clips to an image on its own object, so the viewport needs one even though it is
    // not drawn.
    ScreenKit::Icon(*viewport);
    viewport->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    GameObject* content = viewport->CreateChild("Content");
    // The content hangs from the viewport's top edge and has no height yet; nothing here knows how
    // many rows there will be.
    ScreenKit::Place(*content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    scroll->SetViewport(&viewport->GetRectTransform());
    scroll->SetContent(&content->GetRectTransform());
    auto* list = listObject->AddComponent<PurchaseRewardList>();
    list->SetScroll(scroll);
    list->SetOffsets({4.0f, 4.0f, 4.0f});
    items->m_List = list;

    Button* close = Parts::AddBottomButton(root, "Close", 0.2f, 0.8f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 24), "GUI/Close");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

void BuildLadderYachtDialog(GameObject& root) {
    constexpr float Width = 340.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, 400.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "PurchaseReward/YachtTitle");
    // The icon is centred, 110 from the left, and ends at 192, leaving 12 above the message.
    ScreenKit::AddIcon(root, "Icon", {(Width - 120.0f) / 2.0f, 72.0f, 120.0f, 120.0f},
                       "PurchaseRewardIcons/Yacht")
        ->SetRaycastTarget(false);
    ScreenKit::Translate(*ScreenKit::AddLabel(root, "Message", {20.0f, 204.0f, Width - 40.0f, 100.0f},
                                              LadderText.WithSize(20)),
                         "PurchaseReward/YachtMessage");
    Button* ok = Parts::AddBottomButton(root, "Ok", 0.2f, 0.8f, "button_green");
    ScreenKit::Translate(*Parts::AddCaption(ok->GetGameObject(), 24), "GUI/Ok");
    // The button just closes the dialog; no reward is given here, as the step has been passed by
    // the time this opens.
    ok->OnClick.AddListener([presenter] { presenter->Close(); });
}

// In the lower left buttons' third column, above the wish bubble and beside the tester's button.
void BuildLadderButton(GameObject& root) {
    using Column = GameView::MainViewButtonColumn;
    constexpr float Size = Templates::ButtonSize;
    // Grid places count from 0, so 2 is the third.
    Column::PlaceInGrid(root.GetRectTransform(), 2, 2, Size);
    auto* entry = root.AddComponent<PurchaseRewardButtonBehaviour>();
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();

    GameObject* body = root.CreateChild("Button");
    ScreenKit::Stretch(*body);
    // The behaviour stays on the root and hides only this child. The root remains active, so a
    // later update can bring the button back.
    entry->m_Target = body;
    Button* button = ScreenKit::Button(*body, "minigame_open");
    constexpr float Inset = 6.0f;
    ScreenKit::AddIcon(*body, "Icon", {Inset, Inset, Size - 2 * Inset, Size - 2 * Inset},
                       "purchase_reward_button")
        ->SetRaycastTarget(false);
    // The lock sits in the top right corner, 2 from both edges: 56 - 22 + 20 = 54.
    auto* lock = ScreenKit::AddIcon(*body, "Lock", {Size - 22.0f, 2.0f, 20.0f, 20.0f}, "item_locked");
    lock->SetRaycastTarget(false);
    // Activate is handed to the guard instead of being added to OnClick, so a tap goes through the
    // guard with this tag first.
    GameView::GuardButton(*button, std::string(Templates::GuardTag), lock->GetGameObject(),
                          GameView::PopUpHintLocation::Right, [entry] { entry->Activate(); });
}

}  // namespace

// Has to run before anything is created from these paths. The rows and reward parts are registered
// along with the dialogs because the lists refer to them by path.
void LadderTemplates::Register(engine::Templates& templates) {
    // A registered builder gets just the root, so the two lambdas fix the kind of row.
    templates.Register(std::string(PayedItemPath), [](GameObject& root) { BuildLadderItem(root, true); });
    templates.Register(std::string(FreeItemPath), [](GameObject& root) { BuildLadderItem(root, false); });
    templates.Register(std::string(RewardItemPath), &BuildLadderRewardItem);
    templates.Register(std::string(LadderDialog.Path), &BuildLadderDialog);
    templates.Register(std::string(YachtDialog.Path), &BuildLadderYachtDialog);
    templates.Register(std::string(ButtonPath), &BuildLadderButton);
}

}  // namespace PurchaseRewardSystem2
