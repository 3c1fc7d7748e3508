/*
 * Copies the tape's place between the generator and its saved form.
 */
#include "minigames/slots/generation/PredefinedGeneratorStateSaveHandler.h"

namespace SlotsIntegration {

PredefinedGeneratorState PredefinedGeneratorStateSaveHandler::GetState() const {
    return {m_Generator->GetCurrentGroupCharges(),
            static_cast<std::uint32_t>(m_Generator->GetCurrentGroupIndex())};
}

void PredefinedGeneratorStateSaveHandler::SetState(const std::optional<PredefinedGeneratorState>& state) {
    // No stored state means a fresh tape, not the place it had before loading.
    if (!state) {
        m_Generator->Reset();
        return;
    }
    // The index and counts are passed on as read, since SetGroupCharges does the range checks and
    // the capping.
    m_Generator->SetGroupCharges(state->Group, state->Charges);
}

}  // namespace SlotsIntegration
