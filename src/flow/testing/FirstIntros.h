#pragma once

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

namespace ProjectUtils::Testing {

// A player who has met the lessons of the stars, the rocket, the cars and the mini-games: for tests
// of those features themselves, where reaching a job with a star or a car would otherwise bring
// the lesson over the screen under test.
inline void PassLaterLessons(di::Container& project) {
    auto progress = project.Resolve<Tutorial::TutorialProgress>();
    for (const char* stage : {"MetaStarCurrency", "MetaIntro", "CollectionStars", "MetaIntroEnd", "MetaBuild",
                              "MetaUpgrade", "GuessCard", "SlotsIntro", "TwoCardsCoinsIntro",
                              "GuessCardCoinsIntro", "MetaFinale", "Collection", "TwoCardsCoinsEnd"}) {
        progress->MarkStageAsPassed(stage);
    }
}

}  // namespace ProjectUtils::Testing
