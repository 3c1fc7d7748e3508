/*
 * Answers for the sale of stars by asking the shared MetaGuard on each call.
 */
#pragma once

#include <memory>
#include <string>

#include "core/guards/IGuard.h"
#include "meta/guard/MetaGuard.h"

namespace MetaGame {

// The location registry's "StarsStore".
class StarsStoreGuard final : public GameCore::IGuard {
public:
    explicit StarsStoreGuard(std::shared_ptr<const MetaGuard> guard) : m_Guard(std::move(guard)) {}

    const std::string& Tag() const override {
        static const std::string tag = "StarsStore";
        return tag;
    }
    // Uses the purchasing query and not the scene's, so the two rules can part in MetaGuard
    // without a change here.
    bool IsAvailable() const override { return m_Guard->IsStarsPurchasingAvailable(); }

private:
    std::shared_ptr<const MetaGuard> m_Guard;
};

}  // namespace MetaGame
