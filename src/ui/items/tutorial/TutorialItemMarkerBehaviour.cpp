/*
 * Passes the item's name to the marker; without an item the old name stays.
 */
#include "ui/items/tutorial/TutorialItemMarkerBehaviour.h"

#include "ui/items/model/Item.h"

namespace ItemsView {

void TutorialItemMarkerBehaviour::SetItem(ItemPtr item) {
    if (m_Marker && item) {
        m_Marker->SetItem(item->Name());
    }
}

}  // namespace ItemsView
