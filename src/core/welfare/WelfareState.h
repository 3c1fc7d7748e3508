#pragma once

#include <cstdint>

#include "core/welfare/LifeEnergy.h"
#include "frame/save/SaveRecord.h"

namespace GameCore {

struct WelfareState {
    double Health = 0.0;
    double Happiness = 0.0;
    std::uint32_t Age = 0;
    // Months.
    double LifeEnergy = 0.0;
};

SAVE_RECORD(WelfareState, Health, Happiness, Age, LifeEnergy)

}  // namespace GameCore

// A stored life has all four; read as 0, a missing one would go on at no health, no happiness, the
// age of a baby or no time left.
template <>
struct SaveSystem::MemberReader<&GameCore::WelfareState::Health> : SaveSystem::Required {};
template <>
struct SaveSystem::MemberReader<&GameCore::WelfareState::Happiness> : SaveSystem::Required {};
template <>
struct SaveSystem::MemberReader<&GameCore::WelfareState::Age> : SaveSystem::Required {};
template <>
struct SaveSystem::MemberReader<&GameCore::WelfareState::LifeEnergy> : SaveSystem::Required {};
