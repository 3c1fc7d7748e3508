#include "ui/items/markers/views/MarkerGroupBehaviour.h"

#include <algorithm>

namespace Markers {

void MarkerGroupBehaviour::UpdateView(bool) {
    m_IsOn = std::any_of(m_Markers.begin(), m_Markers.end(),
                         [this](const std::string& name) { return IsMarked(name); });
    Show(m_IsOn, m_Target, m_Animation);
}

}  // namespace Markers
