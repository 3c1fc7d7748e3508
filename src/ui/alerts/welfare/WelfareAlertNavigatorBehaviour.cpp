/*
 * Picks a store by comparing the alert levels, not the raw values. Without a group the health
 * store opens; without a navigator nothing does.
 */
#include "ui/alerts/welfare/WelfareAlertNavigatorBehaviour.h"

namespace GameView {

bool WelfareAlertNavigatorBehaviour::OpensHappinessStore() const {
    return m_Welfare && m_Welfare->Health()->CurrentLevel() < m_Welfare->Happiness()->CurrentLevel();
}

void WelfareAlertNavigatorBehaviour::OpenStore() {
    if (!m_Navigator) {
        return;
    }
    if (OpensHappinessStore()) {
        m_Navigator->OpenHappinessStore();
    } else {
        m_Navigator->OpenHealthStore();
    }
}

}  // namespace GameView
