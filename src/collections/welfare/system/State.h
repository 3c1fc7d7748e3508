#pragma once

#include <vector>

#include "collections/welfare/system/Cooldown.h"
#include "frame/save/SaveRecord.h"

namespace WelfareSystem {

// The record under "WelfareItems": one entry per running cooldown.
struct State {
    std::vector<WelfareSystem::Cooldown::Item> Cooldown;
};

SAVE_RECORD(Cooldown::Item, Name, Periods)
SAVE_RECORD(State, Cooldown)

}  // namespace WelfareSystem
