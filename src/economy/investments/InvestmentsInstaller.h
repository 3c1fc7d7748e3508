#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "economy/investments/InvestmentsLibrary.h"

namespace engine {
class Resources;
}  // namespace engine

namespace ProjectConfig {

// The investments: catalogue, held levels, their record, rewards, texts, analytics and effects.
class InvestmentsInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view InStoreLocation = "InStore";
    static constexpr std::string_view InCoreLocation = "InCore";
    // Levels add up; with false an investment is held once.
    static constexpr bool UseUpgradableInvestments = true;

    // The built-in table only: a downloaded one is checked, never used.
    static std::shared_ptr<InvestmentsSystem::InvestmentsLibrary> CreateLibrary(
        const engine::Resources& resources);

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
