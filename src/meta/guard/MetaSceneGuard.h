/*
 * Answers for the rocket's scene by asking the shared MetaGuard on each call, and keeps no state
 * of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "core/guards/IGuard.h"
#include "meta/guard/MetaGuard.h"

namespace MetaGame {

// The location registry's "MetaScene".
class MetaSceneGuard final : public GameCore::IGuard {
public:
    explicit MetaSceneGuard(std::shared_ptr<const MetaGuard> guard) : m_Guard(std::move(guard)) {}

    const std::string& Tag() const override {
        // A function-local static, so the returned reference stays valid after the guard is gone.
        static const std::string tag = "MetaScene";
        return tag;
    }
    bool IsAvailable() const override { return m_Guard->IsMetaSceneAvailable(); }

private:
    std::shared_ptr<const MetaGuard> m_Guard;
};

}  // namespace MetaGame
