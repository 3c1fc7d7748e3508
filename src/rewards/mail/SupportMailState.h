#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/save/SaveChecks.h"
#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"

namespace SupportSystem {

// The record "SupportMail": the rewards waiting to be claimed, the letters already handled and
// the player's identity.
struct SupportMailState {
    ProjectUtils::BigNumber Coins;
    std::uint32_t Stars = 0;
    std::uint32_t Tickets = 0;
    std::optional<std::vector<std::string>> Purchases;
    std::optional<std::vector<std::string>> ReadLettersIDs;
    std::string UserID;
    std::string PlayerID;
    std::string ServiceID;
    std::string AuthenticationStatus;
};

SAVE_RECORD(SupportMailState, Coins, Stars, Tickets, Purchases, ReadLettersIDs, UserID, PlayerID, ServiceID,
            AuthenticationStatus)

// What an older version kept under "Analytics".
struct OldAnalyticsState {
    std::string UniqueUserID;
};

SAVE_RECORD(OldAnalyticsState, UniqueUserID)

}  // namespace SupportSystem

template <>
struct SaveSystem::MemberReader<&SupportSystem::SupportMailState::Stars>
    : SaveSystem::RequireWhenPresent<SaveSystem::IsCount> {};

template <>
struct SaveSystem::MemberReader<&SupportSystem::SupportMailState::Tickets>
    : SaveSystem::RequireWhenPresent<SaveSystem::IsCount> {};
