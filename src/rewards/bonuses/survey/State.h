#pragma once

#include <cstdint>
#include <string>

#include "frame/save/SaveRecord.h"

namespace SurveySystem {

struct State {
    bool IsActive = false;
    // The key keeps its old spelling: stored saves name it so.
    std::int32_t AtteptsCount = 0;
    std::string UserGender;
    std::uint32_t UserStartAge = 0;
    std::uint32_t UserMaxAge = 0;
};

SAVE_RECORD(State, IsActive, AtteptsCount, UserGender, UserStartAge, UserMaxAge)

}  // namespace SurveySystem
