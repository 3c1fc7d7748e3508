/*
 * Moves the hand with a routine that takes one step a frame towards the current target, advances
 * the index on arrival and reverses the list at its end to walk back. Stopping hides the hand but
 * keeps the index, so a later start heads for the same target from the start position. Targets are
 * raw pointers read every frame, so they have to outlive the walk.
 */
#include "shell/scene/FollowingHand.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "shell/scene/FitterMath.h"

namespace GameView {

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
    // Shifting by the gap between the two positions leaves the anchors alone; it takes canvas and
    // anchored units as equal in length.
    hand.SetAnchoredPosition(hand.GetAnchoredPosition() + (m_StartPosition - hand.GetWorldPosition()));
    // Started again while it walks: the walk goes on from the start, still one walk.
    if (!m_Coroutine.IsRunning()) {
        m_Coroutine = StartRoutine(Walk());
    }
}

void FollowingHand::StopFollowing() {
    StopRoutine(m_Coroutine);
    m_Coroutine = {};
    if (m_Hand) {
        m_Hand->SetActive(false);
    }
}

void FollowingHand::ClearAllTargets() {
    // The walk has to end before the list is emptied, since it indexes the targets without
    // checking for an empty list.
    StopFollowing();
    m_TargetIndex = 0;
    m_Targets.clear();
}

engine::Routine FollowingHand::Walk() {
    while (true) {
        engine::RectTransform& hand = m_Hand->GetRectTransform();
        const engine::Vector2 at = hand.GetWorldPosition();
        if (m_TargetIndex < static_cast<int>(m_Targets.size()) &&
            FitterMath::SquaredDistance(at, m_Targets[m_TargetIndex]->GetWorldPosition()) <
                FitterMath::Epsilon) {
            ++m_TargetIndex;
        }
        if (m_TargetIndex >= static_cast<int>(m_Targets.size())) {
            m_TargetIndex = 0;
            // After reaching B in the list A, B the order becomes B, A with index 0, so the goal
            // is the place the hand already stands on. That frame makes no move, and the next one
            // heads for A.
            std::reverse(m_Targets.begin(), m_Targets.end());
        }
        const engine::Vector2 goal = m_Targets[m_TargetIndex]->GetWorldPosition();
        const float step = m_Speed * GetEngine().GetTime().GetDeltaTime();
        const float distance = std::sqrt(FitterMath::SquaredDistance(at, goal));
        // A step that would reach or pass the goal is cut to end on it. Otherwise a step of 0.5
        // over a distance of 2 covers a quarter of the gap.
        const engine::Vector2 next =
            distance <= step || distance <= 0.0f ? goal : at + (goal - at) * (step / distance);
        hand.SetAnchoredPosition(hand.GetAnchoredPosition() + (next - at));
        co_yield engine::NextFrame{};
    }
}

}  // namespace GameView
