/*
 * Adds up the coins that letters bring and hands them out as one CoinsReward.
 */
#include "rewards/mail/CoinsRewardHolder.h"

#include "rewards/mail/MailNumbers.h"
#include "rewards/model/CoinsReward.h"

namespace SupportSystem {

std::vector<RewardSystem::RewardPtr> CoinsRewardHolder::GetRewards() const {
    return {std::make_shared<RewardSystem::CoinsReward>(m_Value)};
}

void CoinsRewardHolder::Add(const std::vector<std::string>& values) {
    for (const std::string& text : values) {
        // A negative amount is skipped, not subtracted: "1,000.5", "-5" and "250" together give
        // 1250.5.
        if (std::optional<double> value = MailNumbers::ReadNumber(text); value && *value > 0) {
            m_Value = m_Value + *value;
        }
    }
}

}  // namespace SupportSystem
