/*
 * Keeps rectangles fitted to their surroundings and walks a pointer along a list of targets. The
 * three fitters run from Update every frame: two of them remember the last size they handled and
 * return early while it holds, while the screen fitter recalculates each time. They write sizes
 * and positions through the anchor-preserving helpers here. The pointer instead moves in a routine
 * that StartFollowing launches and that advances one step per frame, sharing the target list and
 * index with the methods that fill and clear them.
 */
#include "shell/scene/ScreenFitters.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace GameView {

namespace {

// Left squared because comparing with a threshold needs no root; Walk takes the root where it
// wants the real distance.
float SquaredDistance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.X - b.X;
    const float dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

// Compared with squared distances, so it stands for a length of about 0.00001 units.
constexpr float Epsilon = 9.9999994e-11f;

// Sets the size along one axis, keeping the anchors.
void SetSize(engine::RectTransform& rect, bool vertical, float size) {
    // The size is the size delta plus the parent's span between the anchors, so that span is
    // subtracted: 500 inside a 400-high parent with anchors 0 and 1 gives a delta of 100.
    const engine::Rect parent = rect.GetParentRect();
    engine::Vector2 delta = rect.GetSizeDelta();
    if (vertical) {
        delta.Y = size - parent.Height * (rect.GetAnchorMax().Y - rect.GetAnchorMin().Y);
    } else {
        delta.X = size - parent.Width * (rect.GetAnchorMax().X - rect.GetAnchorMin().X);
    }
    rect.SetSizeDelta(delta);
}

// Sets the pivot's position in the parent's space, keeping the anchors.
void SetLocalPosition(engine::RectTransform& rect, engine::Vector2 position) {
    // The gap between local and anchored position stays fixed while the anchors do, so it converts
    // the wanted position.
    const engine::Vector2 offset = rect.GetLocalPosition() - rect.GetAnchoredPosition();
    rect.SetAnchoredPosition(position - offset);
}

}  // namespace

void DiagonalFitterComponent::Fit() {
    engine::GameObject* parent = GetGameObject().GetParent();
    const engine::Rect container =
        parent ? parent->GetRectTransform().GetRect() : GetRectTransform().GetParentRect();
    const engine::Vector2 size = container.Size();
    // The remembered size starts at zero, so an empty container is skipped too. A new m_mode alone
    // does not refit.
    if (SquaredDistance(size, m_PrevContainerSize) < Epsilon) {
        return;
    }
    m_PrevContainerSize = size;
    if (!parent) {
        return;
    }
    engine::RectTransform& target = GetRectTransform();
    // The pivot is centred before placing and turning, so the strip's middle lands on the
    // container's middle and the rotation leaves it there.
    target.SetPivot({0.5f, 0.5f});
    SetLocalPosition(target, container.Center());
    const bool vertical = m_mode == Mode::VerticalCW || m_mode == Mode::VerticalCCW;
    const float diagonal = std::nearbyint(std::sqrt(size.X * size.X + size.Y * size.Y));
    SetSize(target, vertical, diagonal);
    // For a 300 by 400 container the diagonal is 500 and the angle 53.13 degrees; a vertical strip
    // starts upright and needs only the remaining 36.87.
    float angle = std::atan2(size.Y, size.X) * 57.29578f;
    if (vertical) {
        angle = 90.0f - angle;
    }
    if (m_mode == Mode::HorizontalCW || m_mode == Mode::VerticalCW) {
        angle = -angle;
    }
    target.SetLocalRotation(angle);
}

void ScreenFitterBehaviour::Fit() {
    engine::RectTransform& rect = GetRectTransform();
    const engine::Vector2 screen = GetEngine().GetCanvasSize();
    const engine::Vector2 low = rect.InverseTransformPoint({0.0f, 0.0f});
    const engine::Vector2 high = rect.InverseTransformPoint(screen);
    const float edge = m_SnapMode == SnapMode::TopEdge ? std::max(low.Y, high.Y) : std::min(low.Y, high.Y);
    float fraction = rect.GetPivot().Y;
    // The pivot is the local origin, so the edge's sign tells which part of the height must reach
    // it: a pivot of 0.5 and an edge at 422 need a height of 844.
    if (edge > 0.0f) {
        fraction = 1.0f - rect.GetPivot().Y;
    }
    if (fraction > 0.0f) {
        SetSize(rect, true, std::ceil(std::fabs(edge) / fraction));
    }
}

