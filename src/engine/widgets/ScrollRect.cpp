/*
 * Moves a content rectangle inside a viewport by drag, wheel, code, inertia and spring. Positions
 * are compared in the viewport's local space, and the drag, wheel and per-frame paths all end in
 * MoveContent, usually after CalculateOffset has said how far the move would overshoot an edge.
 * Dragging places the content directly while LateUpdate measures its speed; after the release
 * LateUpdate spends that speed as inertia or springs the content back. LateUpdate also reports
 * changes of the normalized position, whatever caused them.
 */
#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine::widgets {

namespace {

// A critically damped spring towards target, as game engines' SmoothDamp does it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // True when the step reached or passed the target from either side; landing on it with no
    // speed prevents oscillation.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

float Get(const Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}
float& Get(Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}

}  // namespace

const RectTransform& ScrollRect::ViewRect() const {
    return m_Viewport != nullptr ? *m_Viewport : GetRectTransform();
}

Rect ScrollRect::ViewBounds() const {
    return ViewRect().GetRect();
}

Rect ScrollRect::ContentBounds() const {
    if (m_Content == nullptr) {
        return {};
    }
    const RectTransform& view = ViewRect();
    // Only two corners are read, so the bounds fit content whose axes line up with the view's.
    // Taking min and abs keeps the size positive when the content is mirrored.
    auto corners = m_Content->GetWorldCorners();
    Vector2 a = view.InverseTransformPoint(corners[0]);
    Vector2 b = view.InverseTransformPoint(corners[2]);
    float minX = std::min(a.X, b.X), minY = std::min(a.Y, b.Y);
    return {minX, minY, std::abs(b.X - a.X), std::abs(b.Y - a.Y)};
}

// Returns what must be added to delta so that the content, once moved, leaves no gap at an edge.
// With a view of 0 to 100 and content that would span 20 to 320, the result is -20; at -230 to 70
// it is +30. An axis that cannot scroll yields 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted || m_Content == nullptr) {
        return offset;
    }
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vector2 min = content.Min() + delta;
    Vector2 max = content.Max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        bool enabled = axis == 0 ? m_Horizontal : m_Vertical;
        if (!enabled) {
            continue;
        }
        float contentSize = Get(content.Size(), axis);
        float viewSize = Get(view.Size(), axis);
        float viewMin = Get(view.Min(), axis);
        float viewMax = Get(view.Max(), axis);
        if (contentSize <= viewSize) {
            // Content smaller than the view rests at its top (vertical) or left (horizontal) edge.
            float target = axis == 0 ? viewMin - Get(min, axis) : viewMax - Get(max, axis);
            Get(offset, axis) = target;
        } else if (Get(min, axis) > viewMin) {
            Get(offset, axis) = viewMin - Get(min, axis);
        } else if (Get(max, axis) < viewMax) {
            Get(offset, axis) = viewMax - Get(max, axis);
        }
    }
    return offset;
}

// Turns an overshoot into a shorter one with the same sign that approaches viewSize but never gets
// there: 100 units past the edge of a 100-unit view become (1 - 1 / 1.55) * 100, about 35.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

void ScrollRect::MoveContent(Vector2 delta) {
    if (m_Content == nullptr) {
        return;
    }
    if (!m_Horizontal)
        delta.X = 0.0f;
    if (!m_Vertical)
        delta.Y = 0.0f;
    // Delta is in the viewport's space; the content's anchored position lives in its parent's.
    const RectTransform& view = ViewRect();
    const GameObject* parent = m_Content->GetGameObject().GetParent();
    if (parent != nullptr && &parent->GetRectTransform() != &view) {
        // Converting two points and subtracting them cancels the translation between the two
        // spaces, leaving only the scale and rotation that a distance needs.
        Vector2 origin = parent->GetRectTransform().InverseTransformPoint(view.TransformPoint({}));
        Vector2 moved = parent->GetRectTransform().InverseTransformPoint(view.TransformPoint(delta));
        delta = moved - origin;
    }
    m_Content->SetAnchoredPosition(m_Content->GetAnchoredPosition() + delta);
}

// 0 means the content's left or bottom edge meets the view's, 1 its right or top edge. Content 300
// long in a view of 100 has a range of 200; with its minimum 50 below the view's, the position is
// 0.25.
Vector2 ScrollRect::GetNormalizedPosition() const {
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float range = Get(content.Size(), axis) - Get(view.Size(), axis);
        float position = Get(view.Min(), axis) - Get(content.Min(), axis);
        // Content that fits has no range to divide by, so it reports just 0 or 1.
        Get(result, axis) = range <= 0.0f ? (position > 0.001f ? 1.0f : 0.0f) : position / range;
    }
    return result;
}

