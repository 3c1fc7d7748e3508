#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace GameCollection {

// The record under "CarCollectionCooldownState". State is the name of the upgrade's state; a
// stopped timer's start is 1 January of year 1.
struct CooldownState {
    static constexpr std::int64_t NotStartedTimeStamp = -62'135'596'800;

    std::vector<std::string> UpgradedCars;
    std::string State;
    std::int64_t StartTimeStamp = 0;
    double Period = 0.0;
    std::optional<std::string> CurrentCarName;
};

SAVE_RECORD(CooldownState, UpgradedCars, State, StartTimeStamp, Period, CurrentCarName)

}  // namespace GameCollection

// A state that is not a text reads as Idle; the built upgrades still load.
template <>
struct SaveSystem::MemberReader<&GameCollection::CooldownState::State>
    : SaveSystem::ReadWhen<SaveSystem::IsText> {};
