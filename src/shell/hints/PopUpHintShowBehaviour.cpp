/*
 * Hands the text to the hint manager, with source and location only when a source is set; without
 * a manager nothing happens.
 */
#include "shell/hints/PopUpHintShowBehaviour.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "shell/scene/GameSceneInstallBehaviour.h"

namespace GameView {

void PopUpHintShowBehaviour::Show() {
    if (!m_Manager) {
        return;
    }
    if (m_Source) {
        m_Manager->Show(m_Text, m_Source, m_Location, true);
    } else {
        m_Manager->Show(m_Text);
    }
}

}  // namespace GameView
