/*
 * Decides at each restart whether the hard-mode snapshot is dropped, taken or put back into the
 * balance.
 */
#include "currencies/stars/HardModeSaveHandler.h"

namespace MetaIntegration {

void HardModeSaveHandler::Restart(const SaveSystem::RestartSettings& settings) {
    if (!settings.HardMode) {
        m_Snapshot.reset();
    } else if (!m_Snapshot) {
        m_Snapshot = HardModeInitialState{m_Balance->Value()};
    } else {
        // The snapshot is kept, so a series begun with 10 stars starts every later life with 10.
        m_Balance->Set(m_Snapshot->Stars);
    }
}

}  // namespace MetaIntegration
