#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What a layer plays now. NormalizedTime counts clip lengths since the state started (1 = once
// through; a looping state goes on past 1); Hash is 0 and Name empty before any state plays.
struct AnimatorStateInfo {
    std::int32_t Hash = 0;
    std::string Name;
    float Length = 0.0f;
    float NormalizedTime = 0.0f;
    bool Loop = false;

    bool IsName(std::string_view name) const;
};

}  // namespace engine
