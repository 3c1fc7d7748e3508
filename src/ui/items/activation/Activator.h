#pragma once

#include <memory>

#include "core/items/IItemsNameProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "di/Deps.h"
#include "ui/items/activation/IActivator.h"
#include "ui/items/model/Item.h"

namespace ItemsViewIntegration {

// Hands the item to the core by name; only a cell whose model requirement holds is available.
class Activator final : public ItemsView::IActivator {
public:
    using Inject = di::Deps<GameCore::IItemsNameProcessor>;
    explicit Activator(std::shared_ptr<GameCore::IItemsNameProcessor> itemsProcessor);

    bool IsAvailable(const ItemsView::ItemPtr& item) const override;
    void Activate(const ItemsView::ItemPtr& item) override;

private:
    std::shared_ptr<GameCore::IItemsNameProcessor> m_ItemsProcessor;
};

}  // namespace ItemsViewIntegration
