#pragma once

#include <memory>
#include <vector>

#include "core/Root.h"
#include "core/experience/IExperienceReporter.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IDefaultItemsProcessor.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/IPremiumItemsNameProcessor.h"
#include "core/loop/GameLoop.h"
#include "di/Container.h"

namespace GameCore {

// The core of one game: the features' installers in a fixed order (money, calendar, experience,
// welfare, dismissal, items, quitting, payments, scheduler: the monthly settlement runs before the
// scheduler's day component); then the root, what it builds (the item chains, the game loop, the
// dismissal, the experience reporter) and the collectors that append the hooks, day components
// and game-over handlers other features bind. Needs ProjectUtils::BalanceLoader, GameState,
// UpdateDispatcher, the items factory and, for quitting a job, NextJobDetector.
class GameInstaller final : public di::IInstaller {
public:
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

    static std::shared_ptr<IExperienceReporter> CreateExperienceReporter(di::Container& context);
    static std::shared_ptr<IItemsNameProcessor> CreateItemsNameProcessor(di::Container& context);
    static std::shared_ptr<IPremiumItemsNameProcessor> CreatePremiumItemsNameProcessor(
        di::Container& context);
};

}  // namespace GameCore
