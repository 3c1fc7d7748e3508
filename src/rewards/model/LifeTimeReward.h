/*
 * Stores life energy as months, with one factory that converts from years and one that takes the
 * amount as it is.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// Life energy in months (12 a year) added to the character.
class LifeTimeReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "LifeTimeReward";
    static constexpr double MonthsPerYear = 12.0;

    explicit LifeTimeReward(double months) : m_Value(months) {}
    static std::shared_ptr<LifeTimeReward> FromYears(std::uint32_t years) {
        // Widened to double before the multiplication, so a large count cannot wrap in 32 bits; 3
        // years give 36.0.
        return std::make_shared<LifeTimeReward>(static_cast<double>(years) * MonthsPerYear);
    }
    static std::shared_ptr<LifeTimeReward> FromEnergy(double energy) {
        return std::make_shared<LifeTimeReward>(energy);
    }

    std::string_view Kind() const override { return KindTag; }
    double Value() const { return m_Value; }

private:
    double m_Value;
};

}  // namespace RewardSystem
