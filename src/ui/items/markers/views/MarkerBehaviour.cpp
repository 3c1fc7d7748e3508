/*
 * Turns one marker name into a shown or hidden target, asking again whenever the name changes.
 */
#include "ui/items/markers/views/MarkerBehaviour.h"

#include <utility>

namespace Markers {

void MarkerBehaviour::SetMarker(std::string name) {
    m_Marker = std::move(name);
    UpdateView(false);
}

void MarkerBehaviour::UpdateView(bool) {
    m_IsOn = IsMarked(m_Resolved, m_Marker);
    Show(m_IsOn, m_Target, m_Animation);
}

}  // namespace Markers
