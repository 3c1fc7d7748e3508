/*
 * Builds the object trees of the goals layer, its headers and rows, the info dialog and the main
 * view's button, and registers a builder for each template path. A builder places children at
 * fixed coordinates, adds the behaviours that fill them and wires the widgets into the behaviours'
 * public fields. Main and global goals share the header and row builders and differ only in the
 * title, sprite and height passed in. No goal is bound here: the trees hold the layout and the
 * click handlers.
 */
#include "tutorial/goals/view/GoalsTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/guards/views/GuardedButton.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/MainViewButtonColumn.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "shell/scene/layers/GameLayerFactory.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "shell/scene/layers/LayerRoot.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "shell/views/SharedViewParts.h"
#include "tutorial/goals/view/GoalsScreens.h"
#include "ui/items/factories/CellTemplates.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/ui/kit/TextStyle.h"

namespace GoalsSystem {

namespace {

using engine::GameObject;
using engine::widgets::Image;
using engine::widgets::Text;
using ScreenKit::Place;
using ScreenKit::Stretch;

constexpr float GoalsGap = 16.0f;
// 390 less a gap of 16 on both sides leaves 358, the width that the rows' other measures are
// derived from.
constexpr float GoalsRowWidth = 390.0f - 2.0f * GoalsGap;
constexpr engine::Rgba GoalsInk{0x2B, 0x3A, 0x55, 0xFF};
constexpr engine::Rgba GoalsGold{0xB2, 0x7A, 0x00, 0xFF};
// The base of the labels here; the With calls return changed copies. Raycasts are off so that text
// takes no pointer events.
constexpr ScreenKit::TextStyle GoalsPlain = ScreenKit::TextStyle{.Colour = GoalsInk, .RaycastTarget = false};

// Each row part refreshes on every update post.
template <class T>
T* AddPart(GameObject& object) {
    // The part is returned with its fields still unset; the caller assigns its label, list or
    // panels right after.
    auto* part = object.AddComponent<T>();
    object.AddComponent<GameView::ScreenUpdaterBehaviour>();
    return part;
}

void BuildLayer(GameObject& root) {
    GameView::BuildLayerRoot(root);

    GameObject* list = root.CreateChild("List");
    // Stretched with its parent, leaving 16 free at both sides, 96 at one end and 24 at the other.
    Place(*list, {0.0f, 0.0f}, {1.0f, 1.0f}, {GoalsGap, 96.0f}, {-GoalsGap, -24.0f});
    auto* scroll = ScreenKit::VerticalScroll(*list);
    auto* lazy = list->AddComponent<GoalsLazyList>();
    lazy->SetScroll(scroll);
    lazy->SetOffsets({8.0f, 8.0f, 8.0f});
    lazy->SetItemsDisablePolicy(ProjectUtils::LazyListBase::ItemsDisablePolicy::ReleaseInvisible);
    // The list behaviour sits on the layer's root and reaches the rows through the lazy list,
    // which is given its scroll, offsets and policy first.
    root.AddComponent<GoalsListBehaviour>()->m_List = lazy;
}

void BuildHeader(GameObject& root, const char* title, float height) {
    root.GetRectTransform().SetSizeDelta({GoalsRowWidth, height});
    // With a height of 44 the title gets 342 by 36. It does not wrap; a long translation shrinks
    // from size 22 down to 14 instead.
    Text* label = ScreenKit::AddLabel(root, "Title", {8.0f, 4.0f, GoalsRowWidth - 16.0f, height - 8.0f},
                                      GoalsPlain.WithSize(22).Centred().WithWrap(false).ShrinkingTo(14));
    ScreenKit::Translate(*label, title);
}

// The parts below stand at fixed offsets whatever the height: the reward ends at 88 + 40 = 128 and
// the status at 84 + 40 = 124. A height under 128 would let them run out of the panel.
void BuildItem(GameObject& root, const char* sprite, float height) {
    root.GetRectTransform().SetSizeDelta({GoalsRowWidth, height});
    ScreenKit::AddIcon(root, "Panel", {0.0f, 0.0f, GoalsRowWidth, height}, sprite)->SetRaycastTarget(false);

    auto* icon = root.AddComponent<GoalsIconBehaviour>();
    icon->m_Icon = ScreenKit::AddIcon(root, "Icon", {10.0f, 10.0f, 52.0f, 52.0f});
    icon->m_Icon->SetRaycastTarget(false);

    GameObject* task = root.CreateChild("Task");
    // The width is 358 - 72 - 44 = 242, so the text ends at 314, 4 short of the info button that
    // starts at 318.
    ScreenKit::PlaceTopLeft(*task, {72.0f, 8.0f, GoalsRowWidth - 72.0f - 44.0f, 38.0f});
    auto* taskText = AddPart<GoalsTaskFormatterBehaviour>(*task);
    taskText->m_Label = ScreenKit::Label(*task, GoalsPlain.WithSize(17).ShrinkingTo(12));

    GameObject* progress = root.CreateChild("Progress");
    // The counter (y 50 to 70) and the requirements (from y 46) start at the same x and overlap,
    // so a row showing both would draw one over the other.
    ScreenKit::PlaceTopLeft(*progress, {72.0f, 50.0f, 90.0f, 20.0f});
    auto* counter = AddPart<GoalsProgressFormatterBehaviour>(*progress);
    counter->m_Label =
        ScreenKit::AddLabel(*progress, "Label", {0.0f, 0.0f, 90.0f, 20.0f}, GoalsPlain.WithSize(15));

    GameObject* requirements = root.CreateChild("Requirements");
    // Two lines in sight; a longer list is cut.
    ScreenKit::PlaceTopLeft(*requirements, {72.0f, 46.0f, ItemsView::CellTemplates::RequirementWidth,
                                            2.0f * ItemsView::CellTemplates::RequirementHeight});
    requirements->AddComponent<engine::widgets::Mask>();
    auto* grid = requirements->AddComponent<engine::widgets::GridLayoutGroup>();
    grid->SetCellSize(
        {ItemsView::CellTemplates::RequirementWidth, ItemsView::CellTemplates::RequirementHeight});
    auto* lines = requirements->AddComponent<RequirementsView::RequirementsListBehaviour>();
    // The container is the object that carries the grid and the mask, so lines added to it are
    // arranged in cells and cut at its edge.
    lines->m_Container = requirements;
    lines->m_Tag = std::string(ItemsView::CellTemplates::RequirementTag);
    // Two behaviours share this object: this one is tied to the goal and passes its requirements
    // to the list set up above, which it needs in m_List.
    AddPart<GoalsRequirementsListBehaviour>(*requirements)->m_List = lines;

    GameObject* reward = root.CreateChild("Reward");
    ScreenKit::PlaceTopLeft(*reward, {10.0f, 88.0f, GoalsRowWidth - 140.0f, 40.0f});
    ScreenKit::Translate(
        *ScreenKit::AddLabel(*reward, "Caption", {0.0f, 0.0f, 90.0f, 16.0f}, GoalsPlain.WithSize(13)),
        "Goals/RewardCaption");
    auto* rewardText = AddPart<GoalsRewardFormatterBehaviour>(*reward);
    // The info dialog sets the same style, so a reward reads alike in the row and in the dialog.
    rewardText->m_Style = std::string(GoalsTemplates::RewardStyle);
    rewardText->m_Label = ScreenKit::AddLabel(*reward, "Label", {0.0f, 16.0f, GoalsRowWidth - 140.0f, 24.0f},
                                              GoalsPlain.WithSize(17).WithColour(GoalsGold).ShrinkingTo(11));

    GameObject* statusObject = root.CreateChild("Status");
    // The reward ends at 10 + 218 = 228 and the status starts at 234, so the two stand side by
    // side without touching.
    ScreenKit::PlaceTopLeft(*statusObject, {GoalsRowWidth - 124.0f, 84.0f, 114.0f, 40.0f});
    auto* status = AddPart<GoalsStatusBehaviour>(*statusObject);
    // The reward panel is a sibling of the status object, not its child, so it has to be handed
    // over explicitly.
    status->m_RewardPanel = reward;
    // An empty object: a goal still in progress has nothing to show in this corner, yet the idle
    // state has an object of its own like the other two.
    GameObject* idle = statusObject->CreateChild("Idle");
    Stretch(*idle);
    status->m_IdleState = idle;
    auto* take = ScreenKit::AddButton(*statusObject, "Take", {0.0f, 0.0f, 114.0f, 40.0f}, "button_green");
    ScreenKit::Translate(*GameView::PanelParts::AddCaption(take->GetGameObject(), 20), "Goals/Take");
    status->m_HasRewardState = &take->GetGameObject();
    // Completing belongs to the whole row, so the behaviour sits on the root, while the button
    // serves as the starting place of the animation. The listener may hold a raw pointer because
    // button and behaviour are parts of the same row.
    auto* complete = root.AddComponent<GoalsCompleteBehaviour>();
    complete->m_AnimationSource = &take->GetGameObject().GetRectTransform();
    take->OnClick.AddListener([complete] { complete->Complete(); });
    GameObject* done = statusObject->CreateChild("Completed");
    Stretch(*done);
    ScreenKit::AddIcon(*done, "Icon", {0.0f, 5.0f, 32.0f, 32.0f}, "goals_done")->SetRaycastTarget(false);
    ScreenKit::Translate(
        *ScreenKit::AddLabel(*done, "Label", {36.0f, 0.0f, 78.0f, 42.0f},
                             GoalsPlain.WithSize(18).Centred().WithWrap(false).ShrinkingTo(11)),
        "Goals/Completed");
    status->m_CompletedState = done;

    // Its own behaviour on the root opens the dialog, apart from taking the reward, so the info
    // button is wired whatever the goal's status.
    auto* info =
        ScreenKit::AddButton(root, "Info", {GoalsRowWidth - 40.0f, 8.0f, 32.0f, 32.0f}, "goals_info");
    auto* opener = root.AddComponent<GoalsOpenInfoDialogBehaviour>();
    info->OnClick.AddListener([opener] { opener->OpenDialog(); });
}

// Reuses the rows' icon, task and reward behaviours in a larger layout, without progress,
// requirements or status. BuildRoot comes first because it returns the presenter that the close
// button needs.
void BuildInfoDialog(GameObject& root) {
    namespace Parts = GameView::PanelParts;
    constexpr float Width = 330.0f;
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, 330.0f});
    ScreenKit::Translate(*Parts::AddTitle(root), "Goals/InfoTitle");
    auto* icon = root.AddComponent<GoalsIconBehaviour>();
    // Centred: (330 - 72) / 2 = 129 on either side of the icon.
    icon->m_Icon = ScreenKit::AddIcon(root, "Icon", {(Width - 72.0f) / 2.0f, 60.0f, 72.0f, 72.0f});
    icon->m_Icon->SetRaycastTarget(false);
    GameObject* task = root.CreateChild("Task");
    ScreenKit::PlaceTopLeft(*task, {20.0f, 140.0f, Width - 40.0f, 60.0f});
    AddPart<GoalsTaskFormatterBehaviour>(*task)->m_Label =
        ScreenKit::Label(*task, Parts::PanelText.WithSize(19));
    GameObject* reward = root.CreateChild("Reward");
    ScreenKit::PlaceTopLeft(*reward, {20.0f, 204.0f, Width - 40.0f, 44.0f});
    auto* rewardText = AddPart<GoalsRewardFormatterBehaviour>(*reward);
    rewardText->m_Style = std::string(GoalsTemplates::RewardStyle);
    rewardText->m_Label = ScreenKit::Label(*reward, Parts::PanelText.WithSize(18).WithColour(GoalsGold));
    auto* close = Parts::AddBottomButton(root, "Close", 0.2f, 0.8f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 22), "GUI/Ok");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

