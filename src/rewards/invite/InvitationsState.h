/*
 * Holds the saved state of the invitations; the list and the referrer are optional, so "never set"
 * stays distinct from an empty value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace InviteSystem {

// The record "Invitations".
struct InvitationsState {
    std::optional<std::vector<std::string>> InvitedUsersIDs;
    std::uint32_t RewardedInvitesCount = 0;
    std::optional<std::string> ReferrerID;
    bool ReferrerIsNotified = false;
};

SAVE_RECORD(InvitationsState, InvitedUsersIDs, RewardedInvitesCount, ReferrerID, ReferrerIsNotified)

}  // namespace InviteSystem
