/*
 * Keeps a pointing hand on a target's side and swings its picture towards that target. Point
 * stores the target, turns the hand and places it, and LateUpdate then places it again each frame.
 * The setter gets target and side from the pool when it is enabled, and the builder puts the hand
 * together. Placement moves the hand's own transform while the swing moves a child, so the two do
 * not overwrite each other.
 */
#include "tutorial/overlay/TutorialPointerBehaviour.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/widgets/Image.h"
#include "util/ui/kit/Placement.h"

namespace Tutorial {

void TutorialPointerAnimationBehaviour::Restart() {
    // Ends the earlier swing first, or two tweens would drive the same position.
    Stop();
    if (!Moving) {
        return;
    }
    Moving->SetAnchoredPosition({-SwingDistance, 0.0f});
    // Half the duration goes each way: with the defaults, 0.4 seconds from -16 to 0 and 0.4 back,
    // repeated until Stop.
    m_Tween = engine::tween::MoveAnchored(*Moving, {0.0f, 0.0f}, Duration * 0.5f)
                  .SetEase(engine::tween::Ease::InOutSine)
                  .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void TutorialPointerAnimationBehaviour::Stop() {
    m_Tween.Kill();
}

// A null target clears the old one but leaves the hand where it is, and hiding it is up to the
// caller.
void TutorialPointerBehaviour::Point(engine::RectTransform* target, PointerLocation location) {
    m_Target = target;
    m_TargetLifetime = target ? target->GetGameObject().GetLifetime() : std::weak_ptr<void>{};
    m_Pivot = PivotOf(location);
    if (target && Hand) {
        Hand->SetLocalRotation(RotationOf(location));
        Place();
        if (Animation) {
            Animation->Restart();
        }
    }
}

engine::RectTransform* TutorialPointerBehaviour::GetTarget() const {
    // The lifetime is checked before the pointer is followed, since a target that is gone must not
    // be touched.
    if (!m_Target || m_TargetLifetime.expired() || m_Target->GetGameObject().IsDestroyed()) {
        return nullptr;
    }
    return m_Target;
}

void TutorialPointerBehaviour::LateUpdate(float) {
    Place();
}

void TutorialPointerBehaviour::Place() {
    const engine::RectTransform* target = GetTarget();
    if (!target || !Hand) {
        return;
    }
    const std::array<engine::Vector2, 4> c = target->GetWorldCorners();
    // Taking the extremes of the four corners gives the enclosing box even for a turned or
    // mirrored target. For a box from (50, 100) to (150, 160), a pivot of (0.5, 0) gives (100,
    // 100).
    const engine::Vector2 min{std::min({c[0].X, c[1].X, c[2].X, c[3].X}),
                              std::min({c[0].Y, c[1].Y, c[2].Y, c[3].Y})};
    const engine::Vector2 max{std::max({c[0].X, c[1].X, c[2].X, c[3].X}),
                              std::max({c[0].Y, c[1].Y, c[2].Y, c[3].Y})};
    Hand->SetWorldPosition(min + (max - min) * m_Pivot);
}

void TutorialPointerSetterBehaviour::OnEnable() {
    if (!m_Pool || !PointerBehaviour) {
        return;
    }
    // If the pool has nothing for the marker, the hand keeps its previous target.
    if (std::optional<Tutorial::Pointer> pointer = m_Pool->GetPointer(Marker)) {
        PointerBehaviour->Point(pointer->Target, pointer->Location);
    }
}

TutorialPointerBehaviour* BuildTutorialPointer(engine::GameObject& root, float handSize) {
    engine::GameObject* pointerObject = root.CreateChild("Pointer");
    auto* pointer = pointerObject->AddComponent<TutorialPointerBehaviour>();
    // The hand's tip, at its right middle, is what sits on the target and what it turns about.
    engine::RectTransform& hand = pointerObject->GetRectTransform();
    hand.SetAnchorMin({0.5f, 0.5f});
    hand.SetAnchorMax({0.5f, 0.5f});
    hand.SetPivot({1.0f, 0.5f});
    hand.SetSizeDelta({handSize, handSize});
    engine::GameObject* image = pointerObject->CreateChild("Image");
    ScreenKit::Stretch(*image);
    auto* picture = image->AddComponent<engine::widgets::Image>();
    picture->SetSprite("tutorial_hand");
    // The hand lies over the control it shows, so it must not catch the tap.
    picture->SetRaycastTarget(false);
    auto* animation = pointerObject->AddComponent<TutorialPointerAnimationBehaviour>();
    // The swing runs along the parent's local X axis, so the hand's rotation also sets its
    // direction.
    animation->Moving = &image->GetRectTransform();
    pointer->Hand = &hand;
    pointer->Animation = animation;
    pointerObject->SetActive(false);
    return pointer;
}

}  // namespace Tutorial
