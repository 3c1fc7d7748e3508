/*
 * Forwards the button actions to the scene transfer as asynchronous loads, testing the pointer
 * first because the dependency is optional and may be null.
 */
#include "flow/scenes/SceneTransferBehavoiur.h"

namespace ProjectUtils {

void SceneTransferBehavoiur::OpenNewGameScene() {
    if (m_Transfer) {
        m_Transfer->OpenNewGameScene(true);
    }
}

void SceneTransferBehavoiur::OpenGarageScene() {
    if (m_Transfer) {
        m_Transfer->OpenGarageScene(true);
    }
}

void SceneTransferBehavoiur::OpenGameScene() {
    if (m_Transfer) {
        m_Transfer->OpenGameScene(true);
    }
}

}  // namespace ProjectUtils
