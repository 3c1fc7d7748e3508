/*
 * Scales the reward of a section's first item by how much dearer the asked item is, with both
 * prices read from the store.
 */
#include "store/prices/OldRewardCounter.h"

#include <cmath>

#include "rewards/model/TicketsReward.h"

namespace StoreItemsIntegration {

RewardSystem::RewardPtr OldRewardCounter::EvaluateReward(std::string_view itemName) const {
    const StoreItems::ItemPtr item = m_Library->GetItem(itemName);
    if (!item) {
        return nullptr;
    }
    const auto& section = m_Library->GetItems(item->Section());
    if (section.empty()) {
        return nullptr;
    }
    const StoreItems::ItemPtr& base = section.front();
    // The first item has nothing to be measured against, and a bundle is not compared with a
    // single item.
    if (base == item || (base->AsBundle() == nullptr) != (item->AsBundle() == nullptr)) {
        return nullptr;
    }
    const double ratio = Ratio(PriceOf(item->Name()), PriceOf(base->Name()));
    // With 10 tickets at 0.99, a price of 4.99 gives ratio 5.0 and so 50 tickets. Other kinds of
    // reward come back unscaled.
    if (const auto tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(base->Reward())) {
        return std::make_shared<RewardSystem::TicketsReward>(
            static_cast<std::uint32_t>(std::trunc(static_cast<double>(tickets->Count()) * ratio)));
    }
    return base->Reward();
}

double OldRewardCounter::Ratio(double a, double b) {
    if (a == 0.0 || b == 0.0) {
        return 0.0;
    }
    const double r = a / b;
    // The size of the second digit's step: for 5.04 it is 0.1, so 50.4 steps are cut to 50, giving
    // 5.0.
    const double p = std::pow(10.0, std::floor(std::log10(r)) - 1.0);
    // A little slack so that a ratio that is a whole number of steps is not cut one step down.
    return p * std::floor(r / p + 1e-9);
}

double OldRewardCounter::PriceOf(const std::string& name) const {
    const auto product = m_Store->GetProduct(name);
    return product ? product->Price().Value.ToDouble() : 0.0;
}

}  // namespace StoreItemsIntegration
