/*
 * Builds the object tree of one requirement line in code and registers that builder under the
 * template's path. Build gives each child its own behaviour and connects it to the widget it
 * drives. No requirement is set here: the check mark's UpdateView does nothing until SetItem
 * supplies one.
 */
#include "ui/items/requirements/views/RequirementItemTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "ui/items/requirements/views/RequirementCheckIconBehaviour.h"
#include "ui/items/requirements/views/RequirementIconBehaviour.h"
#include "ui/items/requirements/views/RequirementTextBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/ui/kit/TextStyle.h"

namespace RequirementsView {

namespace {

using ScreenKit::Place;

// Ink on the light panels the lines are shown on.
constexpr ScreenKit::TextStyle LineText{.Size = 16,
                                        .Colour = GameView::PanelParts::Ink,
                                        .Vertical = engine::widgets::VerticalAlignment::Middle,
                                        .RaycastTarget = false};

void Build(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({326, 30});

    engine::GameObject* icon = root.CreateChild("Icon");
    // Offsets 2 to 26 across and -12 to 12 down the middle give a 24 by 24 icon at the left edge.
    Place(*icon, {0, 0.5f}, {0, 0.5f}, {2, -12}, {26, 12});
    auto* iconView = icon->AddComponent<RequirementIconBehaviour>();
    iconView->m_Icon = ScreenKit::Icon(*icon);

    engine::GameObject* label = root.CreateChild("Label");
    // Stretched with 34 left free on both sides, so a 326 wide line has 258 for text, clear of the
    // icon and the check mark.
    Place(*label, {0, 0}, {1, 1}, {34, 0}, {-34, 0});
    engine::widgets::Text* text = ScreenKit::Label(*label, LineText);
    auto* description = label->AddComponent<RequirementTextBehaviour>();
    // The text behaviour holds no widget; its change event carries the text to the label.
    ScreenKit::BindText(description->m_OnTextChanged, *text);

    engine::GameObject* check = root.CreateChild("Check");
    Place(*check, {1, 0.5f}, {1, 0.5f}, {-26, -11}, {-4, 11});
    auto* mark = check->AddComponent<RequirementCheckIconBehaviour>();
    mark->m_Icon = ScreenKit::Icon(*check);
    mark->m_CheckSprite = std::string(RequirementItemTemplate::CheckSprite);
    mark->m_UncheckSprite = std::string(RequirementItemTemplate::UncheckSprite);
}

}  // namespace

void RequirementItemTemplate::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &Build);
}

}  // namespace RequirementsView
