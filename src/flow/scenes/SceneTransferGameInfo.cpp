/*
 * Takes shared ownership of the game state, starter and tutorial progress; the answers in the
 * header read them at call time, so nothing is cached here.
 */
#include "flow/scenes/SceneTransferGameInfo.h"

#include <utility>

namespace ProjectUtils {

SceneTransferGameInfo::SceneTransferGameInfo(std::shared_ptr<GameState> state,
                                             std::shared_ptr<GameStarter> starter,
                                             std::shared_ptr<const Tutorial::TutorialProgress> progress)
    : m_State(std::move(state)), m_Starter(std::move(starter)), m_Progress(std::move(progress)) {}

}  // namespace ProjectUtils
