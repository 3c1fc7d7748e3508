#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/resources/Sprites.h"
#include "rewards/model/IReward.h"
#include "store/catalogue/Library.h"
#include "store/items/IStoreItem.h"
#include "store/items/ItemsFactory.h"
#include "store/ladder/RewardManager.h"
#include "store/view/StoreItemTexts.h"
#include "values/BigNumber.h"
#include "values/RangeArray.h"

namespace PurchaseRewardSystem2 {

enum class RewardItemState { Locked = 0, Active = 1, Completed = 2 };

// One row of the ladder screen: the step's reward, its state, and for a paid step its store item.
class RewardItem {
public:
    RewardItem() = default;
    RewardItem(std::shared_ptr<StoreItemsIntegration::IStoreItem> storeItem, RewardSystem::RewardPtr reward,
               int index, RewardItemState state)
        : m_StoreItem(std::move(storeItem)), m_Reward(std::move(reward)), Index(index), State(state) {}

    bool IsFree() const { return m_StoreItem == nullptr; }
    const RewardSystem::RewardPtr& GetReward() const { return m_Reward; }
    const std::shared_ptr<StoreItemsIntegration::IStoreItem>& GetStoreItem() const { return m_StoreItem; }
    // A list keeps one row per step.
    friend bool operator==(const RewardItem& a, const RewardItem& b) { return a.Index == b.Index; }

private:
    std::shared_ptr<StoreItemsIntegration::IStoreItem> m_StoreItem;
    RewardSystem::RewardPtr m_Reward;

public:
    int Index = 0;
    RewardItemState State = RewardItemState::Locked;
};

// The rows of the ladder as the steps stand now.
class RewardItemsList {
public:
    using Inject = di::Deps<di::Optional<StoreItemsIntegration::ItemsFactory>, RewardManager>;
    RewardItemsList(di::Optional<StoreItemsIntegration::ItemsFactory> items,
                    std::shared_ptr<const RewardManager> manager)
        : m_Items(std::move(items)), m_Manager(std::move(manager)) {}

    int Count() const { return m_Manager->StepsCount(); }
    // The next step's index; -1 once the ladder is finished.
    int GetCurrentItemIndex() const { return m_Manager->HasNextStep() ? m_Manager->PassedStepsCount : -1; }
    // A fresh row, with a fresh store item for a paid step; 0 <= index < Count().
    RewardItem GetItem(int index) const;
    std::vector<RewardItem> GetAllItems() const;
    RewardItem GetLastItem() const { return GetItem(Count() - 1); }

private:
    std::shared_ptr<StoreItemsIntegration::ItemsFactory> m_Items;
    std::shared_ptr<const RewardManager> m_Manager;
};

// The icon of a ladder reward: the size of the catalogue pack whose amount it reaches, so a big
// reward is drawn as a big pack.
class RewardIconSpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "PurchaseRewardIcons";

    // The bounds are the amounts of the single-reward packs of the "Stars", "Tickets" and "Coins"
    // sections.
    static std::shared_ptr<RewardIconSpriteAtlas> Create(const StoreItems::Library& library,
                                                         std::shared_ptr<const engine::Sprites> sprites);

    explicit RewardIconSpriteAtlas(std::shared_ptr<const engine::Sprites> sprites)
        : m_Folder(std::string(ResourcesPath), std::move(sprites)) {}

    void AddTicketsBound(std::uint32_t count) { m_TicketsRanges.AddBound(count); }
    void AddStarsBound(std::uint32_t count) { m_StarsRanges.AddBound(count); }
    void AddCoinsBound(const ProjectUtils::BigNumber& value) { m_CoinsRanges.AddBound(value); }

    // The path under the icons' folder; none for no reward.
    std::optional<std::string> GetResourcesPath(const RewardSystem::RewardPtr& reward) const;
    // The path, when it names a sprite.
    std::optional<std::string> GetSprite(const RewardSystem::RewardPtr& reward) const;

private:
    std::optional<std::string> GetName(const RewardSystem::RewardPtr& reward) const;

    StoreView::IconSpriteFolder m_Folder;
    ProjectUtils::RangeArray<std::uint32_t> m_TicketsRanges;
    ProjectUtils::RangeArray<std::uint32_t> m_StarsRanges;
    ProjectUtils::RangeArray<ProjectUtils::BigNumber> m_CoinsRanges;
};

}  // namespace PurchaseRewardSystem2
