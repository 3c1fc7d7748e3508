#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "store/activation/IActivationHandler.h"
#include "store/offers/OffersList.h"

namespace OffersSystem {

// The businesses hear of a bought auto-collect through this; they are above the store.
class IAutoCollectBoughtHandler {
public:
    virtual ~IAutoCollectBoughtHandler() = default;
    virtual void OnAutoCollectBought() = 0;
};

// After a grant, ends the running offers that showed the granted item (unless they stay after a
// purchase) and those whose content the grant made bought.
class OfferPurchaseHandler final : public StoreItemsActivation::IActivationHandler {
public:
    static constexpr std::string_view AutocollectItem = "AutocollectOffer";

    using Inject = di::Deps<OffersList, di::Optional<IAutoCollectBoughtHandler>>;
    OfferPurchaseHandler(std::shared_ptr<OffersList> offers,
                         di::Optional<IAutoCollectBoughtHandler> autoCollect)
        : m_Offers(std::move(offers)), m_AutoCollect(std::move(autoCollect)) {}

    void OnActivated(const StoreItems::Item& item) override {
        for (const OfferPtr& offer : m_Offers->GetActiveOffers()) {
            if (item.Name() == AutocollectItem && m_AutoCollect) {
                m_AutoCollect->OnAutoCollectBought();
            }
            if ((offer->DeactivateAfterPurchase && offer->GetContentName() == item.Name()) ||
                offer->IsContentBought()) {
                offer->Deactivate();
            }
        }
    }

private:
    std::shared_ptr<OffersList> m_Offers;
    di::Optional<IAutoCollectBoughtHandler> m_AutoCollect;
};

}  // namespace OffersSystem
