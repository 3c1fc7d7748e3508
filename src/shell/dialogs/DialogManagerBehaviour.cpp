/*
 * Passes open, push and close calls on to the injected manager and ignores them while there is
 * none.
 */
#include "shell/dialogs/DialogManagerBehaviour.h"

#include "engine/GameObject.h"

namespace GameView {

void DialogManagerBehaviour::Open(std::string_view name) {
    if (m_Manager) {
        m_Manager->Open(name);
    }
}

void DialogManagerBehaviour::Push(std::string_view name) {
    if (m_Manager) {
        m_Manager->Push(name);
    }
}

void DialogManagerBehaviour::Close() {
    if (m_Manager) {
        m_Manager->Close();
    }
}

}  // namespace GameView
