#include "rewards/mail/CountRewardHolder.h"

#include <limits>

#include "rewards/mail/MailNumbers.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"

namespace SupportSystem {

void CountRewardHolder::Add(const std::vector<std::string>& values) {
    for (const std::string& text : values) {
        if (std::optional<std::uint32_t> count = MailNumbers::ReadCount(text)) {
            // The counter would wrap: a letter must not turn a large gift into a small one.
            const std::uint32_t room = std::numeric_limits<std::uint32_t>::max() - m_Value;
            m_Value += *count < room ? *count : room;
        }
    }
}

std::vector<RewardSystem::RewardPtr> StarsRewardHolder::GetRewards() const {
    return {std::make_shared<RewardSystem::StarsReward>(m_Value)};
}

std::vector<RewardSystem::RewardPtr> TicketsRewardHolder::GetRewards() const {
    return {std::make_shared<RewardSystem::TicketsReward>(m_Value)};
}

}  // namespace SupportSystem
