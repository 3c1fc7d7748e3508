/*
 * Pairs a step's reward with the shared progress in a new model. Models made earlier stay valid as
 * the ladder moves on, since they read their status from that same progress.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "di/Deps.h"
#include "rewards/bonuses/daily/DailyRewardsList.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/view/DailyBonusItem.h"

namespace DailyBonusView {

// Makes the cell models of the ladder's steps.
class DailyBonusItemsSet {
public:
    using Inject = di::Deps<DailyBonus::Progress, DailyBonus::DailyRewardsList>;
    DailyBonusItemsSet(std::shared_ptr<DailyBonus::Progress> progress,
                       std::shared_ptr<DailyBonus::DailyRewardsList> rewards)
        : m_Progress(std::move(progress)), m_Rewards(std::move(rewards)) {}

    // None past the list.
    DailyBonusItemPtr GetItem(std::uint32_t day) const {
        // Steps count from 0, so a list of 14 rewards gives models for 0 to 13 and null for 14.
        // Callers must check for null before using the result.
        if (day >= m_Rewards->Count()) {
            return nullptr;
        }
        return std::make_shared<DailyBonusItem>(day, m_Rewards->GetReward(day), m_Progress);
    }

private:
    std::shared_ptr<DailyBonus::Progress> m_Progress;
    std::shared_ptr<DailyBonus::DailyRewardsList> m_Rewards;
};

}  // namespace DailyBonusView