// Solves the formula of GetNormalizedPosition for the content's minimum: 0.25 of a range of 200
// puts it 50 below the view's. The position is not clamped to 0..1 here.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Rect content = ContentBounds();
    Rect view = ViewBounds();
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        float range = Get(content.Size(), axis) - Get(view.Size(), axis);
        float wanted = Get(view.Min(), axis) - Get(position, axis) * range;
        Get(delta, axis) = wanted - Get(content.Min(), axis);
    }
    bool h = m_Horizontal, v = m_Vertical;
    // MoveContent drops movement on a locked axis, but a position set by code applies to both, so
    // the locks are lifted for this one call.
    m_Horizontal = m_Vertical = true;
    MoveContent(delta);
    m_Horizontal = h;
    m_Vertical = v;
    m_Velocity = {};
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, GetNormalizedPosition().Y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({GetNormalizedPosition().X, value});
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!IsActiveAndEnabled() || m_Content == nullptr) {
        return;
    }
    m_Dragging = true;
    m_Velocity = {};
    // The pointer and content positions saved here are the base for every OnDrag until the drag
    // ends.
    m_PointerStartLocal = ViewRect().InverseTransformPoint(e.Position);
    m_ContentStart = ContentBounds().Min();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!m_Dragging) {
        return;
    }
    Vector2 pointer = ViewRect().InverseTransformPoint(e.Position);
    // Measured from the start of the drag rather than from the last event, so the damping applied
    // past an edge does not build up from one event to the next.
    Vector2 wanted = m_ContentStart + (pointer - m_PointerStartLocal);
    Vector2 current = ContentBounds().Min();
    Vector2 offset = CalculateOffset(wanted - current);
    Vector2 target = wanted + offset;
    if (m_MovementType == MovementType::Elastic) {
        // Pulled past an edge, the content follows less and less.
        Rect view = ViewBounds();
        // target already sits on the edge. The offset points back inside, so subtracting its
        // damped value lets the content out again: pulled 100 past the edge of a 100-wide view, it
        // shows about 35.
        if (offset.X != 0.0f)
            target.X -= RubberDelta(offset.X, view.Width);
        if (offset.Y != 0.0f)
            target.Y -= RubberDelta(offset.Y, view.Height);
    }
    Vector2 delta = target - current;
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    // The velocity is kept, and LateUpdate carries the content on with it.
    m_Dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& e) {
    if (!IsActiveAndEnabled() || m_Content == nullptr || m_Dragging) {
        return;
    }
    // Turned away from the player, the wheel brings back the earlier rows (the content goes down)
    // or, in a row of columns, the earlier columns (it goes right); a sideways wheel (above zero to
    // the right) brings the later columns.
    Vector2 delta{-e.ScrollDelta.X * m_ScrollSensitivity, -e.ScrollDelta.Y * m_ScrollSensitivity};
    if (m_Horizontal && !m_Vertical && delta.X == 0.0f) {
        // An ordinary wheel also scrolls a horizontal-only view: with a sensitivity of 10, a turn
        // of +1 gives delta.Y = -10 and so a move of 10 to the right.
        delta = {-delta.Y, 0.0f};
    }
    if (m_MovementType != MovementType::Unrestricted) {
        // The wheel stops at the edge even in elastic mode, with no overshoot to spring back from.
        delta = delta + CalculateOffset(delta);
    }
    m_Velocity = {};
    MoveContent(delta);
}

void ScrollRect::OnDisable() {
    m_Dragging = false;
    m_Velocity = {};
    // Without this, the first drag frame after enabling again could measure a speed against a
    // stale position.
    m_HasPrevious = false;
}

void ScrollRect::LateUpdate(float) {
    if (m_Content == nullptr) {
        return;
    }
    // Unscaled time keeps scrolling at its normal pace when the game's time scale changes.
    float dt = GetEngine().GetTime().GetUnscaledDeltaTime();
    Vector2 position = ContentBounds().Min();
    if (!m_Dragging && dt > 0.0f) {
        Vector2 offset = CalculateOffset({});
        Vector2 delta;
        for (int axis = 0; axis < 2; ++axis) {
            float& velocity = Get(m_Velocity, axis);
            if (m_MovementType == MovementType::Elastic && Get(offset, axis) != 0.0f) {
                float& spring = Get(m_SpringVelocity, axis);
                float current = Get(position, axis);
                float target = current + Get(offset, axis);
                // The spring takes over the current velocity, so content flung past an edge slows
                // down and returns without a jolt.
                spring = velocity;
                float next = SmoothDamp(current, target, spring, m_Elasticity, dt);
                velocity = spring;
                if (std::abs(next - target) < 0.01f) {
                    next = target;
                    velocity = 0.0f;
                }
                Get(delta, axis) = next - current;
            } else if (m_Inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, half a second leaves 0.25^0.5 = 0.5 of it.
                velocity *= std::pow(m_DecelerationRate, dt);
                if (std::abs(velocity) < StopSpeed) {
                    velocity = 0.0f;
                }
                Get(delta, axis) = velocity * dt;
            } else {
                velocity = 0.0f;
            }
        }
        if (m_MovementType == MovementType::Clamped) {
            // Cuts the step short at the edge and stops only the axis that hit it; the other keeps
            // gliding.
            Vector2 clampOffset = CalculateOffset(delta);
            delta = delta + clampOffset;
            if (clampOffset.X != 0.0f)
                m_Velocity.X = 0.0f;
            if (clampOffset.Y != 0.0f)
                m_Velocity.Y = 0.0f;
        }
        if (delta.X != 0.0f || delta.Y != 0.0f) {
            MoveContent(delta);
        }
    }
    if (m_Dragging && m_Inertia && dt > 0.0f && m_HasPrevious) {
        Vector2 now = ContentBounds().Min();
        Vector2 speed = (now - m_PreviousContentPosition) * (1.0f / dt);
        // Blends towards the measured speed to smooth out jitter: a 0.02 s frame moves the
        // velocity 20% of the way, and one of 0.1 s or more takes the new speed whole. Holding
        // still before letting go therefore drains the fling.
        float t = std::min(1.0f, dt * 10.0f);
        m_Velocity = m_Velocity + (speed - m_Velocity) * t;
    }
    // Recorded after this frame's movement, so the next frame's difference covers only what
    // happens from here on.
    m_PreviousContentPosition = ContentBounds().Min();
    m_HasPrevious = true;
    Vector2 normalized = GetNormalizedPosition();
    if (!(normalized == m_LastReported)) {
        // Stored before the call, so if a listener moves the content, the next LateUpdate sees a
        // new position and reports it.
        m_LastReported = normalized;
        OnValueChanged.Invoke(normalized);
    }
}

}  // namespace engine::widgets
