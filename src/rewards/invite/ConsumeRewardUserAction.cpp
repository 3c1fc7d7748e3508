/*
 * Works out what the friends not yet rewarded are worth and grants it in one go. The pending
 * friends are those numbered from RewardedInvitesCount + 1 up to InvitesCount(). GetTotalTickets
 * and Consume both go through GetTotalReward, so the number shown and the reward granted follow
 * the same rule.
 */
#include "rewards/invite/ConsumeRewardUserAction.h"

#include <vector>

#include "rewards/model/BundleReward.h"
#include "rewards/model/TicketsReward.h"
#include "values/Assert.h"

namespace InviteSystem {

ConsumeRewardUserAction::ConsumeRewardUserAction(std::shared_ptr<InvitesManager> invites,
                                                 std::shared_ptr<const RewardInfo> rewardInfo,
                                                 std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                                                 std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
    : m_InvitesManager(std::move(invites)),
      m_RewardInfo(std::move(rewardInfo)),
      m_RewardConsumer(std::move(consumer)),
      m_UpdateDispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsNotNull(m_InvitesManager);
    DebugUtils::Assert::IsNotNull(m_RewardInfo);
}

RewardSystem::RewardPtr ConsumeRewardUserAction::GetTotalReward() const {
    const std::uint32_t count = m_InvitesManager->InvitesCount();
    const std::uint32_t rewarded = m_InvitesManager->RewardedInvitesCount;
    // A single pending friend yields the bare reward without a bundle, which is why
    // GetTotalTickets has to handle both shapes.
    if (count == rewarded + 1) {
        return m_RewardInfo->EvaluateReward(count);
    }
    std::vector<RewardSystem::RewardPtr> parts;
    // With 4 rewarded and 7 counted, friends 5, 6 and 7 are evaluated one by one, so each gets the
    // reward of their own milestone. The test n > rewarded ends the loop should n wrap round to 0.
    for (std::uint32_t n = rewarded + 1; n <= count && n > rewarded; ++n) {
        if (RewardSystem::RewardPtr reward = m_RewardInfo->EvaluateReward(n)) {
            parts.push_back(std::move(reward));
        }
    }
    return std::make_shared<RewardSystem::BundleReward>(std::move(parts));
}

std::uint32_t ConsumeRewardUserAction::GetTotalTickets() const {
    const RewardSystem::RewardPtr total = GetTotalReward();
    if (auto tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(total)) {
        return tickets->Count();
    }
    // Parts that are not tickets add nothing, and the empty bundle of no pending friends gives 0.
    std::uint32_t sum = 0;
    if (auto bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(total)) {
        for (const RewardSystem::RewardPtr& part : *bundle) {
            if (auto tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(part)) {
                sum += tickets->Count();
            }
        }
    }
    return sum;
}

void ConsumeRewardUserAction::Consume() {
    if (m_RewardConsumer) {
        m_RewardConsumer->Consume(GetTotalReward());
    }
    // GetTotalReward reads the manager's counts, so the manager is told only after the reward has
    // been worked out and granted.
    m_InvitesManager->OnRewarded();
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

}  // namespace InviteSystem
