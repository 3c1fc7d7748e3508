#pragma once

#include <cstdint>

namespace BankSystem {

// Deposits opened over every life of the save.
struct BankStatistics {
    std::uint32_t CountOfDepositsOpenedInAllGames = 0;
};

// The deposit counts that send an attribution milestone: 2 to 5.
struct AppsFlyerBankStatisticsSettings {
    std::uint32_t Begin = 2;
    std::uint32_t Count = 4;
    bool Contains(std::uint32_t value) const { return value >= Begin && value - Begin < Count; }
};

}  // namespace BankSystem
