/*
 * The saved form of the month counts, one entry per item name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/experience/Experience.h"
#include "frame/save/SaveRecord.h"

namespace GameCore {

struct ExperienceEntry {
    std::string Name;
    std::uint32_t Periods = 0;
};

struct ExperienceState {
    std::vector<ExperienceEntry> Experience;
};

// These field names become the JSON keys, so renaming one changes the save format.
SAVE_RECORD(ExperienceEntry, Name, Periods)
SAVE_RECORD(ExperienceState, Experience)

}  // namespace GameCore
