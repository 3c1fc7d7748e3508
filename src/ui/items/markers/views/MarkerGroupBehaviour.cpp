#include "ui/items/markers/views/MarkerGroupBehaviour.h"

#include <utility>

namespace Markers {

void MarkerGroupBehaviour::SetMarkers(std::vector<std::string> names) {
    m_Markers = std::move(names);
    m_Resolved.Forget();
    if (IsStarted()) {
        // Joined again, so that the posts followed are the new names' ones.
        PauseUpdates();
        ResumeUpdates();
        UpdateView(false);
    }
}

void MarkerGroupBehaviour::UpdateView(bool) {
    m_IsOn = IsAnyMarked(m_Resolved, m_Markers);
    Show(m_IsOn, m_Target, m_Animation);
}

}  // namespace Markers
