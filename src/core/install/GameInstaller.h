#pragma once

#include <memory>
#include <vector>

#include "core/Root.h"
#include "core/experience/ExperienceReporter.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/ItemsSaveHandler.h"
#include "core/loop/GameLoop.h"
#include "core/payments/IPaymentsList.h"
#include "core/welfare/IWelfareDynamic.h"
#include "core/welfare/SettingsReader.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareSaveHandler.h"
#include "di/Container.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

// The core's objects: its settings, the root, the save handlers in their save, load and reset
// order (balance, calendar, experience, welfare, dismissal, items, then activation dates), the
// chain and the loop of the root, payment sources, welfare dynamics, and the collectors that
// append the hooks, day components and game-over handlers other features bind. Needs
// ProjectUtils::BalanceLoader, GameState, BequestSettings, UpdateDispatcher, platform::ILocalClock,
// the items factory and, for quitting a job, NextJobDetector.
class GameInstaller final : public di::IInstaller {
public:
    static constexpr double CriticalValue = 0.8;
    static constexpr std::uint32_t SafePeriods = 2;
    // Selling a held item gives back half of its one-time price.
    static constexpr double SellRefoundMultiplier = 0.5;

    // Appends every bound category hook to its category's chain, then every default hook.
    class ItemsProcessorsInstaller {
    public:
        using Inject = di::Deps<Root, std::vector<std::shared_ptr<ICategoryItemsProcessor>>,
                                std::vector<std::shared_ptr<IDefaultItemsProcessor>>>;
        ItemsProcessorsInstaller(
            const std::shared_ptr<Root>& root,
            const std::vector<std::shared_ptr<ICategoryItemsProcessor>>& categoryProcessors,
            const std::vector<std::shared_ptr<IDefaultItemsProcessor>>& defaultProcessors);
    };

    // Appends every bound day component behind the root's fixed ones.
    class GameComponentsInstaller {
    public:
        using Inject = di::Deps<GameLoop, std::vector<std::shared_ptr<GameLoop::IComponent>>>;
        GameComponentsInstaller(const std::shared_ptr<GameLoop>& gameLoop,
                                const std::vector<std::shared_ptr<GameLoop::IComponent>>& components);
    };

    // Appends every bound game-over handler.
    class GameOverHandlersInstaller {
    public:
        using Inject = di::Deps<GameLoop, std::vector<std::shared_ptr<GameLoop::IGameOverHandler>>>;
        GameOverHandlersInstaller(const std::shared_ptr<GameLoop>& gameLoop,
                                  const std::vector<std::shared_ptr<GameLoop::IGameOverHandler>>& handlers);
    };

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<SettingsReader> CreateSettingsReader(di::Container& context);
    static std::shared_ptr<WelfareSaveHandler> CreateWelfareSaveHandler(di::Container& context);
    static std::shared_ptr<ItemsSaveHandler> CreateItemsSaveHandler(di::Container& context);
    static std::shared_ptr<IExperienceReporter> CreateExperienceReporter(di::Container& context);
    static std::shared_ptr<IItemsNameProcessor> CreateItemsNameProcessor(di::Container& context);
    static std::shared_ptr<IPremiumItemsNameProcessor> CreatePremiumItemsNameProcessor(
        di::Container& context);
    // Job income, then the costs of each inventory category (only the newest transport pays),
    // then education.
    static std::vector<std::shared_ptr<PaymentsSystem::IPaymentsList>> CreatePaymentsLists(
        di::Container& context);
    static std::shared_ptr<WelfareDynamic> CreateWelfareDynamic(di::Container& context);
    static std::shared_ptr<IWelfareDynamic> CreateLifeMonthlyDecay(di::Container& context);
    static std::shared_ptr<IWelfareDynamic> CreateHealthMonthlyDecay(di::Container& context);
    static std::shared_ptr<IWelfareDynamic> CreateHappinessMonthlyDecay(di::Container& context);
};

}  // namespace GameCore
