/*
 * Gathers rewards and merges those that one reward can express. Add drops null and empty rewards,
 * opens bundles recursively and offers each other reward to the held ones through Combine, so the
 * held list contains no null, empty or bundle entry. Get turns that list into a single reward.
 */
#include "rewards/model/RewardPacker.h"

#include <memory>

#include "rewards/model/BoosterReward.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/model/WelfareReward.h"
#include "rewards/model/WinPosSpinsReward.h"
#include "values/Assert.h"

namespace RewardSystem {

void RewardPacker::Add(const RewardPtr& reward) {
    DebugUtils::Assert::IsNotNull(reward);
    if (!reward || reward->Kind() == EmptyReward::KindTag) {
        return;
    }
    if (const auto* bundle = RewardAs<BundleReward>(*reward)) {
        for (const RewardPtr& part : *bundle) {
            Add(part);
        }
        return;
    }
    for (RewardPtr& held : m_Rewards) {
        if (held->Kind() != reward->Kind()) {
            continue;
        }
        // A merge replaces the held entry in place, which keeps the order of first arrival: 100
        // coins, 2 tickets and 50 coins become 150 coins, 2 tickets. A null result does not end
        // the search, as a later entry of the same kind may still match, such as a booster of
        // another name.
        if (RewardPtr combined = Combine(held, reward)) {
            held = std::move(combined);
            return;
        }
    }
    m_Rewards.push_back(reward);
}

RewardPtr RewardPacker::Get() const {
    if (m_Rewards.empty()) {
        return EmptyReward::Instance();
    }
    if (m_Rewards.size() == 1) {
        return m_Rewards.front();
    }
    // The bundle gets a copy of the list, so a later Add does not change a reward already
    // returned.
    return std::make_shared<const BundleReward>(m_Rewards);
}

// Both rewards must be of the same kind, which Add checks first; the casts of the added one are
// dereferenced untested. Null means that the two stay separate.
RewardPtr RewardPacker::Combine(const RewardPtr& held, const RewardPtr& added) {
    if (auto a = RewardAs<TicketsReward>(held)) {
        return std::make_shared<const TicketsReward>(a->Count() + RewardAs<TicketsReward>(*added)->Count());
    }
    if (auto a = RewardAs<CoinsReward>(held)) {
        return std::make_shared<const CoinsReward>(a->Value() + RewardAs<CoinsReward>(*added)->Value());
    }
    if (auto a = RewardAs<StarsReward>(held)) {
        // The sources' actions are not kept: merged stars always open the stars dialog.
        return std::make_shared<const StarsReward>(a->Count() + RewardAs<StarsReward>(*added)->Count());
    }
    if (auto a = RewardAs<LifeTimeReward>(held)) {
        return std::make_shared<const LifeTimeReward>(a->Value() + RewardAs<LifeTimeReward>(*added)->Value());
    }
    if (auto a = RewardAs<WinPosSpinsReward>(held)) {
        return std::make_shared<const WinPosSpinsReward>(a->Spins() +
                                                         RewardAs<WinPosSpinsReward>(*added)->Spins());
    }
    if (auto a = RewardAs<BoosterReward>(held)) {
        const auto* b = RewardAs<BoosterReward>(*added);
        if (a->Booster() != b->Booster()) {
            return nullptr;
        }
        // An unlimited booster absorbs any other of its name, whichever of the two came first.
        if (a->IsUnlimited()) {
            return held;
        }
        if (b->IsUnlimited()) {
            return added;
        }
        // The values are added without conversion, so the units must match: 2 and 3 of one unit
        // make 5 of it.
        if (a->Duration().Units != b->Duration().Units || a->IsIncombustible() != b->IsIncombustible()) {
            return nullptr;
        }
        const ProjectUtils::Duration sum(a->Duration().Value + b->Duration().Value, a->Duration().Units);
        return std::make_shared<const BoosterReward>(a->Booster(), sum, a->IncombustibleFlag());
    }
    if (auto a = RewardAs<ItemReward>(held)) {
        const auto* b = RewardAs<ItemReward>(*added);
        // Two non-consumable items of one name count as one. If either is consumable, both are
        // kept, so that neither is lost.
        return a->ItemName() == b->ItemName() && a->IsNonConsumable() && b->IsNonConsumable() ? held
                                                                                              : nullptr;
    }
    // A repeat of these kinds adds nothing, so the held one stands for both.
    if (held->Kind() == NoAdsReward::KindTag || held->Kind() == WelfareReward::KindTag) {
        return held;
    }
    return nullptr;
}

}  // namespace RewardSystem
