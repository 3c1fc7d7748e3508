/*
 * Drives offers through starting, running out, being bought away and resuming, in a world where
 * time moves by explicit calls on the clock. A test usually adds an offer by name with a default
 * content, asks the activator for that name, and reads the outcome from the offer it kept, the
 * show counts in the list and the names the handler collected. Refusals are read from that state
 * too, not from a return value. The last test needs no such world and works on a bare list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "store/offers/OfferContents.h"
#include "store/testing/OffersWorld.h"

namespace OffersSystem {
namespace {

using namespace std::chrono_literals;

using Testing::Offers;

TEST(OffersModelTest, AnOfferStartsOnlyWhileItsConditionsHoldAndNoTimerRunsAndEndsAtItsTime) {
    Offers offers;
    bool allowed = false;
    const OfferPtr offer = offers.Add("First", "Small");
    // The condition captures a local flag by reference, so the test can flip its answer between
    // attempts without touching the offer.
    offer->AddActivationCondition([&allowed](const Offer&) { return allowed; });

    offers.Activator->ActivateIfAvailable("First");
    EXPECT_FALSE(offer->IsActive()) << "a condition fails";
    allowed = true;
    offers.Clock->SetAvailable(false);
    offers.Activator->ActivateIfAvailable("First");
    EXPECT_FALSE(offer->IsActive()) << "the clock is not synchronised";
    offers.Clock->SetAvailable(true);

    offers.Activator->ActivateIfAvailable("First");
    ASSERT_TRUE(offer->IsActive());
    EXPECT_EQ(offer->GetContentName(), "Small");
    // No duration was passed to Add, so the 30 minutes are the fixture's default; the later steps
    // of 10 and 20 minutes add up to exactly that.
    EXPECT_EQ(offer->GetActivationRemainDuration(), TimeSpan(30min));
    EXPECT_EQ(offers.List->GetShowCount("First"), 1);
    EXPECT_EQ(offers.Handler->Names, (std::vector<std::string>{"First"}));

    offers.Clock->Advance(10min);
    EXPECT_FALSE(offer->IsActivationAvailable()) << "a running offer is not available";
    offers.Activator->ActivateIfAvailable("First");
    EXPECT_EQ(offer->GetActivationRemainDuration(), TimeSpan(20min)) << "a second trigger changes nothing";
    EXPECT_EQ(offers.List->GetShowCount("First"), 1) << "and counts nothing";
    EXPECT_EQ(offers.Handler->Names.size(), 1U);
    EXPECT_EQ(offers.List->GetMinActivationRemainDuration(), TimeSpan(20min));

    // 10 + 20 minutes land exactly on the end, and the offer already counts as over there: the end
    // itself is not part of the running time.
    offers.Clock->Advance(20min);
    EXPECT_FALSE(offer->IsActive()) << "ends at its time";
    EXPECT_EQ(offer->GetContentName(), "Small") << "and keeps its content until started again";
    EXPECT_EQ(offers.List->GetMinActivationRemainDuration(), TimeSpan::zero());
    offers.Activator->ActivateIfAvailable("First");
    EXPECT_TRUE(offer->IsActive()) << "a later trigger starts it again";
    EXPECT_EQ(offers.List->GetShowCount("First"), 2);
}

TEST(OffersModelTest, TwoOffersWithOneContentExcludeEachOtherUntilTheFirstEnds) {
    Offers offers;
    const OfferPtr first = offers.Add("First", "Small", 10min);
    const OfferPtr second = offers.Add("Second", "Small");
    offers.Activator->ActivateIfAvailable("First");
    offers.Activator->ActivateIfAvailable("Second");
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(offers.List->GetShowCount("Second"), 0);

    // This is the whole length of the first offer, whose end frees the content "Small" for the
    // second.
    offers.Clock->Advance(10min);
    offers.Activator->ActivateIfAvailable("Second");
    EXPECT_TRUE(second->IsActive()) << "once the first ran out";

    // The roles are now swapped: the second holds "Small" with its full 30 minutes left, so it is
    // deactivated by hand to free the content.
    second->Deactivate();
    offers.Activator->ActivateIfAvailable("First");
    EXPECT_TRUE(first->IsActive()) << "or was deactivated";
}

TEST(OffersModelTest, AContentMissingFromTheCatalogueFallsBackToTheItemNamedLikeTheOffer) {
    Offers offers;
    const OfferPtr named = offers.Add("Named", "Missing");
    const OfferPtr lost = offers.Add("Lost", "Missing");
    const OfferPtr plain = offers.Add("Big", "");
    // "Small" exists and no other offer here uses it, so the missing "Absent" is what keeps the
    // pair from starting.
    offers.Contents->Set("Pair", "Small", "Absent");
    const OfferPtr pair = offers.Add("Pair", "");
    for (const char* name : {"Named", "Lost", "Big", "Pair"}) {
        offers.Activator->ActivateIfAvailable(name);
    }
    EXPECT_EQ(named->GetContentName(), "Named");
    EXPECT_FALSE(lost->IsActive()) << "no item of its name either: never";
    EXPECT_EQ(plain->GetContentName(), "Big") << "no content of its own";
    EXPECT_FALSE(pair->IsActive()) << "a pair with a part missing is nothing";
}

TEST(OffersModelTest, AConditionalContentComesBeforeTheDefaultAndAPairNeedsBothParts) {
    Offers offers;
    bool special = true;
    const OfferPtr offer = offers.Add("Choice", "Small");
    // Set after the default "Small", yet chosen before it while its condition holds.
    offers.Contents->Set("Choice", "Big", [&special](const Offer&) { return special; });
    offers.Activator->ActivateIfAvailable("Choice");
    EXPECT_EQ(offer->GetContentName(), "Big");
    // The content is chosen when a run starts, so the offer must stop before the changed flag can
    // lead to "Small".
    offer->Deactivate();
    special = false;
    offers.Activator->ActivateIfAvailable("Choice");
    EXPECT_EQ(offer->GetContentName(), "Small");

    offers.Contents->Set("Double", "Small", "NoAds");
    const OfferContentPtr pair = offers.Contents->GetContent("Double");
    ASSERT_TRUE(pair);
    const auto* twin = dynamic_cast<const DoubleOfferContent*>(pair.get());
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->FirstContentName(), "Small");
    EXPECT_EQ(twin->SecondContentName(), "NoAds");
    EXPECT_TRUE(pair->ContainsNoAds());
    EXPECT_FALSE(offers.Contents->GetContent("Plain")->ContainsNoAds());
    EXPECT_TRUE(offers.Contents->GetContent("NoAdsPack")->ContainsNoAds())
        << "through a member of the bundle";
}

TEST(OffersModelTest, BuyingAContentEndsTheOffersShowingItOrMadeBoughtButNotOneThatStays) {
    Offers offers;
    const OfferPtr pack = offers.Add("PackOffer", "NoAdsPack");
    const OfferPtr noAds = offers.Add("NoAdsOffer", "NoAds");
    // This offer and the coins offer are both told to stay after a purchase, which separates the
    // two causes of ending: this one still goes because its content becomes bought, the other
    // stays because "Small" can be bought again.
    noAds->DeactivateAfterPurchase = false;
    const OfferPtr coins = offers.Add("CoinsOffer", "Small");
    coins->DeactivateAfterPurchase = false;
    const OfferPtr other = offers.Add("OtherOffer", "Big");
    for (const char* name : {"PackOffer", "NoAdsOffer", "CoinsOffer", "OtherOffer"}) {
        offers.Activator->ActivateIfAvailable(name);
    }
    // Four distinct contents are needed for this; two offers sharing one would exclude each other
    // and leave fewer than four running.
    ASSERT_EQ(offers.List->GetActiveOffers().size(), 4U);

    offers.Buy("NoAdsPack");
    EXPECT_FALSE(pack->IsActive()) << "it showed the bought bundle";
    EXPECT_FALSE(noAds->IsActive()) << "the purchase made its content bought, whatever its flag";
    EXPECT_TRUE(coins->IsActive()) << "a consumable member is not bought";
    EXPECT_TRUE(other->IsActive());

    offers.Buy("Small");
    EXPECT_TRUE(coins->IsActive()) << "it stays after a purchase of its own consumable content";
    offers.Buy("Big");
    EXPECT_FALSE(other->IsActive());
    EXPECT_EQ(other->GetContentName(), std::nullopt) << "a deactivated offer holds nothing";
}

TEST(OffersModelTest, AResumeKeepsTheSavedEndAndSkipsConditionsCountsAndHandlers) {
    Offers offers;
    const OfferPtr offer = offers.Add("First", "Small");
    // A condition that never holds proves that Resume does not ask it; ActivateIfAvailable could
    // not start this offer at all.
    offer->AddActivationCondition([](const Offer&) { return false; });
    const ServerDateTime now = offers.Clock->GetCurrentTime();

    offers.Activator->Resume("First", "Big", now - 1s);
    EXPECT_FALSE(offer->IsActive()) << "it ran out while the game was closed";
    offers.Activator->Resume("First", "Missing", now + 5min);
    EXPECT_FALSE(offer->IsActive());
    offers.Activator->Resume("First", "Big", now + 5min);
    ASSERT_TRUE(offer->IsActive());
    EXPECT_EQ(offer->GetContentName(), "Big") << "the saved content, no new choice";
    EXPECT_EQ(offer->GetDeactivationTime(), now + 5min);
    EXPECT_EQ(offers.List->GetShowCount("First"), 0);
    EXPECT_TRUE(offers.Handler->Names.empty());

    offer->Deactivate();
    offers.Clock->SetAvailable(false);
    // The end lies an hour back, but without a synchronised clock that cannot be judged, so the
    // content is taken up instead of being dropped as in the first Resume. The check therefore
    // reads the content and not IsActive.
    offers.Activator->Resume("First", "Big", now - 1h);
    EXPECT_TRUE(offer->GetContent()) << "without a clock its timer decides";

    offers.Clock->SetAvailable(true);
    offers.Activator->ForceActivate("First", false);
    EXPECT_TRUE(offer->IsActive()) << "forced past its condition";
    EXPECT_EQ(offers.List->GetShowCount("First"), 1);
    EXPECT_TRUE(offers.Handler->Names.empty());
}

TEST(OffersModelTest, ALaterOfferOfOneNameReplacesTheEarlierInItsPlace) {
    OffersList list;
    list.AddOffer(std::make_shared<Offer>("A", 1min));
    list.AddOffer(std::make_shared<Offer>("B", 1min));
    const auto later = std::make_shared<Offer>("A", 2min);
    list.AddOffer(later);
    ASSERT_EQ(list.GetAllOffers().size(), 2U);
    EXPECT_EQ(list.GetAllOffers().front(), later);
    EXPECT_EQ(list.GetOffer("A"), later);
    EXPECT_EQ(list.GetOffer("C"), nullptr);
    EXPECT_FALSE(list.HasShowedOfferWithName("A"));
    // No offer named "Group" was added, so counts are kept by name, independent of the offers; "A"
    // is in the list and still has no entry.
    list.SetShowCount("Group", 0);
    EXPECT_TRUE(list.HasShowedOfferWithName("Group")) << "an entry counts whatever its count";
}

}  // namespace
}  // namespace OffersSystem
