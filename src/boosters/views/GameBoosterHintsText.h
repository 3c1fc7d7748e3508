#pragma once

#include <map>
#include <string>

namespace GameBoosters {

// The hints of a booster's information button: one for a missing connection, one per booster.
struct GameBoosterHintsText {
    std::string NoConnection;
    std::map<std::string, std::string, std::less<>> BoostersInfo;
};

}  // namespace GameBoosters