void BuildButton(GameObject& root) {
    // In the main view's lower left column, beside the money machine's button above the mini-games'.
    using Column = GameView::MainViewButtonColumn;
    Column::PlaceInGrid(root.GetRectTransform(), 1, 0, GoalsTemplates::ButtonSize);
    auto* button = ScreenKit::Button(root, "minigame_open");
    constexpr float Inset = 6.0f;
    // An inset of 6 on each side of the 56 wide button leaves an icon of 44 by 44.
    ScreenKit::AddIcon(
        root, "Icon",
        {Inset, Inset, GoalsTemplates::ButtonSize - 2 * Inset, GoalsTemplates::ButtonSize - 2 * Inset},
        "goals_button")
        ->SetRaycastTarget(false);
    // Starts at 56 - 22 = 34 and is 20 wide, so it keeps 2 from the button's edge. Its object goes
    // to the guard below.
    auto* lock = ScreenKit::AddIcon(root, "Lock", {GoalsTemplates::ButtonSize - 22.0f, 2.0f, 20.0f, 20.0f},
                                    "item_locked");
    lock->SetRaycastTarget(false);
    // Lit while a main or global goal has its reward waiting.
    GameView::SharedViewParts::AddMarkerBadge(root, GoalsTemplates::GuardTag);
    auto* navigation = root.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    // The navigation is handed to the guard and not added to OnClick as for the other buttons
    // here; a plain listener would open the goals whatever the guard says.
    GameView::GuardButton(*button, std::string(GoalsTemplates::GuardTag), lock->GetGameObject(),
                          GameView::PopUpHintLocation::Up, [navigation] { navigation->OpenGoalsScene(); });
    auto* marker = root.AddComponent<Tutorial::TutorialMarkerBehaviour>();
    marker->Marker = std::string(GoalsTemplates::ButtonMarker);
    // Area and pointer are both the button's own rectangle, and Interactable is the button itself,
    // so a tutorial step finds everything it needs on this one object.
    marker->AreaTarget = &root.GetRectTransform();
    marker->PointerTarget = &root.GetRectTransform();
    marker->Interactable = button;
}

}  // namespace

// The keys must be the paths that the view's factories ask for. The lambdas capture nothing and
// only bind the arguments that tell the main from the global variant.
void GoalsTemplates::Register(engine::Templates& templates) {
    templates.Register(GameView::GameLayerFactory::PathOf(GameView::GameLayer::Goals), &BuildLayer);
    templates.Register(std::string(HeaderPath),
                       [](GameObject& root) { BuildHeader(root, "Goals/MainHeader", HeaderHeight); });
    templates.Register(std::string(GlobalHeaderPath),
                       [](GameObject& root) { BuildHeader(root, "Goals/GlobalHeader", GlobalHeaderHeight); });
    templates.Register(std::string(ItemPath),
                       [](GameObject& root) { BuildItem(root, "item_cell", ItemHeight); });
    templates.Register(std::string(GlobalItemPath),
                       [](GameObject& root) { BuildItem(root, "bank_panel_active", GlobalItemHeight); });
    templates.Register(std::string(InfoDialog.Path), &BuildInfoDialog);
    templates.Register(std::string(ButtonPath), &BuildButton);
}

}  // namespace GoalsSystem
