/*
 * Passes the item's name to the marker, or an empty name without an item.
 */
#include "ui/items/markers/views/NewBadgeBehaviour.h"

#include <string>

namespace Markers {

void NewBadgeBehaviour::SetItem(ItemsView::ItemPtr item) {
    if (m_Marker != nullptr) {
        m_Marker->SetMarker(item != nullptr ? item->Name() : std::string());
    }
}

}  // namespace Markers
