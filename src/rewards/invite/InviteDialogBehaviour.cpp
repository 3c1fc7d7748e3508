/*
 * Fills the invitation dialog from the friend count and the milestone table, and sends its button
 * press to InviteUserAction. Start matches the row components to the milestones by index and turns
 * each milestone's first friend number into a range. Init has to run before Start, which otherwise
 * leaves the labels and rows untouched.
 */
#include "rewards/invite/InviteDialogBehaviour.h"

#include "rewards/model/TicketsReward.h"

namespace InviteSystem {

std::string InviteRewardInfoBehaviour::RangeText(std::uint32_t min, std::uint32_t max, bool open) {
    if (open) {
        return std::to_string(min) + "-...";
    }
    return min == max ? std::to_string(min) : std::to_string(min) + "-" + std::to_string(max);
}

void InviteRewardInfoBehaviour::SetReward(const RewardSystem::RewardPtr& reward) {
    // A reward that is not tickets leaves the label's text as it was.
    if (auto tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(reward); tickets && RewardLabel) {
        RewardLabel->SetText(std::to_string(tickets->Count()));
    }
}

void InviteRewardInfoBehaviour::SetInvitesCountRange(std::uint32_t min, std::uint32_t max, bool open) {
    if (CountLabel != nullptr) {
        CountLabel->SetText(RangeText(min, max, open));
    }
}

void InviteRewardInfoBehaviour::SetCompleted(bool completed) {
    // The check stands in for the reward label: a completed row shows the check, any other row the
    // tickets.
    if (RewardLabel != nullptr) {
        RewardLabel->GetGameObject().SetActive(!completed);
    }
    if (CheckIcon != nullptr) {
        CheckIcon->SetActive(completed);
    }
}

void InviteDialogBehaviour::Init(std::shared_ptr<InvitesManager> invites,
                                 std::shared_ptr<RewardInfo> rewardInfo,
                                 std::shared_ptr<InviteUserAction> action) {
    m_InvitesManager = std::move(invites);
    m_RewardInfo = std::move(rewardInfo);
    m_UserAction = std::move(action);
}

void InviteDialogBehaviour::Start() {
    if (!m_InvitesManager || !m_RewardInfo) {
        return;
    }
    const std::uint32_t count = m_InvitesManager->InvitesCount();
    if (CountLabel != nullptr) {
        CountLabel->SetText(std::to_string(count));
    }
    engine::GameObject& panel = ItemsPanel != nullptr ? *ItemsPanel : GetGameObject();
    const auto rows = panel.GetComponentsInChildren<InviteRewardInfoBehaviour>(true);
    const int milestones = m_RewardInfo->MilestonesCount();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        if (index >= milestones) {
            rows[i]->GetGameObject().SetActive(false);
            continue;
        }
        const std::uint32_t min = m_RewardInfo->GetInvitesCount(index);
        const bool open = index + 1 >= milestones;
        // A range ends one friend before the next milestone: with milestones at 1 and 6, the first
        // row gets 6 - 1 = 5 and reads "1-5". The last milestone has no successor, so max is only
        // a filler there, which RangeText ignores when open is set.
        const std::uint32_t max = open ? min : m_RewardInfo->GetInvitesCount(index + 1) - 1;
        rows[i]->SetReward(m_RewardInfo->GetReward(index));
        rows[i]->SetInvitesCountRange(min, max, open);
        // The row "1-5" is completed from the fifth friend on; the open last row never is.
        rows[i]->SetCompleted(!open && count >= max);
    }
}

void InviteDialogBehaviour::Invite() {
    if (!m_UserAction) {
        return;
    }
    m_UserAction->Invite([this](bool invited) {
        // After an unsuccessful attempt the dialog stays open, so the player can try again.
        if (invited && DialogPresenter != nullptr) {
            DialogPresenter->Close();
        }
    });
}

}  // namespace InviteSystem
