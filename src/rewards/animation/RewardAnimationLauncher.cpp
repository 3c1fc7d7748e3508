/*
 * Turns a reward into flight requests by testing its concrete type in turn. A bundle sends its
 * parts back through the same method, so nested bundles work too, and a type without a flight
 * gives false.
 */
#include "rewards/animation/RewardAnimationLauncher.h"

#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"

namespace RewardSystem {

bool RewardAnimationLauncher::Launch(const IReward& reward, engine::RectTransform* source) {
    if (RewardAs<CoinsReward>(reward) != nullptr) {
        m_Launcher->Launch(AnimationName::Coins, source, 1.0f);
        return true;
    }
    if (const auto* tickets = RewardAs<TicketsReward>(reward)) {
        m_Launcher->Launch(AnimationName::Tickets, source, static_cast<float>(tickets->Count()));
        return true;
    }
    if (const auto* stars = RewardAs<StarsReward>(reward)) {
        // The dialog shows these and plays their flight itself.
        if (!m_Settings->ShouldIgnore(stars->Action())) {
            // False tells the caller that no flight was requested here.
            return false;
        }
        m_Launcher->Launch(AnimationName::Stars, source, static_cast<float>(stars->Count()));
        return true;
    }
    if (const auto* bundle = RewardAs<BundleReward>(reward)) {
        bool launched = false;
        for (const RewardPtr& part : *bundle) {
            // Launch stands left of || so that it runs for each part. Swapped, a bundle of coins
            // and tickets would fly only the coins.
            launched = Launch(*part, source) || launched;
        }
        return launched;
    }
    return false;
}

}  // namespace RewardSystem
