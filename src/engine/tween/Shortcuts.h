#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TweenManager.h"

// The tweens screens use, each targeting what it moves and linked to its object: destroying the
// object kills them, and TweenManager::Kill(&object) finds them all.
namespace engine::tween {

// RectTransform tweens, played by the manager of the object's engine.
Tween ScaleTo(RectTransform& transform, Vector2 end, float duration);
Tween ScaleTo(RectTransform& transform, float end, float duration);
Tween MoveAnchored(RectTransform& transform, Vector2 end, float duration);
Tween MoveAnchoredX(RectTransform& transform, float end, float duration);
Tween MoveAnchoredY(RectTransform& transform, float end, float duration);
// The pivot in the parent's space.
Tween MoveLocal(RectTransform& transform, Vector2 end, float duration);
Tween MoveLocalX(RectTransform& transform, float end, float duration);
Tween MoveLocalY(RectTransform& transform, float end, float duration);
// The pivot in canvas space; the path is followed even if the parent moves meanwhile.
Tween MoveWorld(RectTransform& transform, Vector2 end, float duration);
Tween MoveWorldX(RectTransform& transform, float end, float duration);
Tween MoveWorldY(RectTransform& transform, float end, float duration);
// Degrees, counter-clockwise, of the local rotation.
Tween RotateTo(RectTransform& transform, float degrees, float duration,
               RotateMode mode = RotateMode::Absolute);
Tween SizeDeltaTo(RectTransform& transform, Vector2 end, float duration);
// Hops along a straight way to end: jumps arcs of height jumpPower above it.
Tween JumpAnchored(RectTransform& transform, Vector2 end, float jumpPower, int jumps, float duration);

Tween ShakeAnchored(RectTransform& transform, const Shake& shake);
Tween ShakeScale(RectTransform& transform, const Shake& shake);
// Any Vector2 through a getter and setter.
Tween ShakeVector(TweenManager& manager, std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                  const Shake& shake);

namespace detail {

template <class C>
Tween LinkTo(C& component, Tween tween) {
    static_assert(std::is_base_of_v<Component, C>, "the target is a component");
    return tween.SetTarget(&component).SetLink(component.GetGameObject());
}

template <class T, class C, class Get, class Set>
Tween ComponentTo(C& component, Get get, Set set, T end, float duration, T (*limit)(T)) {
    TweenManager& manager = TweenManager::For(component.GetEngine());
    std::function<T()> getter = [&component, get] { return static_cast<T>(std::invoke(get, component)); };
    std::function<void(T)> setter = [&component, set, limit](T value) {
        std::invoke(set, component, limit ? limit(value) : value);
    };
    return LinkTo(component, manager.To(std::move(getter), std::move(setter), end, duration));
}

inline float Unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace detail

// Tweens of a component's value through its accessors: member function pointers
// (&CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha) or callables taking the component.
template <class C, class Get, class Set>
Tween FloatTo(C& component, Get get, Set set, float end, float duration) {
    return detail::ComponentTo<float>(component, get, set, end, duration, nullptr);
}
// Alpha, kept within 0 to 1 when an ease overshoots.
template <class C, class Get, class Set>
Tween FadeTo(C& component, Get get, Set set, float end, float duration) {
    return detail::ComponentTo<float>(component, get, set, end, duration, &detail::Unit);
}
// A fill amount, kept within 0 to 1.
template <class C, class Get, class Set>
Tween FillTo(C& component, Get get, Set set, float end, float duration) {
    return detail::ComponentTo<float>(component, get, set, end, duration, &detail::Unit);
}
template <class C, class Get, class Set>
Tween ColourTo(C& component, Get get, Set set, Rgba end, float duration) {
    return detail::ComponentTo<Rgba>(component, get, set, end, duration, nullptr);
}
template <class C, class Get, class Set>
Tween SizeTo(C& component, Get get, Set set, Vector2 end, float duration) {
    return detail::ComponentTo<Vector2>(component, get, set, end, duration, nullptr);
}

}  // namespace engine::tween
