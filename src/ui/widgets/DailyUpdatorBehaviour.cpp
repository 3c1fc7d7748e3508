/*
 * Collects the update components its mode selects, refreshes them unanimated at start, then polls
 * the calendar each frame and refreshes them animated when the date differs from the last one
 * seen.
 */
#include "ui/widgets/DailyUpdatorBehaviour.h"

#include "engine/GameObject.h"

namespace GameView {

void DailyUpdatorBehaviour::Start() {
    switch (m_Mode) {
        case Mode::Single:
            if (auto* component = GetGameObject().GetComponent<ProjectUtils::IUpdateComponent>()) {
                m_UpdateComponents.push_back(component);
            }
            break;
        case Mode::All:
            m_UpdateComponents = GetGameObject().GetComponents<ProjectUtils::IUpdateComponent>();
            break;
        case Mode::Recursive:
            m_UpdateComponents =
                GetGameObject().GetComponentsInChildren<ProjectUtils::IUpdateComponent>(true);
            break;
    }
    for (ProjectUtils::IUpdateComponent* component : m_UpdateComponents) {
        component->UpdateView(false);
    }
}

void DailyUpdatorBehaviour::Update(float) {
    if (!m_Calendar) {
        return;
    }
    const GameCore::GameDate date = m_Calendar->GetCurrentDate();
    // The stored date starts empty, so the first Update with a calendar also refreshes, on top of
    // the unanimated pass in Start.
    if (m_CurrentValue && *m_CurrentValue == date) {
        return;
    }
    m_CurrentValue = date;
    for (ProjectUtils::IUpdateComponent* component : m_UpdateComponents) {
        component->UpdateView(true);
    }
}

}  // namespace GameView
