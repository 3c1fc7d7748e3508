#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace InvestmentsSystem {

enum class EffectType { Unknown = -1, Income = 0, Health = 1, Happiness = 2, Tickets = 3 };

// The type of its exact name; none for any other text.
std::optional<EffectType> ParseEffectType(std::string_view text);

// One row of the catalogue.
struct InvestmentInfo {
    std::string Name;
    std::string Category;
    EffectType Effect = EffectType::Unknown;
    // Per level and payment: coins, health or happiness points, or tickets.
    std::uint32_t EffectValue = 0;
    // Months between two payments.
    std::uint32_t PeriodsCount = 1;
    bool IsPremium = false;
};

using InvestmentInfoPtr = std::shared_ptr<const InvestmentInfo>;

}  // namespace InvestmentsSystem
