#pragma once

#include <memory>

#include "engine/resources/Rgba.h"
#include "engine/widgets/Graphic.h"
#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The greyed icon of a hidden job.
class HiddenIconBehaviour final : public DispatcherObserver<HiddenIconBehaviour>, public IItemComponent {
public:
    engine::widgets::Graphic* m_Target = nullptr;
    engine::Rgba m_NormalColor;
    engine::Rgba m_HiddenColor{128, 128, 128, 255};

    void SetItem(ItemPtr item) override;
    // Forcing never shows a hidden item as normal.
    void SetHidden(bool isHidden);
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const InventoryItem> m_Item;
    bool m_IsForcedHidden = false;
};

}  // namespace ItemsView
