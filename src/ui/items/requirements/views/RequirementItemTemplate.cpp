#include "ui/items/requirements/views/RequirementItemTemplate.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextMarkup.h"
#include "ui/items/requirements/views/RequirementCheckIconBehaviour.h"
#include "ui/items/requirements/views/RequirementIconBehaviour.h"
#include "ui/items/requirements/views/RequirementTextBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"

namespace RequirementsView {

namespace {

using ScreenKit::Place;

void Build(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({340, 40});

    engine::GameObject* icon = root.CreateChild("Icon");
    Place(*icon, {0, 0.5f}, {0, 0.5f}, {4, -16}, {36, 16});
    auto* iconView = icon->AddComponent<RequirementIconBehaviour>();
    iconView->m_Icon = ScreenKit::Icon(*icon);

    engine::GameObject* label = root.CreateChild("Label");
    Place(*label, {0, 0}, {1, 1}, {44, 0}, {-44, 0});
    engine::widgets::Text* text =
        ScreenKit::Label(*label, {.Size = 20, .Vertical = engine::widgets::VerticalAlignment::Middle});
    auto* description = label->AddComponent<RequirementTextBehaviour>();
    ScreenKit::BindText(description->m_OnTextChanged, *text);

    engine::GameObject* check = root.CreateChild("Check");
    Place(*check, {1, 0.5f}, {1, 0.5f}, {-36, -14}, {-8, 14});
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
