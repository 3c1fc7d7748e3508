#include "ui/items/markers/views/MarkerGroupBehaviour.h"

#include <utility>

namespace Markers {

void MarkerGroupBehaviour::SetMarkers(std::vector<std::string> names) {
    m_Markers = std::move(names);
    m_Resolved.Forget();
    if (IsStarted()) {
        UpdateView(false);
    }
}

void MarkerGroupBehaviour::UpdateView(bool) {
    m_IsOn = IsAnyMarked(m_Resolved, m_Markers);
    Show(m_IsOn, m_Target, m_Animation);
}

}  // namespace Markers
