#pragma once

#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils::Testing {

// A player who has already met the lessons of a life's later situations (the first wish, low welfare, few
// years left, a losing month, the store, a second transport, the story at a later job), which come up at any
// screen, the tutorial on or off. For tests of other features that bring those situations about; call it once
// the life has begun.
inline void PassLaterLessons(di::Container& project) {
    auto progress = project.Resolve<Tutorial::TutorialProgress>();
    for (const char* stage : {"Wishes", "SellTransport", "Health", "Happiness", "BalanceInfo", "Store",
                              "LifeTime", "YearsLeft", "Dialog"}) {
        progress->MarkStageAsPassed(stage);
    }
    project.Resolve<UpdateDispatcher>()->Post();
}

}  // namespace ProjectUtils::Testing
