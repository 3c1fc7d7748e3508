/*
 * Supplies reward lists with their cells, choosing the panel's template from the list's tag, and
 * binds the templates of the store's list.
 */
#include "ui/rewards/RewardsListInstaller.h"

#include <string>

#include "frame/objects/TemplateSource.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/rewards/StoreItemRewardsListBehaviour.h"

namespace RewardSystem {

engine::GameObject* RewardsListInstaller::ItemsFactory::Create(const std::shared_ptr<const IReward>& reward,
                                                               std::string_view tag) {
    // The tag "Store" gives "Prefabs/StoreRewardPanel". A path that yields no panel returns null
    // to the list, which then gets no cell for that reward.
    engine::GameObject* panel = m_Factory->Create("Prefabs/" + std::string(tag) + "RewardPanel", nullptr);
    if (panel != nullptr) {
        BaseItemsView::ItemsHelper::SetItem<IReward>(*panel, reward);
    }
    return panel;
}

void RewardsListInstaller::InstallBindings(di::Container& container) {
    container.Bind<BaseItemsView::ItemsListBehaviour<IReward>::IItemsFactory>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ItemsFactory>(context.Resolve<ProjectUtils::IGameObjectFactory>());
        })
        .AsSingle();
    ProjectUtils::BindTemplates<RewardsListTemplates>(container);
}

}  // namespace RewardSystem
