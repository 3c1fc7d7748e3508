/*
 * Flies icons from Origin to m_Target1 and reports progress through a step callback. Play builds
 * one sequence that changes plain progress numbers in an IconState per icon, and PlaceIcons turns
 * those into position, scale and rotation. Each landing calls step(false), and the end of the
 * sequence calls step(true).
 */
#include "rewards/animation/TweenAccrual.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace RewardSystem {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The middle of the canvas the object is drawn on.
engine::Vector2 CanvasCentre(const engine::GameObject& object) {
    const engine::GameObject* root = &object;
    while (root->GetParent() != nullptr) {
        root = root->GetParent();
    }
    const engine::Rect canvas = root->GetRectTransform().GetParentRect();
    return {canvas.X + canvas.Width / 2.0f, canvas.Y + canvas.Height / 2.0f};
}

}  // namespace

void TweenAccrual::Play(std::size_t count, Step step) {
    // The old sequence goes first, because its tweens and callbacks hold raw pointers to the
    // states cleared next.
    m_Tween.Kill();
    m_States.clear();
    for (engine::RectTransform* icon : Icons) {
        if (icon != nullptr) {
            icon->GetGameObject().SetActive(false);
        }
    }
    const std::size_t flying = std::min(count, Icons.size());
    // With nothing to fly, the end is reported at once, so the caller doesn't wait for a landing
    // that can't come.
    if (flying == 0 || Origin == nullptr || m_Target1 == nullptr) {
        PlayDust();
        step(true);
        return;
    }
    using engine::tween::Ease;
    engine::tween::TweenManager& manager = engine::tween::TweenManager::For(GetEngine());
    const engine::Vector2 centre = CanvasCentre(GetGameObject());
    const engine::Vector2 start = Origin->GetWorldPosition();
    const engine::Vector2 destination = m_Target1->GetWorldPosition();
    constexpr float D = IconDuration;
    m_Tween = manager.CreateSequence();
    for (std::size_t i = 0; i < flying; ++i) {
        // Each state has its own allocation, so the pointer captured below stays valid while
        // m_States grows.
        auto owned = std::make_unique<IconState>();
        IconState* state = owned.get();
        m_States.push_back(std::move(owned));
        state->Icon = Icons[i];
        // The icon first swings away from the canvas centre if Outward is positive: a source on
        // the right gives -1, and PlaceIcons then puts firstX to the right of the start.
        state->Side = start.X > centre.X ? -1.0f : 1.0f;
        state->Dip = (destination.Y > centre.Y ? -1.0f : 1.0f) * m_Track.Dip * Unit;
        const float s = state->Side;
        const auto to = [&manager](float* value, float end, float duration, Ease ease) {
            return manager.To([value] { return *value; }, [value](float v) { *value = v; }, end, duration)
                .SetEase(ease);
        };
        // Icons overlap: number i starts at i * IconInterval and lands one IconDuration later.
        const float t0 = IconInterval * static_cast<float>(i);
        m_Tween.InsertCallback(t0, [state] {
            state->Flying = true;
            state->Icon->GetGameObject().SetActive(true);
        });
        // X turns towards the target at 60% of the flight and Y already at 30%, which bends the
        // path.
        m_Tween.Insert(t0, to(&state->X1, 1.0f, 0.6f * D, Ease::OutSine));
        m_Tween.Insert(t0 + 0.6f * D, to(&state->X2, 1.0f, 0.4f * D, Ease::InSine));
        m_Tween.Insert(t0, to(&state->Y1, 1.0f, 0.3f * D, Ease::OutSine));
        m_Tween.Insert(t0 + 0.3f * D, to(&state->Y2, 1.0f, 0.7f * D, Ease::InSine));
        m_Tween.Insert(t0, to(&state->Rotation, 0.0f, 0.001f * D, Ease::InOutSine));
        // The rotation steps meet end to end: 0.001 + 0.249 = 0.25, then 0.75, then 1. Side
        // mirrors the swing.
        m_Tween.Insert(t0 + 0.001f * D, to(&state->Rotation, 25.0f * s, 0.249f * D, Ease::InOutSine));
        m_Tween.Insert(t0 + 0.25f * D, to(&state->Rotation, -35.0f * s, 0.5f * D, Ease::InOutSine));
        m_Tween.Insert(t0 + 0.75f * D, to(&state->Rotation, 0.0f, 0.25f * D, Ease::InOutSine));
        // Land comes first, so the icon is already hidden when the caller hears of it.
        m_Tween.InsertCallback(t0 + D, [this, state, step] {
            Land(*state);
            step(false);
        });
    }
    m_Tween.OnComplete([this, step] {
        PlayDust();
        step(true);
    });
    m_Tween.SetLink(GetGameObject());
    PlaceIcons();
}

void TweenAccrual::PlaceIcons() {
    if (Origin == nullptr || m_Target1 == nullptr) {
        return;
    }
    // The points are read afresh on each call, so a flight follows a counter that moves. Side and
    // Dip keep their values from Play.
    const engine::Vector2 start = Origin->GetWorldPosition();
    const engine::Vector2 destination = m_Target1->GetWorldPosition();
    for (const auto& state : m_States) {
        if (!state->Flying) {
            continue;
        }
        const float firstX = start.X - m_Track.Outward * state->Side * Unit;
        // X2 starts only once X1 is done, so the nested blend has no jump. With start 100, firstX
        // 60 and destination 300, X goes from 100 to 60, is 180 at X2 = 0.5 and ends at 300.
        const float x = Lerp(Lerp(start.X, firstX, state->X1), destination.X, state->X2);
        const float y = Lerp(Lerp(start.Y, start.Y + state->Dip, state->Y1), destination.Y, state->Y2);
        const float scale = Lerp(Lerp(1.0f, 1.4f, state->X1), m_Track.EndScale, state->X2);
        state->Icon->SetWorldPosition({x, y});
        state->Icon->SetLocalScale({scale, scale});
        state->Icon->SetLocalRotation(state->Rotation);
    }
}

void TweenAccrual::Land(IconState& state) {
    state.Flying = false;
    state.Icon->GetGameObject().SetActive(false);
    // Without a counter or a reaction on it there is no bump, but the landing still counts.
    if (engine::GameObject* counter = m_Reaction.Get()) {
        if (auto* reaction = counter->GetComponent<TicketReaction>()) {
            reaction->Play();
        }
    }
    if (m_Track.Dust) {
        PlayDust();
    }
}

void TweenAccrual::PlayDust() {
    if (!m_Track.Dust || Dust == nullptr) {
        return;
    }
    if (m_Target1 != nullptr) {
        // Moved at each play, so the dust appears where the target is now.
        Dust->GetRectTransform().SetWorldPosition(m_Target1->GetWorldPosition());
    }
    Dust->Play();
}

}  // namespace RewardSystem
