#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "store/offers/Offer.h"

namespace OffersSystem {

// Tells every bound offer handler of an activation, in binding order: the history first.
class OfferDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IOfferHandler>>>;
    explicit OfferDispatcher(std::vector<std::shared_ptr<IOfferHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}

    void OnActivated(const Offer& offer) {
        for (const std::shared_ptr<IOfferHandler>& handler : m_Handlers) {
            handler->OnActivated(offer);
        }
    }

private:
    std::vector<std::shared_ptr<IOfferHandler>> m_Handlers;
};

}  // namespace OffersSystem
