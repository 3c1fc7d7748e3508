/*
 * Builds the hard-mode badge and registers its builder under the path by which others create it.
 */
#include "ui/main/MainViewTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "frame/game/HardModeVisibilityBehaviour.h"
#include "ui/character/profile/CharacterInfoTemplates.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView {

namespace {

constexpr float Width = 180.0f;
constexpr float Height = 36.0f;
constexpr ScreenKit::TextStyle BadgeText =
    ScreenKit::TextStyle{.Size = 20, .Colour = {0xFF, 0xFF, 0xFF, 0xFF}, .RaycastTarget = false}.Centred();

void BuildHardModeBadge(engine::GameObject& root) {
    // Under the character's info, which stands 92 below the content's top.
    ScreenKit::PlaceTopLeft(root, 16.0f, 92.0f + CharacterInfoTemplates::Height + 6.0f, Width, Height);
    engine::GameObject* badge = root.CreateChild("Badge");
    ScreenKit::Stretch(*badge);
    // Neither the pictures nor the label take raycasts, so the badge doesn't catch taps.
    ScreenKit::Icon(*badge, "hard_mode_badge")->SetRaycastTarget(false);
    ScreenKit::AddIcon(*badge, "Icon", {6.0f, 4.0f, 28.0f, 28.0f}, "hard_mode")->SetRaycastTarget(false);
    // The label starts at 36 and is 180 - 42 = 138 wide, so it ends at 174, leaving the same 6 on
    // the right as the icon has on the left.
    ScreenKit::Translate(
        *ScreenKit::AddLabel(*badge, "Label", {36.0f, 0.0f, Width - 42.0f, Height}, BadgeText),
        MainViewTemplates::HardModeKey);
    badge->SetActive(false);
    // The behaviour sits on the root, which stays active, and switches the child that starts
    // hidden.
    root.AddComponent<ProjectUtils::HardModeVisibilityBehaviour>()->m_HardModeState = badge;
}

}  // namespace

void MainViewTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(HardModeBadgePath), &BuildHardModeBadge);
}

}  // namespace GameView
