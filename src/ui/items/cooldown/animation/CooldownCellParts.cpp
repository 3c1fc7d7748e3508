#include "ui/items/cooldown/animation/CooldownCellParts.h"

#include <string>

#include "engine/Vector2.h"
#include "engine/widgets/Image.h"
#include "ui/items/cooldown/animation/CooldownAnimationBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace ItemsCooldownView {

CoreItemCooldownAnimationBehaviour* CooldownCellParts::Add(engine::GameObject& icon,
                                                           ItemsView::HiddenIconBehaviour* hidden) {
    const engine::Vector2 size = icon.GetRectTransform().GetSizeDelta();
    engine::GameObject* tools = icon.CreateChild("CooldownTools");
    tools->GetRectTransform().SetSizeDelta(size);
    auto* animation = tools->AddComponent<CooldownAnimationBehaviour>();
    animation->m_ToolsTransform = &tools->GetRectTransform();
    for (std::size_t i = 0; i < 2; ++i) {
        engine::GameObject* position = tools->CreateChild("Position" + std::to_string(i));
        position->GetRectTransform().SetSizeDelta({size.X * 0.6f, size.Y * 0.6f});
        engine::GameObject* tool = position->CreateChild("Tool");
        tool->GetRectTransform().SetSizeDelta({size.X * 0.6f, size.Y * 0.6f});
        auto* image = ScreenKit::Icon(*tool);
        image->SetRaycastTarget(false);
        // Drawn once its category gives it a sprite.
        image->SetEnabled(false);
        (i == 0 ? animation->m_First : animation->m_Second) = image;
        animation->m_Tools[i] = &tool->GetRectTransform();
        animation->m_ToolsPositions[i] = &position->GetRectTransform();
    }
    tools->SetActive(false);
    // The component sits on the icon, which stays active, so it hears every refresh.
    auto* cell = icon.AddComponent<CoreItemCooldownAnimationBehaviour>();
    cell->m_Animation = animation;
    cell->m_Icon = hidden;
    return cell;
}

}  // namespace ItemsCooldownView
