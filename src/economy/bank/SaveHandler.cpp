/*
 * Moves the bank's open deposits and the lifetime count of openings between the running game and a
 * BankState. Loading replaces what the bank holds: it clears the bank, then resumes the saved
 * deposits one by one. Restarting drops the open deposits outside hard mode and leaves the count
 * alone.
 */
#include "economy/bank/SaveHandler.h"

#include <chrono>
#include <cstddef>
#include <string>

#include "engine/Log.h"
#include "frame/save/SaveChecks.h"

namespace BankSystem {

BankState SaveHandler::GetState() const {
    BankState state;
    state.CountOfDepositsOpenedInAllGames = m_Statistics->CountOfDepositsOpenedInAllGames;
    for (const DepositPtr& deposit : m_Bank->GetAllOpenedDeposits()) {
        const CurrencySet& values = deposit->GetValues();
        state.Deposits.push_back(DepositState{
            deposit->Conditions(),
            std::chrono::duration_cast<std::chrono::seconds>(deposit->StartTime().time_since_epoch()).count(),
            values.Get(CurrencyType::Coins).ToBigNumber(), values.Get(CurrencyType::Stars).ToUnsigned(),
            values.Get(CurrencyType::Tickets).ToUnsigned()});
    }
    return state;
}

void SaveHandler::SetState(const std::optional<BankState>& state) {
    m_Bank->Clear();
    // With no saved state the defaults apply: the loop has nothing to resume and the bank stays
    // cleared.
    const BankState loaded = state.value_or(BankState());
    std::size_t refused = 0;
    std::size_t heldCoins = 0;
    for (const DepositState& deposit : loaded.Deposits) {
        const double coins = deposit.Coins.ToDouble();
        const double held = SaveSystem::HeldCoins(coins);
        // NaN differs even from itself, so a NaN amount is counted here too.
        heldCoins += held != coins ? 1 : 0;
        const CurrencySet values{Currency::Coins(ProjectUtils::BigNumber(held)),
                                 Currency::Stars(deposit.Stars), Currency::Tickets(deposit.Tickets)};
        // A damaged stamp is held within the clock's range rather than overflowing it.
        const std::int64_t stamp = SaveSystem::HoldTimeStamp(deposit.StartTimeStamp, 0);
        // A refusal is only counted; the remaining deposits still load, and one warning after the
        // loop covers them all.
        if (!m_Bank->Resume(deposit.Conditions, values,
                            ProjectUtils::ServerDateTime(std::chrono::seconds(stamp)))) {
            ++refused;
        }
    }
    if (heldCoins != 0) {
        engine::Log::Warning("The saved bank held " + std::to_string(heldCoins) +
                             " deposits of coins no deposit holds; they hold none");
    }
    if (refused != 0) {
        engine::Log::Warning("The saved bank held " + std::to_string(refused) +
                             " deposits of no amount or copies of an open one; they are dropped");
    }
    // Assigned after the loop, so the saved count stands whatever resuming did to it.
    m_Statistics->CountOfDepositsOpenedInAllGames = loaded.CountOfDepositsOpenedInAllGames;
}

void SaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    if (!settings.HardMode) {
        m_Bank->Clear();
    }
}

}  // namespace BankSystem
