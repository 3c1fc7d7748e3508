#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine::tween {

// Tweens and callbacks placed on one timeline. It is built before it starts: once it plays, or
// once it is nested in a playing sequence, additions are refused with a log line. A tween added
// to it stops playing on its own; its delay counts as part of its place on the timeline.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of what was appended or inserted last.
    Sequence& Join(const Tween& tween);
    // At seconds from the start of the timeline.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    operator Tween() const { return Tween(m_Core); }
};

}  // namespace engine::tween
