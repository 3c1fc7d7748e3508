/*
 * Keeps a flight's end points on its source and target while it plays, and turns the tween's steps
 * into reports. The public Play stores the links and the completion before it starts the kind's
 * own Play, whose steps come back through OnStep to Report.
 */
#include "rewards/animation/RewardAnimationBehaviour.h"

#include <array>

namespace RewardSystem {

namespace {

engine::Vector2 Centre(const engine::RectTransform& rect) {
    const std::array<engine::Vector2, 4> corners = rect.GetWorldCorners();
    engine::Vector2 sum{0.0f, 0.0f};
    for (const engine::Vector2& corner : corners) {
        sum.X += corner.X;
        sum.Y += corner.Y;
    }
    return {sum.X / 4.0f, sum.Y / 4.0f};
}

}  // namespace

void RewardAnimationBehaviour::Play(engine::RectTransform* source, engine::RectTransform* target,
                                    float intensity, Completion completion) {
    // Leaves without calling the completion, so no end is told for a flight that never began.
    if (!HasAnimation() || source == nullptr || target == nullptr || m_StartPoint == nullptr ||
        m_FinishPoint == nullptr) {
        return;
    }
    m_Source = ProjectUtils::ObjectLink(&source->GetGameObject());
    m_Target = ProjectUtils::ObjectLink(&target->GetGameObject());
    m_Intensity = intensity;
    m_CompletionHandler = std::move(completion);
    m_IsPlaying = true;
    m_FinishPoint->SetLocalScale(target->GetLocalScale());
    // Before the tween starts, so that it does not set off from the template's own positions.
    PlacePoints();
    Play(*target, intensity, [this](bool isLast) { OnStep(isLast); });
}

void RewardAnimationBehaviour::Update(float) {
    if (m_IsPlaying) {
        PlacePoints();
    }
}

void RewardAnimationBehaviour::PlacePoints() {
    // If the link yields no object, the point stays where it was last put.
    if (engine::GameObject* source = m_Source.Get()) {
        m_StartPoint->SetWorldPosition(Centre(source->GetRectTransform()));
    }
    if (engine::GameObject* target = m_Target.Get()) {
        m_FinishPoint->SetWorldPosition(Centre(target->GetRectTransform()));
    }
}

// The last step reports twice, so three icons give four landings and one end.
void RewardAnimationBehaviour::OnStep(bool isLast) {
    Report(false);
    if (isLast) {
        Report(true);
    }
}

void RewardAnimationBehaviour::Report(bool isFullyCompleted) {
    // A copy, because the state is cleared before the final call: a completion that starts a new
    // flight on this object does not get its fresh state wiped.
    Completion completion = m_CompletionHandler;
    if (!isFullyCompleted) {
        if (completion) {
            completion(false, GetGameObject());
        }
        return;
    }
    m_CompletionHandler = nullptr;
    m_Source.Reset();
    m_Target.Reset();
    m_IsPlaying = false;
    if (completion) {
        completion(true, GetGameObject());
    }
}

}  // namespace RewardSystem
