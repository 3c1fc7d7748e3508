/*
 * Turns the steps of the ladder into view items and finds the icon for each reward. A step's state
 * comes from comparing its index with the manager's count of passed steps. Icons depend on amount
 * bounds that Create gathers from the store catalogue; GetName grades a reward against them, and
 * the path and sprite lookups both build on that name.
 */
#include "store/ladder/view/LadderItems.h"

#include <utility>

#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "store/catalogue/Item.h"

namespace PurchaseRewardSystem2 {

namespace {

// 1 + the index of the largest bound not above the amount; 1 below the first bound or without any.
template <class T>
int LadderIconGrade(const ProjectUtils::RangeArray<T>& ranges, const T& amount) {
    // With bounds 10, 50 and 100, an amount of 50 has index 1 and gives grade 2, while 5 has a
    // negative index and gives grade 1.
    const int index = ranges.GetLeftClosedRangeIndex(amount);
    return index < 0 ? 1 : index + 1;
}

// The single reward of kind T of every item of the section.
template <class T, class Add>
void AddLadderIconBounds(const StoreItems::Library& library, std::string_view section, Add add) {
    for (const StoreItems::ItemPtr& item : library.GetItems(section)) {
        // Empty entries, items without a reward and rewards of another kind are passed over, so
        // they add no bound.
        const auto* reward = item && item->Reward() ? RewardSystem::RewardAs<T>(*item->Reward()) : nullptr;
        if (reward) {
            add(*reward);
        }
    }
}

}  // namespace

RewardItem RewardItemsList::GetItem(int index) const {
    const RewardStep& step = m_Manager->GetStep(index);
    const int passed = m_Manager->PassedStepsCount;
    // With 2 steps passed, indexes 0 and 1 are completed, 2 is active and 3 onwards are locked.
    const RewardItemState state = index < passed    ? RewardItemState::Completed
                                  : index == passed ? RewardItemState::Active
                                                    : RewardItemState::Locked;
    std::shared_ptr<StoreItemsIntegration::IStoreItem> storeItem;
    // The purchase name is dereferenced only for a step that is not free. A free step, or a list
    // without an item source, leaves the store item null.
    if (!step.IsFree() && m_Items) {
        storeItem = m_Items->CreateItem(*step.PurchaseName);
    }
    return RewardItem(std::move(storeItem), step.GetReward(), index, state);
}

std::vector<RewardItem> RewardItemsList::GetAllItems() const {
    std::vector<RewardItem> items;
    // The state is worked out on each call, so items fetched earlier do not follow later progress
    // and must be fetched again.
    for (int i = 0; i < Count(); ++i) {
        items.push_back(GetItem(i));
    }
    return items;
}

std::shared_ptr<RewardIconSpriteAtlas> RewardIconSpriteAtlas::Create(
    const StoreItems::Library& library, std::shared_ptr<const engine::Sprites> sprites) {
    // The bounds have to be in place before names are asked for: a kind without bounds gets grade
    // 1 whatever the amount.
    auto atlas = std::make_shared<RewardIconSpriteAtlas>(std::move(sprites));
    AddLadderIconBounds<RewardSystem::StarsReward>(
        library, "Stars",
        [&](const RewardSystem::StarsReward& stars) { atlas->AddStarsBound(stars.Count()); });
    AddLadderIconBounds<RewardSystem::TicketsReward>(
        library, "Tickets",
        [&](const RewardSystem::TicketsReward& tickets) { atlas->AddTicketsBound(tickets.Count()); });
    AddLadderIconBounds<RewardSystem::CoinsReward>(
        library, "Coins",
        [&](const RewardSystem::CoinsReward& coins) { atlas->AddCoinsBound(coins.Value()); });
    return atlas;
}

// Tickets, coins and stars get their kind plus a grade, such as "Tickets2". An item reward uses
// its own item name, and any other kind falls back to its bare kind tag. Only a missing reward
// gives no name.
std::optional<std::string> RewardIconSpriteAtlas::GetName(const RewardSystem::RewardPtr& reward) const {
    if (!reward) {
        return std::nullopt;
    }
    if (const auto tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(reward)) {
        return "Tickets" + std::to_string(LadderIconGrade(m_TicketsRanges, tickets->Count()));
    }
    if (const auto coins = RewardSystem::RewardAs<RewardSystem::CoinsReward>(reward)) {
        return "Coins" + std::to_string(LadderIconGrade(m_CoinsRanges, coins->Value()));
    }
    if (const auto stars = RewardSystem::RewardAs<RewardSystem::StarsReward>(reward)) {
        return "Stars" + std::to_string(LadderIconGrade(m_StarsRanges, stars->Count()));
    }
    if (const auto item = RewardSystem::RewardAs<RewardSystem::ItemReward>(reward)) {
        return item->ItemName();
    }
    return std::string(reward->Kind());
}

std::optional<std::string> RewardIconSpriteAtlas::GetResourcesPath(
    const RewardSystem::RewardPtr& reward) const {
    const auto name = GetName(reward);
    // Joins the path from the name without loading anything, so a result does not show that the
    // sprite exists.
    return name ? std::optional<std::string>(m_Folder.ResourcesPath() + "/" + *name) : std::nullopt;
}

std::optional<std::string> RewardIconSpriteAtlas::GetSprite(const RewardSystem::RewardPtr& reward) const {
    const auto name = GetName(reward);
    return name ? m_Folder.Load(*name) : std::nullopt;
}

}  // namespace PurchaseRewardSystem2
