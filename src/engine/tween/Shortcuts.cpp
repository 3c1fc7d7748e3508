/*
 * Builds ready-made motions for a RectTransform on two manager calls: To, for a whole value read
 * and written through a getter and setter, and Create, for motions that keep their own start state
 * or path. The RectTransform functions pack such callbacks, hand them to the manager of the
 * object's engine and pass the handle through Linked. Start values are read when a tween starts,
 * not when the function is called. The callbacks hold the transform by reference, so they depend
 * on that link to stop them once the object is gone. ShakeVector returns an unlinked tween, which
 * its RectTransform callers then link.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine::tween {
namespace {

TweenManager& ManagerOf(RectTransform& transform) {
    return TweenManager::For(transform.GetGameObject().GetEngine());
}

// Target and link answer different kills: Kill(&transform) matches the target and Kill(&object)
// the link. The link also makes the manager drop the tween before its callbacks can use a
// destroyed transform.
Tween Linked(RectTransform& transform, Tween tween) {
    return tween.SetTarget(&transform).SetLink(transform.GetGameObject());
}

Tween Vector(RectTransform& transform, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
             Vector2 end, float duration) {
    return Linked(transform, ManagerOf(transform).To(std::move(getter), std::move(setter), end, duration));
}

// Tweens one component of a Vector2 and leaves the other to whoever else writes it. A plain Vector
// tween would write both components on every frame and undo such changes.
Tween Axis(RectTransform& transform, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
           bool y, float end, float duration) {
    // Shared because the capture and write callbacks are separate objects: the first stores the
    // start value, the second reads it.
    auto from = std::make_shared<float>(0.0f);
    return Linked(transform, ManagerOf(transform).Create(
                                 duration, [from, getter, y] { *from = y ? getter().Y : getter().X; },
                                 [from, getter, setter, y, end](float t) {
                                     // The whole value is read again on each write, so the
                                     // untouched component goes back as it is now, not as it was
                                     // at the start.
                                     Vector2 value = getter();
                                     (y ? value.Y : value.X) = *from + (end - *from) * t;
                                     setter(value);
                                 }));
}

std::function<Vector2()> AnchoredGetter(RectTransform& t) {
    return [&t] { return t.GetAnchoredPosition(); };
}
std::function<void(Vector2)> AnchoredSetter(RectTransform& t) {
    return [&t](Vector2 v) { t.SetAnchoredPosition(v); };
}
std::function<Vector2()> LocalGetter(RectTransform& t) {
    return [&t] { return t.GetLocalPosition(); };
}
// Local position has no direct setter here, so the anchored position is shifted by the distance
// still missing. With a local X of 3 and a wanted X of 5, the anchored X grows by 2, whatever the
// anchors are.
std::function<void(Vector2)> LocalSetter(RectTransform& t) {
    return [&t](Vector2 v) { t.SetAnchoredPosition(t.GetAnchoredPosition() + (v - t.GetLocalPosition())); };
}
std::function<Vector2()> WorldGetter(RectTransform& t) {
    return [&t] { return t.GetWorldPosition(); };
}
// The target point is turned into the parent's space on each write, so the parent's current
// position and scale count, not those at the start. Without a parent, world and local space are
// treated as the same.
std::function<void(Vector2)> WorldSetter(RectTransform& t) {
    return [&t](Vector2 world) {
        const GameObject* parent = t.GetGameObject().GetParent();
        const Vector2 local = parent ? parent->GetRectTransform().InverseTransformPoint(world) : world;
        t.SetAnchoredPosition(t.GetAnchoredPosition() + (local - t.GetLocalPosition()));
    };
}

}  // namespace

Tween ScaleTo(RectTransform& transform, Vector2 end, float duration) {
    return Vector(
        transform, [&transform] { return transform.GetLocalScale(); },
        [&transform](Vector2 v) { transform.SetLocalScale(v); }, end, duration);
}

Tween ScaleTo(RectTransform& transform, float end, float duration) {
    return ScaleTo(transform, Vector2{end, end}, duration);
}

Tween MoveAnchored(RectTransform& transform, Vector2 end, float duration) {
    return Vector(transform, AnchoredGetter(transform), AnchoredSetter(transform), end, duration);
}
Tween MoveAnchoredX(RectTransform& transform, float end, float duration) {
    return Axis(transform, AnchoredGetter(transform), AnchoredSetter(transform), false, end, duration);
}
Tween MoveAnchoredY(RectTransform& transform, float end, float duration) {
    return Axis(transform, AnchoredGetter(transform), AnchoredSetter(transform), true, end, duration);
}
Tween MoveLocal(RectTransform& transform, Vector2 end, float duration) {
    return Vector(transform, LocalGetter(transform), LocalSetter(transform), end, duration);
}
Tween MoveLocalX(RectTransform& transform, float end, float duration) {
    return Axis(transform, LocalGetter(transform), LocalSetter(transform), false, end, duration);
}
Tween MoveLocalY(RectTransform& transform, float end, float duration) {
    return Axis(transform, LocalGetter(transform), LocalSetter(transform), true, end, duration);
}
Tween MoveWorld(RectTransform& transform, Vector2 end, float duration) {
    return Vector(transform, WorldGetter(transform), WorldSetter(transform), end, duration);
}
Tween MoveWorldX(RectTransform& transform, float end, float duration) {
    return Axis(transform, WorldGetter(transform), WorldSetter(transform), false, end, duration);
}
Tween MoveWorldY(RectTransform& transform, float end, float duration) {
    return Axis(transform, WorldGetter(transform), WorldSetter(transform), true, end, duration);
}

// From and To are fixed together when the tween starts, since Additive and Shortest depend on the
// rotation found then. The result is not wrapped into one turn: it may end below 0 or above 360.
Tween RotateTo(RectTransform& transform, float degrees, float duration, RotateMode mode) {
    struct Range {
        float From = 0.0f;
        float To = 0.0f;
    };
    auto range = std::make_shared<Range>();
    return Linked(transform, ManagerOf(transform).Create(
                                 duration,
                                 [range, &transform, degrees, mode] {
                                     range->From = transform.GetLocalRotation();
                                     switch (mode) {
                                         case RotateMode::Absolute:
                                             range->To = degrees;
                                             break;
                                         case RotateMode::Additive:
                                             range->To = range->From + degrees;
                                             break;
                                         case RotateMode::Shortest: {
                                             // Brings the turn into the range above -180 up to
                                             // 180. From 10 to 350 the remainder is 340, which
                                             // becomes -20 and ends at -10; from 350 to 10 it is
                                             // -340, which becomes 20 and ends at 370. An exact
                                             // half turn comes out as +180 in both directions.
                                             float turn = std::fmod(degrees - range->From, 360.0f);
                                             if (turn > 180.0f) {
                                                 turn -= 360.0f;
                                             } else if (turn <= -180.0f) {
                                                 turn += 360.0f;
                                             }
                                             range->To = range->From + turn;
                                             break;
                                         }
                                     }
                                 },
                                 [range, &transform](float t) {
                                     transform.SetLocalRotation(range->From + (range->To - range->From) * t);
                                 }));
}

Tween SizeDeltaTo(RectTransform& transform, Vector2 end, float duration) {
    return Vector(
        transform, [&transform] { return transform.GetSizeDelta(); },
        [&transform](Vector2 v) { transform.SetSizeDelta(v); }, end, duration);
}

Tween JumpAnchored(RectTransform& transform, Vector2 end, float jumpPower, int jumps, float duration) {
    auto from = std::make_shared<Vector2>();
    // With zero or fewer jumps the parabola would vanish or run on a negative count, so at least
    // one arc is made.
    jumps = std::max(1, jumps);
    return Linked(transform, ManagerOf(transform).Create(
                                 duration, [from, &transform] { *from = transform.GetAnchoredPosition(); },
                                 [from, &transform, end, jumpPower, jumps](float t) {
                                     // One parabola per jump, each landing back on the straight way.
                                     const float along = t * static_cast<float>(jumps);
                                     // The fraction of the current jump, from 0 up to but not
                                     // including 1. Past the end it is held at 0, so an ease that
                                     // overshoots adds no extra hop.
                                     const float within = t >= 1.0f ? 0.0f : along - std::floor(along);
                                     // The factor 4 makes the peak equal jumpPower, as within * (1
                                     // - within) is at most 0.25. With 2 jumps and t at 0.25,
                                     // along and within are 0.5 and the height is exactly
                                     // jumpPower.
                                     const float height = jumpPower * 4.0f * within * (1.0f - within);
                                     const Vector2 base = *from + (end - *from) * t;
                                     transform.SetAnchoredPosition({base.X, base.Y + height});
                                 }));
}

// Lays out a random zigzag of offsets when the tween starts, then walks it in straight lines at
// equal time per move. The path is fixed from then on, so the write callback draws no random
// numbers.
Tween ShakeVector(TweenManager& manager, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                  const Shake& shake) {
    struct State {
        Vector2 From;
        std::vector<Vector2> Points;  // offsets from the start, 0 at both ends
    };
    auto state = std::make_shared<State>();
    // Vibrato counts moves per second: 8 over 1.5 seconds gives 12. At least two moves are needed,
    // one out and one back, or there would be no offset between the two zero ends.
    const int moves = std::max(2, static_cast<int>(std::lround(std::max(1, shake.Vibrato) * shake.Duration)));
    TweenManager* random = &manager;
    Tween tween = manager.Create(
        shake.Duration,
        [state, getter, shake, moves, random] {
            constexpr float Pi = std::numbers::pi_v<float>;
            const float randomness = std::clamp(shake.Randomness, 0.0f, 180.0f);
            state->From = getter();
            // Replaces what an earlier start left behind, so a tween started again gets a fresh
            // path of moves + 1 points.
            state->Points.assign(1, Vector2{});
            float angle = random->NextRandom() * 360.0f;
            for (int i = 1; i < moves; ++i) {
                // Fading shrinks the offsets evenly: with 8 moves the first has 7/8 of the
                // strength and the last one 1/8.
                const float strength =
                    shake.FadeOut ? static_cast<float>(moves - i) / static_cast<float>(moves) : 1.0f;
                const float radians = angle * Pi / 180.0f;
                state->Points.push_back({std::cos(radians) * shake.Strength.X * strength,
                                         std::sin(radians) * shake.Strength.Y * strength});
                // The next offset points to the opposite side, give or take randomness degrees. At
                // 0 the shake runs back and forth along one line; at 180 the direction can be
                // anything.
                angle += 180.0f + (random->NextRandom() * 2.0f - 1.0f) * randomness;
            }
            state->Points.push_back(Vector2{});
        },
        [state, setter, moves](float t) {
            // t is clamped because it selects an index: an ease that leaves 0 to 1 would otherwise
            // read outside Points.
            const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(moves);
            // At t = 1 the position equals moves, one past the last segment. Capping the index at
            // moves - 1 gives within = 1 there, which lands on the closing zero offset.
            const int index = std::min(moves - 1, static_cast<int>(at));
            const float within = at - static_cast<float>(index);
            const Vector2 a = state->Points[static_cast<std::size_t>(index)];
            const Vector2 b = state->Points[static_cast<std::size_t>(index) + 1];
            setter(state->From + a + (b - a) * within);
        });
    // Linear keeps the moves evenly spaced in time; a caller can still set another ease on the
    // returned handle.
    return tween.SetEase(Ease::Linear);
}

Tween ShakeAnchored(RectTransform& transform, const Shake& shake) {
    return Linked(transform, ShakeVector(ManagerOf(transform), AnchoredGetter(transform),
                                         AnchoredSetter(transform), shake));
}

Tween ShakeScale(RectTransform& transform, const Shake& shake) {
    return Linked(transform, ShakeVector(
                                 ManagerOf(transform), [&transform] { return transform.GetLocalScale(); },
                                 [&transform](Vector2 v) { transform.SetLocalScale(v); }, shake));
}

}  // namespace engine::tween
