/*
 * Gives the booster names as compile-time views over string literals, so a view stays valid for
 * the whole run, and gathers them into one array. The texts are also used as data: the icon path
 * is a folder plus the name, so "Income" becomes "BoosterIcons/Income", and changing a text
 * changes that path.
 */
#pragma once

#include <array>
#include <string_view>

namespace GameBoosters {

// The boosters the game grants and asks about. The registry takes any name; these are the ones
// features use.
struct BoosterNames {
    static constexpr std::string_view Income = "Income";
    static constexpr std::string_view Immortal = "Immortal";
    static constexpr std::string_view Business = "Business";
    static constexpr std::string_view Welfare100 = "Welfare100";
    static constexpr std::string_view TimeMachine = "TimeMachine";
    static constexpr std::string_view VipSlots = "VipSlots";
    static constexpr std::string_view RewardedVideoPass = "RewardedVideoPass";
    static constexpr std::string_view SpeedUp = "SpeedUp";
    static constexpr std::string_view JobIncomeX2 = "JobIncomeX2";
    static constexpr std::string_view BusinessIncomeX2 = "BusinessIncomeX2";
    static constexpr std::string_view Health = "Health";
    static constexpr std::string_view Happiness = "Happiness";
    static constexpr std::string_view FullIncomeX2 = "FullIncomeX2";
    static constexpr std::string_view VizoradoX2 = "VizoradoX2";
    static constexpr std::string_view TwoCardsX10 = "TwoCardsX10";

    // Lists the constants above in the order they are declared. A new name has to be added here by
    // hand and the size raised with it: too many entries do not compile, while too few leave empty
    // names at the end.
    static constexpr std::array<std::string_view, 15> GetAllBoosters() {
        return {Income,   Immortal,          Business,     Welfare100,  TimeMachine,
                VipSlots, RewardedVideoPass, SpeedUp,      JobIncomeX2, BusinessIncomeX2,
                Health,   Happiness,         FullIncomeX2, VizoradoX2,  TwoCardsX10};
    }
};

}  // namespace GameBoosters
