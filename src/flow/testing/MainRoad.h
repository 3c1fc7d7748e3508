#pragma once

#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "flow/testing/LaterLessons.h"
#include "frame/game/GameState.h"
#include "tutorial/catalogue/MainRoadScripts.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils::Testing {

// A player who has followed the tutorial's main road to its end: every lesson from the first home
// to the end of the main part is passed, so none comes over the screens of a test of another
// feature, and what waits for the main part's end (the offers, the bonuses) is open.
inline void PassMainRoad(di::Container& project) {
    auto progress = project.Resolve<Tutorial::TutorialProgress>();
    for (const auto& [stage, script] : Tutorial::MainRoadScripts::Factories()) {
        progress->MarkStageAsPassed(stage);
    }
    project.Resolve<UpdateDispatcher>()->Post();
}

// A later life without the tutorial, of a player who has met the later lessons: the features the
// lessons open follow the jobs and items alone. For tests of those locks; call it once the life
// has begun.
inline void WithoutTutorial(di::Container& project) {
    project.Resolve<GameState>()->ShowTutorial = false;
    PassLaterLessons(project);
}

}  // namespace ProjectUtils::Testing
