#pragma once

#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils::Testing {

// A player who has already met the lessons that come up at any screen once the life is under way,
// the tutorial on or off: the first wish, low welfare, few years left, a losing month, the store, a
// second transport, the story at a later job, and those of the stars, the rocket, the cars and the
// mini-games. For tests of other features that bring those situations about, where the lesson
// would come over the screen under test; call it once the life has begun.
inline void PassLaterLessons(di::Container& project) {
    auto progress = project.Resolve<Tutorial::TutorialProgress>();
    for (const char* stage : {"Wishes",
                              "SellTransport",
                              "Health",
                              "Happiness",
                              "BalanceInfo",
                              "Store",
                              "LifeTime",
                              "YearsLeft",
                              "Dialog",
                              "MetaStarCurrency",
                              "MetaIntro",
                              "CollectionStars",
                              "MetaIntroEnd",
                              "MetaBuild",
                              "MetaUpgrade",
                              "GuessCard",
                              "SlotsIntro",
                              "TwoCardsCoinsIntro",
                              "GuessCardCoinsIntro",
                              "MetaFinale",
                              "Collection",
                              "TwoCardsCoinsEnd"}) {
        progress->MarkStageAsPassed(stage);
    }
    project.Resolve<UpdateDispatcher>()->Post();
}

}  // namespace ProjectUtils::Testing
