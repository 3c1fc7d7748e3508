/*
 * Sets the object's activity in Start: active only with a bequest above zero.
 */
#include "ui/balances/BequestVisibilityBehaviour.h"

#include "engine/GameObject.h"

namespace GameView {

void BequestVisibilityBehaviour::Start() {
    GetGameObject().SetActive(m_Bequest != nullptr && m_Bequest->Value() > 0.0);
}

}  // namespace GameView
