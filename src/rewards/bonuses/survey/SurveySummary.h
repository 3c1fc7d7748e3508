#pragma once

#include "rewards/bonuses/survey/AgeRange.h"
#include "rewards/bonuses/survey/Gender.h"

namespace SurveySystem {

// What the player told.
struct SurveySummary {
    SurveySystem::Gender Gender = SurveySystem::Gender::Unknown;
    AgeRange Age = AgeRange::Unknown();
};

}  // namespace SurveySystem
