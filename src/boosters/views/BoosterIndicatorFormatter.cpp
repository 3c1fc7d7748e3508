/*
 * Turns a booster name into its translated effect text and a span into countdown text. The name is
 * first looked up in a fixed table of localization keys, and the key is then translated.
 */
#include "boosters/views/BoosterIndicatorFormatter.h"

#include <array>
#include <utility>

#include "boosters/model/BoosterNames.h"

namespace GameBoosters {

// Compares names exactly, including case. Income and FullIncomeX2 share one key and so show the
// same text.
std::string_view BoosterIndicatorFormatter::EffectKey(std::string_view name) {
    using Names = BoosterNames;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> Keys = {{
        {Names::Income, "GUI/IncomeX2"},
        {Names::JobIncomeX2, "Store/JobIncomeX2"},
        {Names::BusinessIncomeX2, "Store/BusinessIncomeX2"},
        {Names::Immortal, "GUI/Immortality"},
        {Names::Business, "GUI/Autocollect"},
        {Names::TimeMachine, "GUI/TimeMachine"},
        {Names::Health, "Store/EndlessHealth"},
        {Names::Happiness, "Store/EndlessHappiness"},
        {Names::FullIncomeX2, "GUI/IncomeX2"},
        {Names::RewardedVideoPass, "GUI/SpacePass"},
        {Names::VizoradoX2, "Formats/VizoradoX2"},
        {Names::SpeedUp, "GUI/SpeedUpMachine"},
        {Names::TwoCardsX10, "GUI/TwoCardsX10"},
    }};
    for (const auto& [booster, key] : Keys) {
        if (booster == name) {
            return key;
        }
    }
    // Names outside the table end here, Welfare100 and VipSlots among them.
    return {};
}

std::string BoosterIndicatorFormatter::GetEffectInfo(std::string_view name) const {
    const std::string_view key = EffectKey(name);
    // A name without a key and a key without a translation both give an empty string, so a caller
    // cannot tell them apart.
    return key.empty() ? std::string() : m_Localization->Translate(key).value_or(std::string());
}

std::string BoosterIndicatorFormatter::FormatTimeRemain(platform::TimeSpan duration) const {
    return platform::Culture::Invariant()->FormatTimeSpan(duration, "c");
}

}  // namespace GameBoosters
