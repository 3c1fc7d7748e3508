/*
 * The saved form of the bank: the count of deposits ever opened, and the open ones with their row,
 * start and amounts.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/save/SaveChecks.h"
#include "frame/save/SaveRecord.h"
#include "values/BigNumber.h"

namespace BankSystem {

struct DepositState {
    std::string Conditions;
    // Unix seconds of server time.
    std::int64_t StartTimeStamp = 0;
    ProjectUtils::BigNumber Coins;
    std::uint32_t Stars = 0;
    std::uint32_t Tickets = 0;
};

// The member names are the keys in the save, so a renamed member would not find its value in
// existing saves.
SAVE_RECORD(DepositState, Conditions, StartTimeStamp, Coins, Stars, Tickets)

struct BankState {
    std::uint32_t CountOfDepositsOpenedInAllGames = 0;
    std::vector<DepositState> Deposits;
};

SAVE_RECORD(BankState, CountOfDepositsOpenedInAllGames, Deposits)

}  // namespace BankSystem

// Stars and tickets may be absent, but a present value that is no count, such as true or 1.5,
// keeps the save from loading.
template <>
struct SaveSystem::MemberReader<&BankSystem::DepositState::Stars>
    : SaveSystem::RequireWhenPresent<SaveSystem::IsCount> {};

template <>
struct SaveSystem::MemberReader<&BankSystem::DepositState::Tickets>
    : SaveSystem::RequireWhenPresent<SaveSystem::IsCount> {};
