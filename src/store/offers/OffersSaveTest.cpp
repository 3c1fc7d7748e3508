/*
 * Checks what becomes of offers when their record is saved, loaded, damaged or cleared for a new
 * game. In the round trip one fixture activates an offer and writes JSON, and others with their
 * own clock and list read it. Offers are added before Load, because a saved entry is matched by
 * name to an offer already in the list. The history controller is a plain member, so the tests
 * call its OnActivated and its other events themselves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frame/save/ValueContainers.h"
#include "store/offers/OffersHistoryController.h"
#include "store/offers/OffersSaveHandler.h"
#include "store/testing/OffersWorld.h"

namespace OffersSystem {
namespace {

using namespace std::chrono_literals;
using Json = SaveSystem::Json;

// The offers with their history and record, on a clock whose first launch was two days ago.
struct Saved : Testing::Offers {
    std::shared_ptr<OffersHistory> History = Container.Resolve<OffersHistory>();
    std::shared_ptr<ProjectUtils::SessionsStatistics> Sessions =
        Container.Resolve<ProjectUtils::SessionsStatistics>();
    std::shared_ptr<ProjectUtils::RetentionInfo> Retention = Container.Resolve<ProjectUtils::RetentionInfo>();
    // Built from the base's list and activator and from the members above, so the declaration
    // order matters: History has to exist before the controller and the record take it.
    OffersHistoryController Controller{Container.Resolve<GamePointInfo>(), History};
    SaveHandler Record{List, History, Activator};

    Saved() {
        // Two full days since the first launch give retention day 3, as the launch day is day 1;
        // with session 4 the current point is {4, 3}, the value several checks below expect.
        Retention->Reset(Clock->GetCurrentTimeStamp() - 2 * 24 * 3600);
        Sessions->Reset(4);
    }
    Json Save() {
        Json saved = Json::object();
        SaveSystem::JsonWriteValueContainer writer(saved);
        Record.Save(writer);
        return saved;
    }
    void Load(const Json& saved) {
        const SaveSystem::JsonReadValueContainer reader(saved);
        EXPECT_TRUE(Record.CanLoad(reader)) << "the record never makes the save count as damaged";
        Record.Load(reader);
        // Runs after the record, so a start point that the load left unknown is filled with the
        // current one.
        Controller.OnLoaded();
    }
    OfferPtr Tickets() {
        OfferPtr offer = Add("TicketsNewestOffer1", "Big");
        // Fails once the offer is in the history. A loaded offer can therefore come back through
        // Resume, which asks no conditions, but not through a normal activation.
        offer->AddActivationCondition(
            [this](const Offer& self) { return !History->WasActivated(self.Name()); });
        return offer;
    }
};

TEST(OffersSaveTest, ARunningOfferResumesWithItsContentAndEndWithinItsTimeAndIsDroppedAfter) {
    Saved before;
    before.Tickets();
    before.Activator->ActivateIfAvailable("TicketsNewestOffer1");
    // Marks the offer's name and its content's name, which is why two history entries are expected
    // below.
    before.Controller.OnActivated(*before.List->GetOffer("TicketsNewestOffer1"));
    const auto end = before.List->GetOffer("TicketsNewestOffer1")->GetDeactivationTime();
    const Json saved = before.Save();
    EXPECT_EQ(saved["Offers"]["ActiveOffers"],
              (Json::array({{{"Name", "TicketsNewestOffer1"},
                             {"ContentName", "Big"},
                             {"DeactivationTimeStamp", before.Clock->GetCurrentTimeStamp() + 30 * 60}}})));
    EXPECT_EQ(saved["Offers"]["ActivatedOffers"],
              (Json::array({{{"Name", "TicketsNewestOffer1"}, {"ActivationDay", 3}, {"ActivationSession", 4}},
                            {{"Name", "Big"}, {"ActivationDay", 3}, {"ActivationSession", 4}}})));
    EXPECT_EQ(saved["Offers"]["OffersShowCount"], (Json{{"Big", 0}, {"TicketsNewestOffer1", 1}}))
        << "the content's name from the history with 0";

    Saved within;
    // 29 of the 30 minutes are gone, so one is left. The clock is set before Load because the
    // saved end is compared with it there.
    within.Clock->SetUnixSeconds(before.Clock->GetCurrentTimeStamp() + 29 * 60);
    const OfferPtr resumed = within.Tickets();
    within.Load(saved);
    ASSERT_TRUE(resumed->IsActive());
    EXPECT_EQ(resumed->GetContentName(), "Big");
    EXPECT_EQ(resumed->GetDeactivationTime(), end);
    EXPECT_EQ(within.List->GetShowCount("TicketsNewestOffer1"), 1) << "a resume does not count";
    EXPECT_TRUE(within.List->HasShowedOfferWithName("Big"));
    EXPECT_TRUE(within.Handler->Names.empty()) << "nor tells anybody";
    EXPECT_TRUE(within.History->WasActivated("TicketsNewestOffer1"));

    Saved after;
    // Exactly the saved end, which already counts as over.
    after.Clock->SetUnixSeconds(before.Clock->GetCurrentTimeStamp() + 30 * 60);
    const OfferPtr dropped = after.Tickets();
    after.Load(saved);
    EXPECT_FALSE(dropped->GetContent());
}

TEST(OffersSaveTest, AnOfferUnknownToTheTableOrWithABoughtOrMissingContentIsDroppedAtLoad) {
    Saved saved;
    const OfferPtr kept = saved.Add("Kept", "Big");
    const OfferPtr bought = saved.Add("Bought", "NoAds");
    const OfferPtr missing = saved.Add("Missing", "Big");
    saved.Buy("NoAds");
    // The end lies a minute ahead, so none of the drops comes from time: "Gone" has no offer,
    // "NoAds" is bought and "Removed" is not in the catalogue, with no fallback to the offer's own
    // "Big". "Kept" stands last and so also shows that a dropped entry does not stop those after
    // it.
    const std::int64_t end = saved.Clock->GetCurrentTimeStamp() + 60;
    saved.Load(Json{{"Offers",
                     {{"ActiveOffers",
                       {{{"Name", "Gone"}, {"ContentName", "Big"}, {"DeactivationTimeStamp", end}},
                        {{"Name", "Bought"}, {"ContentName", "NoAds"}, {"DeactivationTimeStamp", end}},
                        {{"Name", "Missing"}, {"ContentName", "Removed"}, {"DeactivationTimeStamp", end}},
                        {{"Name", "Kept"}, {"ContentName", "Big"}, {"DeactivationTimeStamp", end}}}}}}});
    EXPECT_EQ(saved.List->GetActiveOffers(), (std::vector<OfferPtr>{kept}));
}

TEST(OffersSaveTest, AMissingOrDamagedRecordGivesNoRunningOffersAndAStartFromTheClock) {
    const std::int64_t now = 1'700'000'000;
    const auto running = [now](std::int64_t end) {
        return Json::array({{{"Name", "Kept"}, {"ContentName", "Big"}, {"DeactivationTimeStamp", end}}});
    };
    // One bad value costs the whole record: the third case has a readable start of day 1 and
    // session 1, and still the start is taken anew as {4, 3}.
    const struct {
        const char* What;
        Json Save;
    } cases[] = {
        {"no record", Json::object()},
        {"not an object", Json{{"Offers", "broken"}}},
        {"a list that is not one",
         Json{{"Offers", {{"ActiveOffers", 5}, {"StartDay", 1}, {"StartSession", 1}}}}},
        {"an end beyond the clock's dates",
         Json{{"Offers",
               {{"ActiveOffers", running(std::numeric_limits<std::int64_t>::max())}, {"StartDay", 1}}}}},
        {"an end before them",
         Json{{"Offers",
               {{"ActiveOffers", running(std::numeric_limits<std::int64_t>::min())}, {"StartDay", 1}}}}},
        {"a negative count",
         Json{{"Offers",
               {{"ActiveOffers", running(now + 60)}, {"OffersShowCount", {{"Kept", -3}}}, {"StartDay", 1}}}}},
    };
    for (const auto& c : cases) {
        Saved saved;
        const OfferPtr kept = saved.Add("Kept", "Big");
        saved.Activator->ActivateIfAvailable("Kept");
        saved.History->MarkAsActivated("Old", {1, 1});
        saved.Load(c.Save);
        EXPECT_FALSE(kept->IsActive()) << c.What;
        EXPECT_FALSE(saved.History->WasActivated("Old")) << c.What;
        EXPECT_EQ(saved.History->StartPoint, (GamePoint{4, 3})) << c.What;
        // The 1 comes from the activation before the load; neither the -3 nor a default replaces
        // it.
        EXPECT_EQ(saved.List->GetShowCount("Kept"), 1) << c.What << ": counts in memory stay";
    }
}

TEST(OffersSaveTest, ANewGameClearsTheHistoryAndTakesItsStartOnceTheClockAllows) {
    Saved saved;
    saved.Tickets();
    saved.Activator->ActivateIfAvailable("TicketsNewestOffer1");
    saved.Controller.OnActivated(*saved.List->GetOffer("TicketsNewestOffer1"));
    saved.Clock->SetAvailable(false);
    saved.Record.Restart({});
    saved.Controller.OnRestarted();
    EXPECT_FALSE(saved.List->HasActiveOffers());
    EXPECT_TRUE(saved.History->Entries().empty());
    EXPECT_EQ(saved.History->StartPoint, GamePoint::Unknown()) << "not before the clock syncs";
    EXPECT_EQ(saved.List->GetShowCount("TicketsNewestOffer1"), 1) << "show counts carry on";

    saved.Clock->SetAvailable(true);
    // The sync gives the controller its second chance: the start is still unknown, so the current
    // point is taken.
    saved.Controller.OnSynced(saved.Clock->GetCurrentTimeStamp());
    EXPECT_EQ(saved.History->StartPoint, (GamePoint{4, 3}));
    const Json record = saved.Save()["Offers"];
    EXPECT_EQ(record["StartDay"], 3);
    EXPECT_EQ(record["StartSession"], 4);
    EXPECT_EQ(record["OffersShowCount"], Json::object()) << "neither running nor in the history";
}

TEST(OffersSaveTest, AnActivationBeforeTheRetentionDayIsKnownCountsAsNeverActivatedThatDay) {
    Saved saved;
    // A first launch not yet known.
    auto info = std::make_shared<GamePointInfo>(saved.Sessions,
                                                std::make_shared<ProjectUtils::RetentionInfo>(saved.Clock));
    // This controller's retention info never got a first launch, so the day is -1 while the
    // session is known as 4. One unknown half makes the point invalid.
    OffersHistoryController controller(info, saved.History);
    const OfferPtr offer = saved.Add("Daily", "Big");
    saved.Activator->ActivateIfAvailable("Daily");
    controller.OnActivated(*offer);
    EXPECT_EQ(saved.History->GetActivationPoint("Daily"), (GamePoint{4, -1}));
    EXPECT_FALSE(saved.History->GetActivationPoint("Daily").IsValid());
}

}  // namespace
}  // namespace OffersSystem
