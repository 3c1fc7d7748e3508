#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "rewards/model/IReward.h"
#include "ui/items/baseviews/ItemsListBehaviour.h"

namespace RewardSystem {

// The cells of reward lists: one panel per reward from "Prefabs/" + the list's tag +
// "RewardPanel", handed its reward.
class RewardsListInstaller final : public di::IInstaller {
public:
    class ItemsFactory final : public BaseItemsView::ItemsListBehaviour<IReward>::IItemsFactory {
    public:
        explicit ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
            : m_Factory(std::move(factory)) {}
        engine::GameObject* Create(const std::shared_ptr<const IReward>& reward,
                                   std::string_view tag) override;

    private:
        std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace RewardSystem
