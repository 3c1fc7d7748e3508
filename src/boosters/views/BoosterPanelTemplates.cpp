/*
 * Builds the object trees of the booster panel, of one indicator and of the job button's badge,
 * and registers each builder under its path. The builders also connect the behaviours to the
 * children they create, so the behaviours never look these up by name. The panel keeps only the
 * path of the indicator's template and creates indicators from it later, so both have to be
 * registered under the same constants that are used here.
 */
#include "boosters/views/BoosterPanelTemplates.h"

#include <string>

#include "boosters/views/GameBoosterIndicatorBehaviour.h"
#include "boosters/views/GameBoosterPanelBehaviour.h"
#include "boosters/views/JobIncomeBoosterBadgeBehaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameBoosters {

namespace {

using engine::GameObject;
using engine::widgets::HorizontalAlignment;
using engine::widgets::VerticalAlignment;
using Templates = BoosterPanelTemplates;

// The labels take no raycasts, so that a tap on the words reaches the indicator's button.
constexpr ScreenKit::TextStyle IndicatorText =
    ScreenKit::TextStyle{.Colour = Templates::Ink, .RaycastTarget = false}.Aligned(HorizontalAlignment::Left,
                                                                                   VerticalAlignment::Middle);

// A column down one side of the panel, from its top to `bottom` above the panel's lower edge (below
// it when negative); when more indicators run than fit, they scroll within it. The column itself is
// the view's content.
GameObject* Column(GameObject& root, const char* name, float side, float bottom) {
    GameObject* view = root.CreateChild(std::string(name) + "View");
    engine::RectTransform& viewRect = view->GetRectTransform();
    // The value of side is 0 for left and 1 for right, and serves as anchor and pivot alike, so
    // the column hangs on that edge of the panel.
    viewRect.SetAnchorMin({side, 0.0f});
    viewRect.SetAnchorMax({side, 1.0f});
    viewRect.SetPivot({side, 1.0f});
    viewRect.SetAnchoredPosition({side == 0.0f ? Templates::Margin : -Templates::Margin, 0.0f});
    // The height is stretched with the panel, and the pivot at the top puts the whole difference
    // at the lower end. In a panel 400 high, a bottom of 50 gives a view of 350, and -50 gives one
    // of 450 that reaches 50 below the panel.
    viewRect.SetSizeDelta({Templates::IndicatorWidth, -bottom});
    view->AddComponent<engine::widgets::Mask>();
    auto* scroll = view->AddComponent<engine::widgets::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::widgets::ScrollRect::MovementType::Clamped);

    GameObject* column = view->CreateChild(name);
    engine::RectTransform& rt = column->GetRectTransform();
    // Anchored and pivoted at the top, the content grows downwards as indicators join.
    rt.SetAnchorMin({0.0f, 1.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    auto* layout = column->AddComponent<engine::widgets::VerticalLayoutGroup>();
    // The group only positions the indicators; they keep the size that BuildIndicator gives them.
    layout->SetChildControlSize(false, false);
    layout->SetSpacing(Templates::Gap);
    // The height follows the children, which is what gives the scroll its range: three indicators
    // make 3 * 66 + 2 * 6 = 210.
    column->AddComponent<engine::widgets::ContentSizeFitter>()->SetFit(
        engine::widgets::ContentSizeFitter::FitMode::Unconstrained,
        engine::widgets::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(&rt);
    // The inner column is returned, not the view, because the panel parents indicators to it and
    // counts its children.
    return column;
}

void BuildPanel(GameObject& root) {
    // Across the content below the character's name and the calendar, down to where the right
    // column ends, so that it claims none of the side buttons' place; the left column reaches
    // further down, to where the left buttons begin.
    ScreenKit::Place(root, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, Templates::RightBottom},
                     {0.0f, -Templates::Top});
    auto* panel = root.AddComponent<GameBoosterPanelBehaviour>();
    panel->IndicatorTemplate = std::string(Templates::IndicatorPath);
    // The panel's lower edge stands at RightBottom, so the difference is measured from there. With
    // a RightBottom of 300 it would be 242 - 300 = -58, and the column would end 58 below the
    // panel.
    panel->Container.FirstColumn =
        Column(root, "FirstColumn", 0.0f, Templates::LeftBottom - Templates::RightBottom);
    panel->Container.MaxElementsCountInFirstColumn = Templates::FirstColumnCapacity;
    panel->Container.OtherColumns = Column(root, "OtherColumns", 1.0f, 0.0f);
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
}

void BuildIndicator(GameObject& root) {
    constexpr float W = Templates::IndicatorWidth;
    constexpr float H = Templates::IndicatorHeight;
    root.GetRectTransform().SetSizeDelta({W, H});
    auto* button = ScreenKit::Button(root, "booster_indicator");
    auto* view = root.AddComponent<GameBoosterIndicatorBehaviour>();
    // The glow is a child of its own, so switching it off leaves the card on the root in place.
    GameObject* glow = root.CreateChild("Glow");
    ScreenKit::Stretch(*glow);
    ScreenKit::Icon(*glow, "booster_glow")->SetRaycastTarget(false);
    view->Glow = glow;
    view->Icon = ScreenKit::AddIcon(root, "Icon", {4.0f, 4.0f, 28.0f, 28.0f}, {});
    view->Icon->SetRaycastTarget(false);
    // The timer starts 4 after the icon (4 + 28 + 4 = 36) and is 108 - 40 = 68 wide, which leaves
    // 4 on the right. The effect label below it is 102 by 31.
    view->TimerLabel = ScreenKit::AddLabel(root, "Timer", {36.0f, 4.0f, W - 40.0f, 28.0f},
                                           IndicatorText.WithSize(13).WithWrap(false));
    // Two lines under the icon: some languages say it long.
    view->EffectLabel =
        ScreenKit::AddLabel(root, "Effect", {3.0f, 33.0f, W - 6.0f, H - 35.0f}, IndicatorText.WithSize(11));
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    // The listener holds a bare pointer to the view, which works because button and view are
    // components of the same object.
    button->OnClick.AddListener([view] { view->Activate(); });
}

void BuildBadge(GameObject& root) {
    ScreenKit::Stretch(root);
    auto* view = root.AddComponent<JobIncomeBoosterBadgeBehaviour>();
    GameObject* badge = root.CreateChild("Badge");
    ScreenKit::PlaceTopLeft(*badge, 2.0f, 2.0f, 26.0f, 16.0f);
    ScreenKit::Icon(*badge, "booster_badge")->SetRaycastTarget(false);
    ScreenKit::Label(*badge,
                     ScreenKit::TextStyle{.Size = 11, .Colour = Templates::BadgeInk, .RaycastTarget = false}
                         .Centred()
                         .WithWrap(false))
        ->SetText("x2");
    // The target is the child, so switching it off leaves the object that carries the view active.
    view->Target = badge;
}

}  // namespace

void BoosterPanelTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(PanelPath), &BuildPanel);
    templates.Register(std::string(IndicatorPath), &BuildIndicator);
    templates.Register(std::string(BadgePath), &BuildBadge);
}

}  // namespace GameBoosters
