/*
 * Declares the builder of the offer table and the two bundles it works from. Triggers holds the
 * objects that offers are registered with while the table is filled; Sources holds what the
 * conditions read later, each time they are asked. FillNewestOffers is the only public step after
 * construction, and the private methods form a small chained language for writing its rows.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/payments/PaymentsAnalyzer.h"
#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "store/offers/IOffersGameInfo.h"
#include "store/offers/MainTutorialGuard.h"
#include "store/offers/OfferContentProvider.h"
#include "store/offers/OfferTriggers.h"
#include "store/offers/OffersHistory.h"
#include "store/offers/OffersList.h"

namespace OffersSystem {

// Builds the offers the game runs, with their contents, triggers and conditions, once at start-up.
class OffersFactory {
public:
    // An item name for TriggerOn; StarsNewestOffer1 is registered under it.
    static constexpr std::string_view Rocket1 = "Engine";
    static constexpr std::string_view Rocket2 = "FoodCompartment";
    // Its two capital C letters are Cyrillic; only tables that never run name it.
    static constexpr std::string_view Rocket5 = "\u0421hemical\u0421ompartment";
    static constexpr std::string_view MainPartEnd = "MainPartEnd";
    // A location name for TriggerInLocation, unlike MainPartEnd, which is an item name for
    // TriggerOn.
    static constexpr std::string_view MainOnEnter = "MainOnEnter";

    // All five must be set, since the chained methods call them unchecked. OffersInstaller fills
    // the fields by position, so a change of order here has to be repeated there.
    struct Triggers {
        std::shared_ptr<AdsOfferTrigger> Ads;
        std::shared_ptr<ItemActivationOfferTrigger> Items;
        std::shared_ptr<LifeTimeOfferTrigger> LifeTime;
        std::shared_ptr<LocationOffersTrigger> Location;
        std::shared_ptr<RestartGameOffersTrigger> Restart;
    };
    // The conditions copy the pointers they need out of this bundle, so they keep working without
    // the factory. History and GamePoint are required; the others may be empty.
    struct Sources {
        std::shared_ptr<const OffersHistory> History;
        std::shared_ptr<const GamePointInfo> GamePoint;
        std::shared_ptr<const StoreView::MainTutorialGuard> Tutorial;
        std::shared_ptr<const PaymentsSystem::PaymentsAnalyzer> Payments;
        std::shared_ptr<const PaymentsSystem::PaymentsList> Income;
        di::Optional<IOffersGameInfo> Game;
    };

    OffersFactory(std::shared_ptr<OffersList> offers, std::shared_ptr<OfferContentProvider> contents,
                  Triggers triggers, Sources sources);

    // The live table.
    void FillNewestOffers();

private:
    OffersFactory& AddOffer(const std::string& name, TimeSpan duration, const std::string& group,
                            const std::string& contentName);
    void AddLocationOffer(const std::string& name, const std::string& contentName,
                          Offer::Condition condition);
    OffersFactory& TriggerIf(Offer::Condition condition);
    OffersFactory& TriggerOnInterstitial(std::uint32_t count);
    OffersFactory& TriggerOnRewardedVideo(std::uint32_t count);
    OffersFactory& TriggerOn(std::string_view itemName);
    OffersFactory& TriggerInLocation(const std::string& location);
    OffersFactory& TriggerOnYearsLeft(std::uint32_t yearsLeft);
    OffersFactory& TriggerOnRestart();
    OffersFactory& DoNotShowInOffersList();
    OffersFactory& DoNotDeactivateAfterPurchase();

    Offer::Condition IsTutorCompleted() const;
    Offer::Condition WasNotActivatedBefore() const;
    Offer::Condition WasNotActiveLastDay() const;
    // Takes a pointer to a const getter without arguments, so a new counter in IOffersGameInfo
    // needs no condition method of its own.
    Offer::Condition FromGame(std::uint32_t (IOffersGameInfo::*count)() const, std::uint32_t atLeast) const;
    Offer::Condition CountOfPeriodsToNextBusinessGreaterOrEqualTo(std::uint32_t periods) const;
    Offer::Condition CountOfPeriodsToNextCollectionHouseGreaterOrEqualTo(std::uint32_t periods) const;
    Offer::Condition TotalMonthlyIncomeIsLessOrEqualTo(double value) const;
    Offer::Condition WelfarePerMonthDecreaseIsGreaterOrEqualTo(double value) const;

    std::shared_ptr<OffersList> m_Offers;
    std::shared_ptr<OfferContentProvider> m_Contents;
    Triggers m_Triggers;
    Sources m_Sources;
    // The row being built: null until the first AddOffer, then replaced by each further one.
    OfferPtr m_Current;
};

}  // namespace OffersSystem
