/*
 * Switches the target on when the clock's availability matches the flag, so a false flag shows it
 * only without server time.
 */
#include "online/time/ServerTimeVisibilityBehaviour.h"

namespace ProjectUtils {

void ServerTimeVisibilityBehaviour::UpdateView(bool) {
    if (m_Target == nullptr) {
        return;
    }
    if (!m_ServerTime) {
        m_Target->SetActive(false);
        return;
    }
    m_Target->SetActive(m_ServerTime->IsAvailable() == m_VisibleWhenAvailable);
}

}  // namespace ProjectUtils
