#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// Plays the tweens of one engine: every frame after the routines and before LateUpdate. Tweens,
// their callbacks and the manager may create and kill tweens at any time, also from callbacks.
class TweenManager {
public:
    // The engine's own manager, made on first use.
    static TweenManager& For(Engine& engine) { return engine.GetModule<TweenManager>(); }

    // Use For(engine): a second manager would play its tweens alongside.
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Engine& GetEngine() const { return m_Engine; }

    // From what getter gives when the tween starts to end, through setter.
    Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
             float duration);
    // Channels are rounded and kept within 0..255 when an ease overshoots.
    Tween To(std::function<Rgba()> getter, std::function<void(Rgba)> setter, Rgba end, float duration);
    // The general form: capture runs when it starts, write with the eased progress (0 to 1).
    Tween Create(float duration, std::function<void()> capture, std::function<void(float)> write);
    Sequence CreateSequence();

    // Tweens whose target or linked object is target; a sequence is killed whole when anything in
    // it matches. Returns how many were killed.
    int Kill(const void* target, bool complete = false);
    int KillById(const std::string& id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Tweens and sequences playing on their own (what is nested is not counted).
    int GetActiveCount() const;

    // The random bits shakes draw from; a fixed-seed generator until set.
    void SetRandomSource(std::function<std::uint64_t()> random);
    // In [0, 1).
    float NextRandom();

    // For the tween layer itself: kills core, or defers it while core is being moved.
    void Finish(const std::shared_ptr<detail::TweenCore>& core, bool complete);

private:
    void Update(const Time& time);
    Tween Add(std::shared_ptr<detail::TweenCore> core);
    void Compact();
    template <class Match>
    int KillWhere(Match match, bool complete);

    Engine& m_Engine;
    int m_TickerId = 0;
    int m_Updating = 0;
    std::vector<std::shared_ptr<detail::TweenCore>> m_Tweens;
    std::function<std::uint64_t()> m_Random;
};

}  // namespace engine::tween
