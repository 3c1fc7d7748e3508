#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "economy/bank/Conditions.h"
#include "platform/culture/Culture.h"

namespace ProjectConfig {

// The bank: its rows, balances, deposits, record, analytics, reward and screens.
class BankInstaller final : public di::IInstaller {
public:
    struct ConditionsConfig {
        std::string_view Name;
        platform::TimeSpan Duration;
        double Rate;
        bool IsActive;
    };

    static constexpr double CoinsAvailableBalancePercents = 0.7;
    static constexpr std::uint32_t TicketsForDeposit = 3;
    static constexpr std::string_view IconsResourcesPath = "BankIcons/Deposit";
    static constexpr std::int32_t MaxOpenedDepositsOfOneType = 2147483647;

    // Every row, active or not, in table order; a row's icon is numbered by its place here.
    static std::span<const ConditionsConfig> Conditions();
    // The icon of every active row: the path numbered by the row's place in the whole table.
    static std::map<std::string, std::string, std::less<>> IconPaths();
    // The active rows, each with the rules of coins, stars and tickets.
    static std::vector<BankSystem::ConditionsPtr> CreateConditions();

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
