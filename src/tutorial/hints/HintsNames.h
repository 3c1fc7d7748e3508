#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Tutorial {

// The hint entries and the sequences they launch.
struct HintsNames {
    static constexpr std::string_view Store = "StoreHint";
    static constexpr std::string_view MiniGames = "MiniGamesHint";
    static constexpr std::string_view Business = "BusinessHint";
    static constexpr std::string_view Goals = "GoalsHint";
    static constexpr std::string_view Slots = "SlotsHint";
    static constexpr std::string_view ItemTutorial = "ItemTutorial";
    static constexpr std::string_view VizoradoTutorial = "VizoradoTutorial";
};

// How long the job-requirements hint waits, by what happened last.
enum class CooldownType : int {
    OnNextJob = 0,
    OnNextRequirement = 1,
    OnUserIgnored = 2,
};

// The hint entries' waits and time-outs, in seconds.
struct HintsTiming {
    static constexpr float JobRequirementsHintTimeout = 60.0f;
    static constexpr float MiniGamesHintCooldown = 15.0f;
    static constexpr float MiniGamesHintTimeout = 10.0f;
    static constexpr float BusinessHintStartCooldown = 30.0f;
    static constexpr float BusinessHintRepeatCooldown = 60.0f;
    static constexpr float GoalsHintCooldown = 30.0f;

    static constexpr std::array<std::pair<CooldownType, std::uint32_t>, 3>
    GetJobRequirementsHintCooldownDurations() {
        return {{{CooldownType::OnNextJob, 30},
                 {CooldownType::OnNextRequirement, 10},
                 {CooldownType::OnUserIgnored, 120}}};
    }
};

}  // namespace Tutorial
