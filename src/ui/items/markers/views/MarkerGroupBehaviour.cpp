#include "ui/items/markers/views/MarkerGroupBehaviour.h"

namespace Markers {

void MarkerGroupBehaviour::UpdateView(bool) {
    m_IsOn = IsAnyMarked(m_Resolved, m_Markers);
    Show(m_IsOn, m_Target, m_Animation);
}

}  // namespace Markers
