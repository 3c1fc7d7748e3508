#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/cooldown/CooldownInfo.h"
#include "core/cooldown/LevelDependentDurationInfo.h"
#include "di/Container.h"

namespace ItemsCooldown {

// The item cooldown: the cooldown, its save handler, the durations by level, which categories
// cool down, the quit handler, the price holder and the controller. Needs the inventory library,
// the root item chain (GameCore::IItemsProcessor), GameCore::IItemsFactory, GameCore::Balance,
// ProjectUtils::UpdateDispatcher and ProjectUtils::Worker; the server clock is optional.
class ItemsCooldownConfigurator final : public di::IInstaller {
public:
    // Level: seconds. Every level above the last takes the last.
    static const std::vector<std::pair<std::uint32_t, std::uint32_t>>& LevelDurations();

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<LevelDependentDurationInfo> CreateDurationInfo(di::Container& context);
    static std::shared_ptr<CooldownInfo> CreateCooldownInfo(di::Container& context);
};

}  // namespace ItemsCooldown
