#pragma once

#include <string_view>

namespace RewardSystem {

// The places reward texts are shown in; a screen asks for its text by one of these.
struct Style {
    static constexpr std::string_view Bundle = "Bundle";
    static constexpr std::string_view Goals = "Goals";
    static constexpr std::string_view DailyBonus = "DailyBonus";
    static constexpr std::string_view SkipBoosterName = "SkipBoosterName";
    static constexpr std::string_view SkipIcon = "SkipIcon";
    static constexpr std::string_view LongDescription = "LongDescription";
    static constexpr std::string_view Shorten = "Shorten";
    static constexpr std::string_view PurchaseReward = "PurchaseReward";
    static constexpr std::string_view InvestmentInStore = "InvestmentInStore";
    static constexpr std::string_view InvestmentInCore = "InvestmentInCore";
    static constexpr std::string_view Store = "Store";
    static constexpr std::string_view SpecialOffer = "SpecialOffer";
    static constexpr std::string_view OnlyValue = "OnlyValue";
};

}  // namespace RewardSystem
