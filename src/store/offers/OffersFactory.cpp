/*
 * Fills the offer list with a fixed table and ties its rows to triggers, contents and conditions.
 * AddOffer starts a row and keeps the new offer in m_Current; the chained calls then change that
 * same offer or register it with a trigger. Conditions are lambdas built here but run later, so
 * they see the history, the game point and the game's figures as they are at that moment. Offer
 * names link the offers to triggers, contents and history, so a renamed row no longer finds its
 * earlier history entries.
 */
#include "store/offers/OffersFactory.h"

#include <chrono>
#include <limits>
#include <utility>

namespace OffersSystem {

namespace {

using namespace std::chrono_literals;

// The payments analysis' answer for a sum that is never reached.
constexpr std::uint32_t Never = std::numeric_limits<std::uint32_t>::max();

}  // namespace

// Only stores its arguments; no offer exists until FillNewestOffers runs. The list, contents,
// triggers, history and game point are later used without a null check, while an empty Tutorial,
// Payments, Income or Game just makes its conditions false.
OffersFactory::OffersFactory(std::shared_ptr<OffersList> offers,
                             std::shared_ptr<OfferContentProvider> contents, Triggers triggers,
                             Sources sources)
    : m_Offers(std::move(offers)),
      m_Contents(std::move(contents)),
      m_Triggers(std::move(triggers)),
      m_Sources(std::move(sources)) {}

void OffersFactory::FillNewestOffers() {
    AddOffer("NoAdsNewestOffer1", 30min, "", "NoAdsOffer1").TriggerOnInterstitial(3);
    AddOffer("NoAdsNewestOffer2", 30min, "", "NoAdsOffer2").TriggerOnInterstitial(30);
    // One offer is registered for two counts, 3 and 30. If the first activates it, the day
    // condition refuses the second within the same retention day.
    AddOffer("TicketsNewestOffer1", 30min, "", "TicketsOffer2")
        .TriggerOnRewardedVideo(3)
        .TriggerOnRewardedVideo(30)
        .TriggerIf(WasNotActiveLastDay());
    AddLocationOffer("AutocollectNewestOffer", "AutocollectOffer",
                     FromGame(&IOffersGameInfo::CountOfBoughtBusinessesWithoutManagers, 5));
    AddLocationOffer("IncomeNewestOffer1", "IncomeOffer1", CountOfPeriodsToNextBusinessGreaterOrEqualTo(36));
    AddLocationOffer("IncomeNewestOffer2", "IncomeOffer2",
                     CountOfPeriodsToNextCollectionHouseGreaterOrEqualTo(48));
    AddLocationOffer("InvestmentNewestOffer", "InvestmentOffer", TotalMonthlyIncomeIsLessOrEqualTo(-2000));
    AddOffer("StarsNewestOffer1", 30min, "", "StarsOffer1").TriggerOn(Rocket1);
    AddLocationOffer("StarsNewestOffer2", "StarsOffer2",
                     FromGame(&IOffersGameInfo::CountOfNotUpgradedRocketParts, 5));
    AddLocationOffer("ImmortalityNewestOffer", "ImmortalityOffer",
                     WelfarePerMonthDecreaseIsGreaterOrEqualTo(10));
    AddLocationOffer("TicketsNewestOffer2", "TicketsOffer3",
                     FromGame(&IOffersGameInfo::MostFailedAttemptsInCarMiniGame, 6));
    AddOffer("LifeTimeNewestOffer", 30min, "", "LifeTimeOffer")
        .TriggerOnYearsLeft(15)
        .TriggerIf(WasNotActiveLastDay());

    // Kits and discounts show the store item of their own name, on the store's pages only.
    for (const char* kit : {"StarterKit", "PlayerKit", "ProPlayerKit", "WinnerKit"}) {
        // Activation is also recorded under the group, but WasNotActivatedBefore looks up the
        // offer's own name, so an activated StarterKit does not block PlayerKit. The history is
        // emptied at a new game, which makes a kit available again there.
        AddOffer(kit, 2h, "BestOffers", "")
            .TriggerOn(MainPartEnd)
            .TriggerOnRestart()
            .TriggerIf(IsTutorCompleted())
            .TriggerIf(WasNotActivatedBefore())
            .DoNotShowInOffersList();
    }
    for (const char* discount : {"TemporaryDiscounts1", "TemporaryDiscounts2", "TemporaryDiscounts3"}) {
        AddOffer(discount, 1h, "TemporaryDiscounts", "")
            .TriggerOn(MainPartEnd)
            .TriggerOnRestart()
            .TriggerIf(IsTutorCompleted())
            .TriggerIf(WasNotActivatedBefore())
            .DoNotShowInOffersList()
            .DoNotDeactivateAfterPurchase();
    }
    // Again at every new game and clock sync while it is not running.
    AddOffer("NewTemporaryDiscounts4", 1h, "TemporaryDiscounts", "")
        .TriggerOn(MainPartEnd)
        .TriggerOnRestart()
        .TriggerIf(IsTutorCompleted())
        .DoNotShowInOffersList();
}

OffersFactory& OffersFactory::AddOffer(const std::string& name, TimeSpan duration, const std::string& group,
                                       const std::string& contentName) {
    // The list and m_Current share this object, so settings made by the chained calls still reach
    // the offer after it was added.
    m_Current = std::make_shared<Offer>(name, duration, group);
    m_Offers->AddOffer(m_Current);
    if (!contentName.empty()) {
        m_Contents->Set(name, contentName);
    }
    return *this;
}

// Shown when the main screen is entered, once a retention day, while its condition holds.
void OffersFactory::AddLocationOffer(const std::string& name, const std::string& contentName,
                                     Offer::Condition condition) {
    AddOffer(name, 30min, "", contentName)
        .TriggerInLocation(std::string(MainOnEnter))
        .TriggerIf(WasNotActiveLastDay())
        .TriggerIf(std::move(condition));
}

// Like the other chained methods, it works on the offer of the latest AddOffer and dereferences
// m_Current unchecked, so AddOffer has to come first.
OffersFactory& OffersFactory::TriggerIf(Offer::Condition condition) {
    m_Current->AddActivationCondition(std::move(condition));
    return *this;
}

OffersFactory& OffersFactory::TriggerOnInterstitial(std::uint32_t count) {
    m_Triggers.Ads->AddInterstitialTrigger(count, m_Current->Name());
    return *this;
}

OffersFactory& OffersFactory::TriggerOnRewardedVideo(std::uint32_t count) {
    m_Triggers.Ads->AddRewardedVideoTrigger(count, m_Current->Name());
    return *this;
}

OffersFactory& OffersFactory::TriggerOn(std::string_view itemName) {
    m_Triggers.Items->AddTrigger(std::string(itemName), m_Current->Name());
    return *this;
}

OffersFactory& OffersFactory::TriggerInLocation(const std::string& location) {
    // The location's task opens its dialog itself.
    m_Current->ShowNotificationOnMain = false;
    // The other triggers are given the offer's name; this one takes the offer itself.
    m_Triggers.Location->Add(location, m_Current);
    return *this;
}

OffersFactory& OffersFactory::TriggerOnYearsLeft(std::uint32_t yearsLeft) {
    m_Triggers.LifeTime->AddTrigger(yearsLeft, m_Current->Name());
    return *this;
}

OffersFactory& OffersFactory::TriggerOnRestart() {
    m_Triggers.Restart->Add(m_Current->Name());
    return *this;
}

OffersFactory& OffersFactory::DoNotShowInOffersList() {
    m_Current->ShowInOffersList = false;
    m_Current->ShowNotificationOnMain = false;
    return *this;
}

OffersFactory& OffersFactory::DoNotDeactivateAfterPurchase() {
    m_Current->DeactivateAfterPurchase = false;
    return *this;
}

Offer::Condition OffersFactory::IsTutorCompleted() const {
    return [tutorial = m_Sources.Tutorial](const Offer&) { return tutorial && tutorial->IsCompleted(); };
}

Offer::Condition OffersFactory::WasNotActivatedBefore() const {
    // Being in the history is enough, even with a point whose day is -1. WasNotActiveLastDay
    // treats such an entry as no activation.
    return [history = m_Sources.History](const Offer& offer) { return !history->WasActivated(offer.Name()); };
}

Offer::Condition OffersFactory::WasNotActiveLastDay() const {
    // Once a retention day; an activation recorded before the day was known counts as none.
    return [history = m_Sources.History, info = m_Sources.GamePoint](const Offer& offer) {
        // A name that was never recorded gives Unknown(), so a first activation passes below even
        // while the clock is not synchronised.
        const GamePoint last = history->GetActivationPoint(offer.Name());
        if (!last.IsValid()) {
            return true;
        }
        const GamePoint now = info->GetCurrentPoint();
        // The day number must have grown: an offer last active on day 3 is refused for the rest of
        // day 3 and passes on day 4, however few hours lie between. Without a synchronised clock
        // the current day is -1, and an offer with a valid earlier point is refused.
        return now.IsValid() && now.Day > last.Day;
    };
}

Offer::Condition OffersFactory::FromGame(std::uint32_t (IOffersGameInfo::*count)() const,
                                         std::uint32_t atLeast) const {
    return [game = m_Sources.Game, count, atLeast](const Offer&) {
        // The count is read anew at each call, and the bound is inclusive: with atLeast 5, a count
        // of 4 fails and 5 passes.
        return game && ((*game).*count)() >= atLeast;
    };
}

Offer::Condition OffersFactory::CountOfPeriodsToNextBusinessGreaterOrEqualTo(std::uint32_t periods) const {
    return [payments = m_Sources.Payments, periods](const Offer&) {
        if (!payments) {
            return false;
        }
        const std::uint32_t needed = payments->GetPeriodsToAccumulateCoinsForNextBusiness();
        // Never is the largest 32-bit value and would pass any threshold, so it is ruled out
        // first. With periods at 36, a need of 35 fails, 40 passes and an unreachable sum fails.
        return needed != Never && needed >= periods;
    };
}

Offer::Condition OffersFactory::CountOfPeriodsToNextCollectionHouseGreaterOrEqualTo(
    std::uint32_t periods) const {
    return [payments = m_Sources.Payments, periods](const Offer&) {
        if (!payments) {
            return false;
        }
        const std::uint32_t needed = payments->GetPeriodsToAccumulateCoinsForNextCollectionHouse();
        return needed != Never && needed >= periods;
    };
}

Offer::Condition OffersFactory::TotalMonthlyIncomeIsLessOrEqualTo(double value) const {
    return [income = m_Sources.Income, value](const Offer&) {
        // The bound is inclusive and may be negative: with -2000, an income of -2500 passes and
        // -1500 fails.
        return income && income->GetTotalMonthlyIncome(true) <= ProjectUtils::BigNumber(value);
    };
}

Offer::Condition OffersFactory::WelfarePerMonthDecreaseIsGreaterOrEqualTo(double value) const {
    return [game = m_Sources.Game, value](const Offer&) {
        // The value is the size of the drop as a positive number, negated to compare with signed
        // changes. With 10, health at -12 passes even if happiness rises, while -8 for both fails.
        return game && (game->HealthPerMonthChange() <= -value || game->HappinessPerMonthChange() <= -value);
    };
}

}  // namespace OffersSystem
