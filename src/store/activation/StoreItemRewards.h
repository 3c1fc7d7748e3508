#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "rewards/seams/IStoreItemRewards.h"
#include "store/activation/RewardBuilder.h"
#include "store/catalogue/Library.h"

namespace StoreItemsActivation {

// A store item granted by other ways than a purchase (a server letter): the reward a bought item
// grants, built the same way, with none of the purchase's notices.
class StoreItemRewards final : public RewardSystem::IStoreItemRewards {
public:
    using Inject = di::Deps<StoreItems::Library, RewardBuilder>;
    StoreItemRewards(std::shared_ptr<const StoreItems::Library> library,
                     std::shared_ptr<RewardBuilder> builder)
        : m_Library(std::move(library)), m_Builder(std::move(builder)) {}

    RewardSystem::RewardPtr BuildItemReward(std::string_view itemName) const override {
        const StoreItems::ItemPtr item = m_Library->GetItem(itemName);
        return item ? m_Builder->Build(*item) : nullptr;
    }

private:
    std::shared_ptr<const StoreItems::Library> m_Library;
    std::shared_ptr<RewardBuilder> m_Builder;
};

}  // namespace StoreItemsActivation
