#pragma once

#include <memory>

#include "engine/tween/TweenOptions.h"

namespace engine::tween {

// A tween the manager plays; see TweenOptions for what a handle does.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    // Made by the manager.
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}

    // Plays it again from its start over duration after delay, its start value read again when it
    // starts, as a new tween would but without making one. Only a value tween playing on its own
    // and not being moved (not from its own callbacks); false when nothing was restarted.
    bool Restart(float duration, float delay = 0.0f);

    // For the tween layer itself (sequences, shortcuts).
    std::shared_ptr<detail::TweenCore> GetCore() const { return m_Core.lock(); }
};

}  // namespace engine::tween
