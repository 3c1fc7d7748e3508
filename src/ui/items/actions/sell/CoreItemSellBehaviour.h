#pragma once

#include <memory>

#include "core/quit/SellItemsProcessor.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/cells/payment/PaymentBehaviour.h"
#include "ui/items/model/Item.h"
#include "ui/items/model/Payment.h"

namespace ItemsView {

// Sells the cell's item back at once and shows what it brings.
class CoreItemSellBehaviour final : public engine::Behaviour,
                                    public IItemComponent,
                                    public ProjectUtils::Injectable<CoreItemSellBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::SellItemsProcessor>>;
    void Init(di::Optional<GameCore::SellItemsProcessor> processor) {
        m_SellProcessor = std::move(processor);
    }

    PaymentBehaviour* m_PaymentBehaviour = nullptr;

    void SetItem(ItemPtr item) override;
    // The sale price as an income, or free without an item.
    Payment GetPayment() const;
    void Sell();

private:
    std::shared_ptr<GameCore::SellItemsProcessor> m_SellProcessor;
    ItemPtr m_Item;
};

}  // namespace ItemsView
