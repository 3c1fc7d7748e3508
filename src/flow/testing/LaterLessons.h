#pragma once

#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils::Testing {

// A player who has been through the bank's lessons: the introduction and the guided deposit that
// marriage starts (the first opens the bank's button) and the goal's deposit opened again by hand.
// No lesson leads the player's taps to the bank. (The bank's stars follow the rocket's
// introduction, with the later lessons.)
inline void PassBankLessons(di::Container& project) {
    auto progress = project.Resolve<Tutorial::TutorialProgress>();
    for (const char* stage : {"BankIntro", "Bank", "GoalDeposit"}) {
        progress->MarkStageAsPassed(stage);
    }
    project.Resolve<UpdateDispatcher>()->Post();
}

// A player who has already met the lessons that come up at any screen once the life is under way,
// the tutorial on or off: the first wish, low welfare, few years left, a losing month, the store, a
// second transport, the story at a later job, and those of the stars, the rocket, the cars, the
// mini-games and the bank. For tests of other features that bring those situations about, where
// the lesson would come over the screen under test; call it once the life has begun.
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
                              "BankStars",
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
    PassBankLessons(project);
}

}  // namespace ProjectUtils::Testing
