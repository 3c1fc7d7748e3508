/*
 * Turns an opened or closed deposit into analytics: one event per currency it holds, carrying the
 * currency's report name, a status and the row's duration as text. Opening also raises the shared
 * count of deposits, with or without a reporter.
 */
#include "economy/bank/BankAnalytics.h"

#include <chrono>

namespace BankSystem {

// Units are cut, not rounded, and the largest that fits wins: 47h gives "1 day", 90min gives "1hr"
// and 30min stays "30min".
std::string DurationText(platform::TimeSpan duration) {
    const auto days = std::chrono::duration_cast<std::chrono::days>(duration).count();
    if (days >= 2) {
        return std::to_string(days) + " days";
    }
    if (days == 1) {
        return "1 day";
    }
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(duration).count();
    if (hours >= 2) {
        return std::to_string(hours) + "hrs";
    }
    if (hours == 1) {
        return "1hr";
    }
    return std::to_string(std::chrono::duration_cast<std::chrono::minutes>(duration).count()) + "min";
}

namespace {

constexpr std::string_view CurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins:
            return "money";
        case CurrencyType::Stars:
            return "hard";
        case CurrencyType::Tickets:
            return "ticket";
    }
    return "";
}

}  // namespace

void StatisticsBankHandler::OnOpened(const Deposit& deposit) {
    // Raised before the reporter is looked at, because the save and the milestone handler read
    // this count too.
    ++m_Statistics->CountOfDepositsOpenedInAllGames;
    if (m_Reporter) {
        m_Reporter->SetUserProps(
            {{std::string(CountProperty),
              Statistics::UserPropValue(m_Statistics->CountOfDepositsOpenedInAllGames)}});
    }
    Report(deposit, "put");
}

void StatisticsBankHandler::OnClosed(const Deposit& deposit) {
    Report(deposit, "take");
}

void StatisticsBankHandler::Report(const Deposit& deposit, std::string_view status) {
    if (!m_Reporter) {
        return;
    }
    // A deposit of coins and tickets sends two events with the same status and duration.
    for (const CurrencyType type : AllCurrencies) {
        if (deposit.Has(type)) {
            m_Reporter->LogEvent(EventName, {{"Type", std::string(CurrencyName(type))},
                                             {"Status", std::string(status)},
                                             {"Deposit", DurationText(deposit.Duration())}});
        }
    }
}

}  // namespace BankSystem
