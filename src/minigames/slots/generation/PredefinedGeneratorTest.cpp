/*
 * Plays whole spins in a slot world and checks the tape by the outcomes a recording handler hears.
 * The cases cover the exact contents of a cycle, saving and loading in the middle of one, repair
 * of bad records and the start of a new life. Seeds are fixed, so each run is repeatable, yet most
 * checks count outcomes per group, which holds for any order of the draws. The last test works on
 * a single group with a random source pinned to the top of its range.
 */
#include "minigames/slots/generation/PredefinedGenerator.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "minigames/slots/generation/PredefinedGeneratorStateSaveHandler.h"
#include "minigames/slots/generation/SlotsGenerators.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/testing/RecordingSlotsHandler.h"
#include "minigames/testing/SlotsWorld.h"

namespace SlotsIntegration {
namespace {

using ProjectUtils::BigNumber;
using Testing::RecordingSlotsHandler;
using Testing::SlotsWorld;

using Counts = std::map<std::string, int>;

// Counts the outcomes from one index up to, but not including, another; the caller keeps both
// within the list.
Counts CountOf(const std::vector<std::string>& outcomes, std::size_t from, std::size_t to) {
    Counts counts;
    for (std::size_t i = from; i < to; ++i) {
        ++counts[outcomes[i]];
    }
    return counts;
}

// A world whose spins all come from the tape: a job income of 1000 makes every bet 100, the clock
// is not synchronised (no big win), the jackpot is 8000 spins away and nothing is queued.
class TapeTest : public testing::Test {
protected:
    explicit TapeTest(std::uint64_t seed = 11) : World(std::make_unique<SlotsWorld>(seed)) { Join(*World); }

    void Join(SlotsWorld& world) {
        world.Payments.SetNet(1000);
        // The handler is held by address, so the recorder has to stay alive while the world spins.
        world.Get<SlotsDispatcher>()->AddHandler(&Heard);
    }
    void Spins(SlotsWorld& world, int count) {
        for (int i = 0; i < count; ++i) {
            world.Spin();
        }
    }

