/*
 * Asks for a screen update at certain tutorial stages.
 */
#include "minigames/hub/UpdateVideoButtonTutorialHandler.h"

#include <algorithm>

namespace MiniGames {

void UpdateVideoButtonTutorialHandler::OnStageStarted(std::string_view stage) {
    // OnStageFinished gets no stage name, so each start records whether the stage now running is
    // an intro.
    m_IsIntroStage = std::find(IntroStages.begin(), IntroStages.end(), stage) != IntroStages.end();
    if (stage == StartStage) {
        m_Dispatcher->Post();
    }
}

void UpdateVideoButtonTutorialHandler::OnStageFinished() {
    if (m_IsIntroStage) {
        m_Dispatcher->Post();
    }
}

}  // namespace MiniGames
