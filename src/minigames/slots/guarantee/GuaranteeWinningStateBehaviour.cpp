/*
 * Picks one state from the queue and the lock, and switches the nodes when the pick changes.
 * Update compares on each call, and Show alone stores what is shown.
 */
#include "minigames/slots/guarantee/GuaranteeWinningStateBehaviour.h"

namespace SlotsIntegration {

GuaranteeWinningStateBehaviour::State GuaranteeWinningStateBehaviour::Evaluate() const {
    // Queued spins come before a running lock, so the purchase that uses the last charge still
    // shows Active until its spins are gone.
    if (m_Steps && m_Steps->HasSteps()) {
        return State::Active;
    }
    if (m_Locker && m_Locker->IsLocked()) {
        return State::Restore;
    }
    return State::Ready;
}

void GuaranteeWinningStateBehaviour::Update(float) {
    const State state = Evaluate();
    if (state != m_State) {
        Show(state);
    }
}

void GuaranteeWinningStateBehaviour::Show(State state) {
    m_State = state;
    for (const Node& node : Nodes) {
        if (node.Target) {
            node.Target->SetActive(node.NodeState == state);
        }
    }
}

}  // namespace SlotsIntegration
