/*
 * Passes the item's name on to the store parts under this cell; a null item changes nothing.
 */
#include "ui/items/store/StoreCoreItemProviderBehaviour.h"

#include "shell/views/SharedViewParts.h"

namespace ItemsView {

void StoreCoreItemProviderBehaviour::SetItem(ItemPtr item) {
    if (item) {
        GameView::SharedViewParts::SetStoreItemName(GetGameObject(), item->Name());
    }
}

}  // namespace ItemsView
