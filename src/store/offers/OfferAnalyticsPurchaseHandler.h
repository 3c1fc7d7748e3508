/*
 * Turns a purchase into an analytics event when the product's name matches an offer that was
 * shown. The offers list supplies both the test and the count, and nothing is stored here, so the
 * event carries the count as it stands when the purchase is reported.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "platform/payments/IProduct.h"
#include "store/offers/OffersList.h"
#include "store/purchases/IPurchaseHandler.h"

namespace OffersSystem {

// Reports a payment for a product named like an offer that was shown, with its show count.
class OfferAnalyticsPurchaseHandler final : public StoreItemsIntegration::IPurchaseHandler {
public:
    static constexpr std::string_view EventName = "offer_purchased_upon_display";

    using Inject = di::Deps<di::Optional<OffersList>, di::Optional<Statistics::IReporter>>;
    OfferAnalyticsPurchaseHandler(di::Optional<OffersList> offers,
                                  di::Optional<Statistics::IReporter> reporter)
        : m_Offers(std::move(offers)), m_Reporter(std::move(reporter)) {}

    void OnPurchased(const StoreItemsIntegration::IProduct& product) override {
        // Both dependencies are optional, so they are tested before the list is dereferenced; with
        // either one absent a purchase passes without an event.
        if (!m_Offers || !m_Reporter || !m_Offers->HasShowedOfferWithName(product.Name())) {
            return;
        }
        m_Reporter->LogEvent(EventName, {{"offer_name", product.Name()},
                                         {"show_count", m_Offers->GetShowCount(product.Name())}});
    }

private:
    di::Optional<OffersList> m_Offers;
    di::Optional<Statistics::IReporter> m_Reporter;
};

}  // namespace OffersSystem
