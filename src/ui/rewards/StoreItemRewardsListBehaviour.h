#pragma once

#include <string_view>
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "rewards/model/IReward.h"
#include "rewards/seams/IRewardsListView.h"
#include "ui/items/baseviews/ItemsListBehaviour.h"

namespace RewardSystem {

// What a store item grants, a row each in its reward list: the parts of a bundle, or the reward
// alone. The store hands it the reward of the item its cell shows.
class StoreItemRewardsListBehaviour final : public engine::Behaviour, public IRewardsListView {
public:
    BaseItemsView::ItemsListBehaviour<IReward>* m_List = nullptr;

    void SetReward(const RewardPtr& reward) override;
};

// The reward list other screens nest ("Prefabs/StoreItemRewardsList": its rows under "Rows") and
// its rows ("Prefabs/StoreRewardPanel": "Label", the reward's text in the store's style).
struct RewardsListTemplates {
    static constexpr std::string_view ListPath = "Prefabs/StoreItemRewardsList";
    static constexpr std::string_view Tag = "Store";
    static constexpr float RowHeight = 26.0f;

    static void Register(engine::Templates& templates);
};

}  // namespace RewardSystem