void VerticalFitterComponent::Fit() {
    if (m_MinHeight <= 0) {
        return;
    }
    // Capping at the design height makes all taller sizes count as one, so growth beyond it does
    // not touch the children again.
    const std::int32_t height =
        std::min(static_cast<std::int32_t>(GetRectTransform().GetRect().Height), m_MinHeight);
    if (height <= 0 || height == m_EvaluatedHeight) {
        return;
    }
    m_EvaluatedHeight = height;
    const float scale = std::min(1.0f, static_cast<float>(height) / static_cast<float>(m_MinHeight));
    engine::GameObject& object = GetGameObject();
    for (int i = 0; i < object.GetChildCount(); ++i) {
        object.GetChild(i)->GetRectTransform().SetLocalScale({scale, scale});
    }
}

void FollowingHand::AddTarget(engine::RectTransform* target) {
    m_Targets.push_back(target);
}

void FollowingHand::AddTargets(const std::vector<engine::RectTransform*>& targets) {
    m_Targets.insert(m_Targets.end(), targets.begin(), targets.end());
}

void FollowingHand::StartFollowing() {
    if (m_Targets.empty() || !m_Hand) {
        return;
    }
    m_Hand->SetActive(true);
    engine::RectTransform& hand = m_Hand->GetRectTransform();
    // Moves the hand by the world-space difference, so its anchors need no conversion.
    hand.SetAnchoredPosition(hand.GetAnchoredPosition() + (m_StartPosition - hand.GetWorldPosition()));
    m_Coroutine = StartRoutine(Walk());
}

// The target index and the current list order are kept, so a later start goes on towards the same
// target.
void FollowingHand::StopFollowing() {
    StopRoutine(m_Coroutine);
    m_Coroutine = {};
    m_IsCroroutineRunning = false;
    if (m_Hand) {
        m_Hand->SetActive(false);
    }
}

void FollowingHand::ClearAllTargets() {
    // The walk has to end before the list is emptied, because Walk indexes it without checking for
    // an empty one.
    StopFollowing();
    m_TargetIndex = 0;
    m_Targets.clear();
}

engine::Routine FollowingHand::Walk() {
    if (m_IsCroroutineRunning) {
        co_return;
    }
    m_IsCroroutineRunning = true;
    while (true) {
        engine::RectTransform& hand = m_Hand->GetRectTransform();
        const engine::Vector2 at = hand.GetWorldPosition();
        if (m_TargetIndex < static_cast<int>(m_Targets.size()) &&
            SquaredDistance(at, m_Targets[m_TargetIndex]->GetWorldPosition()) < Epsilon) {
            ++m_TargetIndex;
        }
        // Past the last target the list itself is reversed and the index restarts at the target
        // just reached, so the goal equals the current place for one frame. That is the pause at
        // each end.
        if (m_TargetIndex >= static_cast<int>(m_Targets.size())) {
            m_TargetIndex = 0;
            std::reverse(m_Targets.begin(), m_Targets.end());
        }
        const engine::Vector2 goal = m_Targets[m_TargetIndex]->GetWorldPosition();
        const float step = m_Speed * GetEngine().GetTime().GetDeltaTime();
        const float distance = std::sqrt(SquaredDistance(at, goal));
        // A step that would overshoot lands exactly on the goal, which lets the next frame's
        // comparison advance the index; the surplus is dropped. The distance test also avoids
        // dividing zero by zero.
        const engine::Vector2 next =
            distance <= step || distance <= 0.0f ? goal : at + (goal - at) * (step / distance);
        hand.SetAnchoredPosition(hand.GetAnchoredPosition() + (next - at));
        co_yield engine::NextFrame{};
    }
}

}  // namespace GameView
