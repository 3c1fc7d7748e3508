#include "flow/scenes/SceneTransferGameInfo.h"

#include <utility>

namespace ProjectUtils {

SceneTransferGameInfo::SceneTransferGameInfo(std::shared_ptr<GameState> state,
                                             std::shared_ptr<GameStarter> starter)
    : m_State(std::move(state)), m_Starter(std::move(starter)) {}

}  // namespace ProjectUtils
