#include "ui/items/cooldown/animation/CooldownCellParts.h"

#include <algorithm>
#include <string>

#include "engine/Vector2.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "ui/items/cooldown/animation/CooldownAnimationBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace ItemsCooldownView {

namespace {

// The loop's moves span this much, tool centres from side to side and from top to bottom, around
// this middle; a tool is this share of the icon.
constexpr engine::Vector2 MovesSpan{65.0f, 150.0f};
constexpr engine::Vector2 MovesMiddle{27.5f, -25.0f};
constexpr float ToolShare = 0.4f;

engine::ParticleSystem* AddSmoke(engine::GameObject& tools, engine::Vector2 size) {
    engine::GameObject* object = tools.CreateChild("Smoke");
    object->GetRectTransform().SetSizeDelta(size * 0.5f);
    // Rising from the tools' lower half, drawn over them.
    object->GetRectTransform().SetAnchoredPosition({0.0f, -size.Y * 0.15f});
    auto* smoke = object->AddComponent<engine::ParticleSystem>();
    engine::ParticleSystem::Settings& settings = smoke->Main;
    settings.Sprite = std::string(CooldownCellParts::SmokeSprite);
    settings.Looping = true;
    settings.Duration = 0.75f;
    settings.Rate = 6.0f;
    settings.Burst = 1;
    settings.Lifetime = 0.9f;
    settings.Velocity = {0.0f, size.Y * 0.6f};
    settings.Spread = {size.X * 0.25f, size.Y * 0.1f};
    settings.StartSize = size.X * 0.15f;
    settings.EndSize = size.X * 0.4f;
    settings.Colour = {0xFF, 0xFF, 0xFF, 0xC0};
    return smoke;
}

}  // namespace

CooldownAnimationBehaviour* CooldownCellParts::BuildTools(engine::GameObject& holder, engine::Vector2 size) {
    engine::GameObject* tools = &holder;
    tools->GetRectTransform().SetSizeDelta(size);
    auto* animation = tools->AddComponent<CooldownAnimationBehaviour>();
    animation->m_ToolsTransform = &tools->GetRectTransform();
    // The moves shrink until a tool, turned as far as it turns, stays inside the icon at every
    // step, and the holder is set against the moves' middle.
    const engine::Vector2 toolSize = size * ToolShare;
    const float turned = 1.35f;
    animation->m_Reach = std::max(0.0f, std::min((size.X - toolSize.X * turned) / MovesSpan.X,
                                                 (size.Y - toolSize.Y * turned) / MovesSpan.Y));
    tools->GetRectTransform().SetAnchoredPosition(MovesMiddle * -animation->m_Reach);
    for (std::size_t i = 0; i < 2; ++i) {
        engine::GameObject* position = tools->CreateChild("Position" + std::to_string(i));
        position->GetRectTransform().SetSizeDelta(toolSize);
        engine::GameObject* tool = position->CreateChild("Tool");
        tool->GetRectTransform().SetSizeDelta(toolSize);
        auto* image = ScreenKit::Icon(*tool);
        image->SetRaycastTarget(false);
        // Drawn once its category gives it a sprite.
        image->SetEnabled(false);
        (i == 0 ? animation->m_First : animation->m_Second) = image;
        animation->m_Tools[i] = &tool->GetRectTransform();
        animation->m_ToolsPositions[i] = &position->GetRectTransform();
    }
    animation->m_SmokeEffect = AddSmoke(*tools, size);
    tools->SetActive(false);
    return animation;
}

CoreItemCooldownAnimationBehaviour* CooldownCellParts::Add(engine::GameObject& icon,
                                                           ItemsView::HiddenIconBehaviour* hidden) {
    CooldownAnimationBehaviour* animation =
        BuildTools(*icon.CreateChild("CooldownTools"), icon.GetRectTransform().GetSizeDelta());
    // The component sits on the icon, which stays active, so it hears every refresh.
    auto* cell = icon.AddComponent<CoreItemCooldownAnimationBehaviour>();
    cell->m_Animation = animation;
    cell->m_Icon = hidden;
    return cell;
}

void WorkAnimationTemplate::Register(engine::Templates& templates) {
    templates.Register(std::string(GameView::SharedViewParts::WorkAnimationPath),
                       [](engine::GameObject& root) {
                           const engine::GameObject* icon = root.GetParent();
                           CooldownCellParts::BuildTools(
                               root, icon ? icon->GetRectTransform().GetSizeDelta() : engine::Vector2{});
                       });
}

}  // namespace ItemsCooldownView
