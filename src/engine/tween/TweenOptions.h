#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/AsyncOperation.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class GameObject;
}

namespace engine::tween {

namespace detail {
void Kill(const std::shared_ptr<TweenCore>& core, bool complete);
void Link(TweenCore& core, const GameObject& object);
std::shared_ptr<AsyncOperation> WaitFor(std::weak_ptr<TweenCore> core);
}  // namespace detail

// What tweens and sequences share: settings, callbacks and control. A handle is a weak link: once
// the tween is killed or complete it is inactive and every call on it does nothing. A tween starts
// playing on the next frame; settings made before then apply from its start.
template <class Self>
class TweenOptions {
public:
    // Playing or waiting for its delay; false once killed or complete.
    bool IsActive() const {
        auto core = m_Core.lock();
        return core && !core->Killed;
    }

    Self& SetEase(Ease ease) {
        return Set([&](detail::TweenCore& c) { c.Ease = ease; });
    }
    // Seconds before it starts; no effect once it has started.
    Self& SetDelay(float seconds) {
        return Set([&](detail::TweenCore& c) {
            if (!c.Started) {
                c.Delay = std::max(0.0f, seconds);
            }
        });
    }
    // count -1 (or any negative) loops forever; 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([&](detail::TweenCore& c) {
            c.Loops = count < 0 ? -1 : std::max(1, count);
            c.LoopKind = type;
        });
    }
    // Follows the unscaled frame time, so it plays on while the time scale is 0.
    Self& SetIgnoreTimeScale(bool ignore = true) {
        return Set([&](detail::TweenCore& c) { c.IgnoreTimeScale = ignore; });
    }
    Self& SetId(std::string id) {
        return Set([&](detail::TweenCore& c) { c.Id = std::move(id); });
    }
    // What TweenManager::Kill(target) finds it by.
    Self& SetTarget(const void* target) {
        return Set([&](detail::TweenCore& c) { c.Target = target; });
    }
    // Killed, without completing, once object is destroyed; Kill(&object) finds it too.
    Self& SetLink(const GameObject& object) {
        return Set([&](detail::TweenCore& c) { detail::Link(c, object); });
    }

    // Once, when it starts after its delay.
    Self& OnStart(std::function<void()> f) {
        return Set([&](detail::TweenCore& c) { c.OnStart = std::move(f); });
    }
    // Every time it has moved.
    Self& OnUpdate(std::function<void()> f) {
        return Set([&](detail::TweenCore& c) { c.OnUpdate = std::move(f); });
    }
    // When it reaches its end: after the last loop, or when killed with completion.
    Self& OnComplete(std::function<void()> f) {
        return Set([&](detail::TweenCore& c) { c.OnComplete = std::move(f); });
    }
    // Last of all, whether it completed or was killed.
    Self& OnKill(std::function<void()> f) {
        return Set([&](detail::TweenCore& c) { c.OnKill = std::move(f); });
    }

    // Stops it; with complete it first jumps to its end (the end of the current loop when endless).
    // A tween inside a sequence is killed with its sequence only.
    void Kill(bool complete = false) {
        if (auto core = m_Core.lock()) {
            detail::Kill(core, complete);
        }
    }
    void Complete() { Kill(true); }

    // One loop, or every loop (infinite when endless); the delay not included.
    float GetDuration(bool includeLoops = true) const {
        auto core = m_Core.lock();
        if (!core) {
            return 0.0f;
        }
        return includeLoops ? static_cast<float>(core->Span() - core->Delay) : core->LoopDuration();
    }

    // Done once the tween is complete or killed: a routine can co_yield it.
    std::shared_ptr<AsyncOperation> WaitForCompletion() const { return detail::WaitFor(m_Core); }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::weak_ptr<detail::TweenCore> core) : m_Core(std::move(core)) {}

    template <class F>
    Self& Set(F&& f) {
        if (auto core = m_Core.lock(); core && !core->Killed) {
            f(*core);
        }
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<detail::TweenCore> m_Core;
};

}  // namespace engine::tween
