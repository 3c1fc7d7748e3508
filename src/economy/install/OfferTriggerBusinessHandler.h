#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/BusinessDispatcher.h"
#include "economy/model/IBusinessHandler.h"
#include "store/offers/OfferPurchaseHandler.h"
#include "store/offers/OfferTriggers.h"

namespace BusinessSystem {

// A bought business reaches the offers' item trigger under its name.
class OfferTriggerBusinessHandler final : public IBusinessHandler {
public:
    using Inject = di::Deps<di::Optional<OffersSystem::ItemActivationOfferTrigger>>;
    explicit OfferTriggerBusinessHandler(di::Optional<OffersSystem::ItemActivationOfferTrigger> trigger)
        : m_Trigger(std::move(trigger)) {}

    void OnBusinessBought(const std::string& businessName) override {
        if (m_Trigger) {
            m_Trigger->Check(businessName);
        }
    }
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
    void OnManagerBought(const std::string&) override {}
    void OnMegaManagerBought(const std::string&) override {}
    void OnAutoCollectBought() override {}

private:
    di::Optional<OffersSystem::ItemActivationOfferTrigger> m_Trigger;
};

// The offers' purchase handler tells the businesses of a bought auto-collect offer.
class OfferAutoCollectBoughtHandler final : public OffersSystem::IAutoCollectBoughtHandler {
public:
    using Inject = di::Deps<BusinessDispatcher>;
    explicit OfferAutoCollectBoughtHandler(std::shared_ptr<BusinessDispatcher> dispatcher)
        : m_Dispatcher(std::move(dispatcher)) {}
    void OnAutoCollectBought() override { m_Dispatcher->OnAutoCollectBought(); }

private:
    std::shared_ptr<BusinessDispatcher> m_Dispatcher;
};

}  // namespace BusinessSystem