    std::unique_ptr<SlotsWorld> World;
    RecordingSlotsHandler Heard;
};

TEST_F(TapeTest, TheFirstHundredSpinsDealGroupZeroAndGroupOneComesWithFullCharges) {
    // The group's entries add up to 100, so these spins use up every charge whatever the order.
    Spins(*World, 100);
    EXPECT_EQ(CountOf(Heard.Outcomes, 0, 100),
              (Counts{{"x0", 72}, {"x3", 17}, {"x5", 9}, {"x10", 1}, {"t", 1}}));
    const auto tape = World->Get<PredefinedGenerator>();
    // The step to group 1 is made by the hundredth spin itself, not by the one after it.
    EXPECT_EQ(tape->GetCurrentGroupIndex(), 1u);
    EXPECT_EQ(tape->GetCurrentGroupCharges(),
              (TapeCharges{{{"x0", 80}, {"x3", 8}, {"x5", 8}, {"x10", 1}, {"x15", 2}, {"t", 1}}}));
}

TEST_F(TapeTest, ACycleOfTheSixGroupsPays570TimesTheBetAndSixTickets) {
    Spins(*World, 600);
    ASSERT_EQ(Heard.Bets.size(), 600u);
    for (const BigNumber bet : Heard.Bets) {
        ASSERT_EQ(bet, BigNumber(100));
    }
    // The groups pay 106, 104, 75, 115, 90 and 80 times the bet, which makes 570, and at a bet of
    // 100 that is 57000 coins.
    EXPECT_EQ(Heard.CoinsPaid(), BigNumber(57000));
    // Each group holds a single "t" entry, so six groups give six tickets.
    EXPECT_EQ(World->TicketsProcessor->Count, 6u);
    EXPECT_EQ(World->Stars->Count, 0u);
    // The balance falls by 600 bets of 100 and rises by the winnings, so the cycle costs the
    // player 3000 coins.
    EXPECT_EQ(World->Coins->Value(), BigNumber(1e9 - 60000 + 57000));
    const Counts groups[] = {
        {{"x0", 72}, {"x3", 17}, {"x5", 9}, {"x10", 1}, {"t", 1}},
        {{"x0", 80}, {"x3", 8}, {"x5", 8}, {"x10", 1}, {"x15", 2}, {"t", 1}},
        {{"x0", 87}, {"x3", 5}, {"x5", 5}, {"x10", 1}, {"x25", 1}, {"t", 1}},
        {{"x0", 88}, {"x3", 5}, {"x5", 3}, {"x10", 1}, {"x25", 1}, {"x50", 1}, {"t", 1}},
        {{"x0", 80}, {"x3", 10}, {"x5", 7}, {"x10", 1}, {"x15", 1}, {"t", 1}},
        {{"x0", 90}, {"x3", 5}, {"x5", 3}, {"x50", 1}, {"t", 1}},
    };
    // Spins are cut into slices of a hundred. A group that left a charge over or dealt one too
    // many would upset its own slice and the next.
    for (std::size_t group = 0; group < 6; ++group) {
        EXPECT_EQ(CountOf(Heard.Outcomes, group * 100, group * 100 + 100), groups[group])
            << "group " << group;
    }
    EXPECT_EQ(World->Get<PredefinedGenerator>()->GetCurrentGroupIndex(), 0u) << "the tape cycles";
}

TEST_F(TapeTest, TheRecordAfterTheFirstSpinOfALifeThatDrewALoss) {
    // Seeds until the first tape spin is a loss, as three in four are.
    for (std::uint64_t seed = 1;; ++seed) {
        SlotsWorld world(seed);
        world.Payments.SetNet(1000);
        RecordingSlotsHandler heard;
        world.Get<SlotsDispatcher>()->AddHandler(&heard);
        world.Spin();
        if (heard.Outcomes.front() == "x0") {
            // Only "x0" has gone down, from 72 to 71, and the entries stand in the group's order,
            // as the record is compared as text.
            EXPECT_EQ(world.Save().at("SlotsTape").dump(),
                      R"({"Charges":{"x0":71,"x3":17,"x5":9,"x10":1,"t":1},"Group":0})");
            break;
        }
        // Seeds 1 to 20 are tried at most, so a tape that dealt no losses would fail the test and
        // not loop for ever.
        ASSERT_LT(seed, 20u);
    }
}

TEST_F(TapeTest, ASaveAndReloadMidCycleChangesNothingThatFollows) {
    Spins(*World, 600);
    const std::vector<std::string> straight = Heard.Outcomes;

    // The same life saved after 250 spins and loaded into a new game that goes on drawing as the
    // first one would.
    RecordingSlotsHandler before;
    // The same seed as the fixture's world, so these 250 spins repeat the start of the straight
    // run.
    SlotsWorld first(11);
    first.Payments.SetNet(1000);
    first.Get<SlotsDispatcher>()->AddHandler(&before);
    Spins(first, 250);
    const SaveSystem::Json save = first.Save();
    // Starts from another seed on purpose: the draws are made to match by copying the first
    // world's random state after the load, which leaves the save to account for the tape alone.
    SlotsWorld second(99);
    RecordingSlotsHandler after;
    second.Payments.SetNet(1000);
    second.Get<SlotsDispatcher>()->AddHandler(&after);
    second.Load(save);
    // Saving straight after the load has to give back the same record, which shows that nothing
    // was lost on the way in.
    EXPECT_EQ(second.Save().at("SlotsTape"), save.at("SlotsTape"));
    *second.Random = *first.Random;
    // 250 spins before the save and 350 after it make the full cycle of 600.
    Spins(second, 350);
    std::vector<std::string> joined = before.Outcomes;
    joined.insert(joined.end(), after.Outcomes.begin(), after.Outcomes.end());
    EXPECT_EQ(joined, straight);

    // With draws of its own the rest of the cycle still deals exactly what the tape had left.
    SlotsWorld third(12345);
    RecordingSlotsHandler other;
    third.Payments.SetNet(1000);
    third.Get<SlotsDispatcher>()->AddHandler(&other);
    third.Load(save);
    // Carries over the tickets won before the save, so that the final count covers both parts of
    // the cycle.
    third.TicketsProcessor->Count = first.TicketsProcessor->Count;
    Spins(third, 350);
    // The order differs with this seed, but the remaining charges do not, so the two parts still
    // add up to the cycle's 57000.
    EXPECT_EQ(before.CoinsPaid() + other.CoinsPaid(), BigNumber(57000));
    EXPECT_EQ(third.TicketsProcessor->Count, 6u);
}

// Group and Charges are what the tape must hold after the record is loaded, not what the record
// says.
struct RecordCase {
    const char* Name;
    const char* Record;
    std::size_t Group;
    TapeCharges Charges;
};

// The repairs differ in reach. A negative count drops the whole record, so its group 2 becomes a
// full group 0, while an unreadable group alone falls back to 0 and keeps the count of 3 beside
// it. A name the group lacks is ignored, and the valid names next to it still count.
TEST_F(TapeTest, ALoadedRecordIsRepaired) {
    const TapeCharges full0{{{"x0", 72}, {"x3", 17}, {"x5", 9}, {"x10", 1}, {"t", 1}}};
    const RecordCase cases[] = {
        {"an index beyond the groups", R"({"Charges": {}, "Group": 7})", 0, full0},
        {"a count beyond the maximum", R"({"Charges": {"x0": 500, "x3": 2}, "Group": 0})", 0,
         TapeCharges{{{"x0", 72}, {"x3", 2}}}},
        {"an emptied group", R"({"Charges": {}, "Group": 4})", 4,
         TapeCharges{{{"x0", 80}, {"x3", 10}, {"x5", 7}, {"x10", 1}, {"x15", 1}, {"t", 1}}}},
        {"names of no entry", R"({"Charges": {"x50": 1, "x5": 3}, "Group": 1})", 1, TapeCharges{{{"x5", 3}}}},
        {"a negative count", R"({"Charges": {"x0": -4}, "Group": 2})", 0, full0},
        {"a group of no number", R"({"Charges": {"x0": 3}, "Group": "one"})", 0, TapeCharges{{{"x0", 3}}}},
        {"no record", "null", 0, full0},
    };
    for (const RecordCase& c : cases) {
        SaveSystem::Json save = SaveSystem::Json::object();
        save["SlotsTape"] = SaveSystem::Json::parse(c.Record);
        // One world takes all the records in turn, so each load also has to replace the place left
        // by the case before it.
        World->Load(save);
        const auto tape = World->Get<PredefinedGenerator>();
        EXPECT_EQ(tape->GetCurrentGroupIndex(), c.Group) << c.Name;
        EXPECT_EQ(tape->GetCurrentGroupCharges(), c.Charges) << c.Name;
    }
}

TEST_F(TapeTest, ANewLifeStartsTheTapeAgain) {
    // Stops halfway through group 1, so that both the index and the charges have something to
    // reset.
    Spins(*World, 150);
    World->Restart();
    const auto tape = World->Get<PredefinedGenerator>();
    EXPECT_EQ(tape->GetCurrentGroupIndex(), 0u);
    EXPECT_EQ(tape->GetCurrentGroupCharges(),
              (TapeCharges{{{"x0", 72}, {"x3", 17}, {"x5", 9}, {"x10", 1}, {"t", 1}}}));
}

// Draws at the very top of the range: the float draw gives its upper end.
class TopOfRange final : public ProjectUtils::IRandom {
public:
    int Range(int min, int) override { return min; }
    // The walk in SelectCombination finds no entry for this value, which is what brings its
    // fallback into play.
    float Range(float, float max) override { return max; }
};

TEST(PredefinedCombinationsGroupTest, ADrawOnTheTotalTakesTheFirstEntryThatStillHasACharge) {
    auto random = std::make_shared<TopOfRange>();
    // All the entries share one generator, since only their names and charges are checked here.
    auto pays = std::make_shared<FullLineCombination>(1, 5);
    std::vector<PredefinedCombination> entries;
    entries.emplace_back("x0", pays, 2);
    entries.emplace_back("x3", pays, 1);
    entries.emplace_back("x5", pays, 2);
    PredefinedCombinationsGroup group(random, std::move(entries));
    // "x0" is not named, so it drops to 0 and becomes an empty entry in front of the two that can
    // be dealt.
    group.SetCharges(TapeCharges{{{"x3", 1}, {"x5", 2}}});

    // The draw lands on the total (3) and no entry's charges exceed what is left of it.
    EXPECT_EQ(group.SelectCombination().Name(), "x3");
    // Selecting costs nothing, so "x3" still had its charge and gives it up here. That leaves a
    // total of 2 on "x5", which the next draw again lands on exactly.
    group.Generate(3, 9);
    EXPECT_EQ(group.GetCharges(), (TapeCharges{{{"x5", 2}}}));
    group.Generate(3, 9);
    group.Generate(3, 9);
    // Three charges and three deals: had the fallback picked the empty "x0" even once, a charge
    // would be left over.
    EXPECT_TRUE(group.IsEmpty());
    for (const auto& entry : group.Combinations()) {
        EXPECT_EQ(entry.Charges(), 0u) << entry.Name() << " never goes below 0";
    }
}

}  // namespace
}  // namespace SlotsIntegration
