#pragma once

#include <cstdint>

#include "frame/save/SaveRecord.h"

namespace GameCore {

struct FireSaveState {
    std::uint32_t Periods = 0;
};

SAVE_RECORD(FireSaveState, Periods)

}  // namespace GameCore

// Only a whole number in range is taken: a wrapped negative count would dismiss at once.
template <>
struct SaveSystem::MemberReader<&GameCore::FireSaveState::Periods>
    : SaveSystem::ReadWhen<SaveSystem::IsWholeNumberOf<std::uint32_t>> {};
