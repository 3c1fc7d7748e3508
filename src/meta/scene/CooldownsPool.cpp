/*
 * Hands out panels, using the active state of their objects as the only record of which are taken.
 */
#include "meta/scene/CooldownsPool.h"

#include <utility>

namespace Meta::UI {

CooldownsPool::CooldownsPool(CooldownPanel* first, Factory factory) : m_Factory(std::move(factory)) {
    if (first) {
        first->GetGameObject().SetActive(false);
        m_Panels.push_back(first);
    }
}

CooldownPanel* CooldownsPool::Get() {
    for (CooldownPanel* panel : m_Panels) {
        if (!panel->GetGameObject().IsActiveSelf()) {
            // Switched on before it is returned, or the next Get would hand out the same panel.
            panel->GetGameObject().SetActive(true);
            return panel;
        }
    }
    CooldownPanel* panel = m_Factory ? m_Factory() : nullptr;
    if (panel) {
        panel->GetGameObject().SetActive(true);
        m_Panels.push_back(panel);
    }
    // Null when there is no factory or it made nothing.
    return panel;
}

}  // namespace Meta::UI
