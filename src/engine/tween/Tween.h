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

    // For the tween layer itself (sequences, shortcuts).
    std::shared_ptr<detail::TweenCore> GetCore() const { return m_Core.lock(); }
};

}  // namespace engine::tween
