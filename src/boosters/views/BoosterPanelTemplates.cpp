#include "boosters/views/BoosterPanelTemplates.h"

#include <string>

#include "boosters/views/GameBoosterIndicatorBehaviour.h"
#include "boosters/views/GameBoosterPanelBehaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameBoosters {

namespace {

using engine::GameObject;
using engine::widgets::HorizontalAlignment;
using engine::widgets::VerticalAlignment;
using Templates = BoosterPanelTemplates;

constexpr ScreenKit::TextStyle IndicatorText =
    ScreenKit::TextStyle{.Colour = Templates::Ink, .RaycastTarget = false}.Aligned(HorizontalAlignment::Left,
                                                                                   VerticalAlignment::Middle);

GameObject* Column(GameObject& root, const char* name, float left) {
    GameObject* column = root.CreateChild(name);
    ScreenKit::PlaceTopLeft(*column, left, 0.0f, Templates::IndicatorWidth, 0.0f);
    auto* layout = column->AddComponent<engine::widgets::VerticalLayoutGroup>();
    layout->SetChildControlSize(false, false);
    layout->SetSpacing(Templates::Gap);
    return column;
}

void BuildPanel(GameObject& root) {
    ScreenKit::PlaceTopLeft(root, Templates::Margin, Templates::Margin,
                            2.0f * Templates::IndicatorWidth + Templates::Gap, 0.0f);
    auto* panel = root.AddComponent<GameBoosterPanelBehaviour>();
    panel->IndicatorTemplate = std::string(Templates::IndicatorPath);
    panel->Container.FirstColumn = Column(root, "FirstColumn", 0.0f);
    panel->Container.MaxElementsCountInFirstColumn = Templates::FirstColumnCapacity;
    panel->Container.OtherColumns = Column(root, "OtherColumns", Templates::IndicatorWidth + Templates::Gap);
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
}

void BuildIndicator(GameObject& root) {
    constexpr float W = Templates::IndicatorWidth;
    constexpr float H = Templates::IndicatorHeight;
    root.GetRectTransform().SetSizeDelta({W, H});
    auto* button = ScreenKit::Button(root, "booster_indicator");
    auto* view = root.AddComponent<GameBoosterIndicatorBehaviour>();
    GameObject* glow = root.CreateChild("Glow");
    ScreenKit::Stretch(*glow);
    ScreenKit::Icon(*glow, "booster_glow")->SetRaycastTarget(false);
    view->Glow = glow;
    view->Icon = ScreenKit::AddIcon(root, "Icon", {4.0f, (H - 36.0f) / 2.0f, 36.0f, 36.0f}, {});
    view->Icon->SetRaycastTarget(false);
    // Two lines: some languages say it long.
    view->EffectLabel = ScreenKit::AddLabel(root, "Effect", {44.0f, 3.0f, W - 48.0f, 30.0f},
                                            IndicatorText.WithSize(11));
    view->TimerLabel = ScreenKit::AddLabel(root, "Timer", {44.0f, 34.0f, W - 48.0f, 17.0f},
                                           IndicatorText.WithSize(13).WithWrap(false));
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    button->OnClick.AddListener([view] { view->Activate(); });
}

}  // namespace

void BoosterPanelTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(PanelPath), &BuildPanel);
    templates.Register(std::string(IndicatorPath), &BuildIndicator);
}

}  // namespace GameBoosters
