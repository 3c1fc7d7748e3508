#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {
class GameObject;
}

namespace engine::tween {

class TweenManager;

namespace detail {

// The state of one tween or sequence. Owned by the manager while it plays on its own, and by its
// sequence once nested; handles only hold weak links.
class TweenCore {
public:
    enum class Stop { None, Kill, Complete };

    virtual ~TweenCore() = default;

    // Settings.
    float Delay = 0.0f;
    int Loops = 1;  // -1: endless
    LoopType LoopKind = LoopType::Restart;
    tween::Ease Ease = DefaultEase;
    bool IgnoreTimeScale = false;
    std::string Id;
    const void* Target = nullptr;
    const GameObject* LinkObject = nullptr;
    std::weak_ptr<void> LinkLifetime;
    bool Linked = false;
    std::function<void()> OnStart, OnUpdate, OnComplete, OnKill;

    // State.
    TweenManager* Manager = nullptr;
    TweenCore* Parent = nullptr;  // the sequence it is nested in
    double Time = 0.0;            // on its own timeline, the delay included
    bool Started = false;
    bool Completed = false;  // at the end of its last loop
    bool Killed = false;
    bool Seeking = false;
    Stop Requested = Stop::None;  // asked while it was being moved

    // One loop, without the delay.
    virtual float LoopDuration() const = 0;
    // The delay and every loop; infinite when endless.
    double Span() const;
    bool IsEndless() const { return Loops < 0; }

    // Moves to time on its own timeline and applies the value there. Returns false once the
    // tween (or the sequence it is in) has been asked to stop.
    bool Seek(double time);
    // Back to the start values without callbacks beyond OnUpdate.
    virtual void Rewind() = 0;

    // Its own link and those of what it contains: false once a linked object is gone or destroyed.
    virtual bool LinksAlive() const;
    // Its target or linked object is target, or so is one of what it contains.
    virtual bool Touches(const void* target) const;
    virtual bool HasId(const std::string& id) const { return !id.empty() && Id == id; }
    // OnKill of what it contains.
    virtual void KillNested() {}

    bool IsStopping() const;
    TweenCore& Root();

protected:
    virtual void Startup() = 0;
    // position: within one loop, already turned around for the backward loops of a yoyo.
    virtual void Apply(int loop, float position) = 0;
};

// Runs a callback of game code: what it throws is logged and the tween goes on.
void Invoke(const std::function<void()>& callback);

}  // namespace detail
}  // namespace engine::tween
