#pragma once

#include <map>
#include <memory>
#include <string>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "frame/objects/IGameObjectFactory.h"
#include "tutorial/goals/view/GoalsScreens.h"

namespace GoalsSystem {

// The goals layer with its rows, texts, icons and info dialog, and the main view's goals button.
class GoalsViewInstaller final : public di::IInstaller {
public:
    static constexpr int CachedRows = 5;

    // Headers and rows from their group's templates; every one laid out with the global templates'
    // heights.
    class ItemsFactory final : public GoalsListBehaviour::IItemsFactory {
    public:
        using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
        explicit ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
            : m_Factory(std::move(factory)) {}

        engine::GameObject* Create(GoalGroup group) override;
        engine::GameObject* Create(const Goal& goal) override;
        float GetHeaderHeight() const override;
        float GetItemHeight() const override;
        std::string GetCacheID(GoalGroup group) const override;
        std::string GetCacheID(const Goal& goal) const override;

    private:
        std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace GoalsSystem
