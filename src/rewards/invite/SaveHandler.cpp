/*
 * Copies the friends, the rewarded count and the referrer between the live objects and one
 * InvitationsState under SaveKey. Load writes into the shared objects, so their other holders see
 * the loaded state.
 */
#include "rewards/invite/SaveHandler.h"

#include <string>

#include "rewards/invite/InvitationsState.h"

namespace InviteSystem {

SaveHandler::SaveHandler(std::shared_ptr<InvitesManager> invites, std::shared_ptr<ReferrerInfo> referrer)
    : m_InvitesManager(std::move(invites)), m_ReferrerInfo(std::move(referrer)) {}

void SaveHandler::Save(SaveSystem::IWriteValueContainer& container) {
    InvitationsState state;
    state.InvitedUsersIDs = m_InvitesManager->GetInvitedUsers();
    state.RewardedInvitesCount = m_InvitesManager->RewardedInvitesCount;
    // The id stays unset without a referrer, and Load turns an unset id back into the empty string
    // that HasReferrer reads as none.
    if (m_ReferrerInfo->HasReferrer()) {
        state.ReferrerID = m_ReferrerInfo->ReferrerID;
    }
    state.ReferrerIsNotified = m_ReferrerInfo->IsReferrerNotified;
    container.SetValue(std::string(SaveKey), std::move(state));
}

void SaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    const InvitationsState state = container.GetValue<InvitationsState>(SaveKey);
    // Reset replaces the friends held so far and does not merge them.
    m_InvitesManager->Reset(state.InvitedUsersIDs, state.RewardedInvitesCount);
    m_ReferrerInfo->Reset(state.ReferrerID.value_or(""), state.ReferrerIsNotified);
}

bool SaveHandler::CanLoad(const SaveSystem::IReadValueContainer& container) const {
    return container.CanRead<InvitationsState>(SaveKey);
}

}  // namespace InviteSystem
