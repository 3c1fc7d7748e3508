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

// A bought business reaches the offers' item trigger under its name. The businesses' dispatcher
// holds its handlers, and the offers reach the businesses through the store's states: the handler
// only watches the trigger, so that neither keeps the other alive.
class OfferTriggerBusinessHandler final : public IBusinessHandler {
public:
    using Inject = di::Deps<di::Optional<OffersSystem::ItemActivationOfferTrigger>>;
    explicit OfferTriggerBusinessHandler(
        const di::Optional<OffersSystem::ItemActivationOfferTrigger>& trigger)
        : m_Trigger(trigger) {}

    void OnBusinessBought(const std::string& businessName) override {
        if (const auto trigger = m_Trigger.lock()) {
            trigger->Check(businessName);
        }
    }
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
    void OnManagerBought(const std::string&) override {}
    void OnMegaManagerBought(const std::string&) override {}
    void OnAutoCollectBought() override {}

private:
    std::weak_ptr<OffersSystem::ItemActivationOfferTrigger> m_Trigger;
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
