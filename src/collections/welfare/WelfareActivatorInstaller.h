#pragma once

#include <memory>

#include "collections/welfare/system/IItemCostCounter.h"
#include "collections/welfare/system/Library.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/services/IActivator.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "frame/UpdateDispatcher.h"

namespace WelfareIntegration {

// The live welfare services over the catalogue: the lookups, the chain that takes them (health,
// happiness, coins, cooldown, screen update; other features append their links), the daily
// cooldowns and their record, and the video reward with its tickets price.
class WelfareActivatorInstaller final : public di::IInstaller {
public:
    // Wraps a row of the table with the character's age and the price in force.
    class ItemFactory final : public WelfareSystem::Library::IFactory {
    public:
        using Inject = di::Deps<GameCore::LifeTime, WelfareSystem::IItemCostCounter>;
        ItemFactory(std::shared_ptr<const GameCore::LifeTime> lifeTime,
                    std::shared_ptr<const WelfareSystem::IItemCostCounter> costCounter);

        WelfareSystem::ItemPtr Create(WelfareItems::ItemPtr item) const override;

    private:
        std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
        std::shared_ptr<const WelfareSystem::IItemCostCounter> m_CostCounter;
    };

    // Lets the screens show what taking a service changed.
    class UpdateActivator final : public WelfareSystem::IActivator {
    public:
        using Inject = di::Deps<ProjectUtils::UpdateDispatcher>;
        explicit UpdateActivator(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher);

        bool IsAvailable(const WelfareSystem::IService&) const override { return true; }
        void Activate(const WelfareSystem::IService&) override { m_UpdateDispatcher->Post(); }

    private:
        std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    };

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<WelfareSystem::IActivator> CreateHealthActivator(di::Container& context);
    static std::shared_ptr<WelfareSystem::IActivator> CreateHappinessActivator(di::Container& context);
};

}  // namespace WelfareIntegration
