#pragma once

#include "flow/testing/LaterLessons.h"

#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils::Testing {

// A player who has followed the tutorial through its first lessons: the home, the job list, food,
// clothes, studies, the family and transport are open without the jobs that open them in a life
// without the tutorial.
// For tests of other features that start from those lists; call it once the life has begun.
inline void PassFirstIntros(di::Container& project) {
    auto progress = project.Resolve<Tutorial::TutorialProgress>();
    for (const char* stage :
         {"AccommodationIntro", "Job1Intro", "FoodIntro", "ClothesIntro", "EducationIntro", "Wishes"}) {
        progress->MarkStageAsPassed(stage);
    }
    project.Resolve<UpdateDispatcher>()->Post();
}

}  // namespace ProjectUtils::Testing
