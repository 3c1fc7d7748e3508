/*
 * Tests the marker sets that are backed by one yes-or-no answer. A fake is shared with the set and
 * its flag flipped between checks, which shows that sets and already resolved markers read the
 * answer anew on each ask.
 */
#include "ui/items/markers/BankMarkersSet.h"

#include "ui/items/markers/IMarkersSet.h"

#include <gtest/gtest.h>

#include <memory>

namespace Markers {
namespace {

class FakeBank final : public GameView::IBankMarkersInfo {
public:
    bool HasFinishedDeposits() const override { return Finished; }
    bool Finished = false;
};

TEST(BankMarkersSetTest, TheBankMarkerShowsOnlyWhileADepositWaitsToBeCollected) {
    auto bank = std::make_shared<FakeBank>();
    const BankMarkersSet set("Bank", bank);
    EXPECT_FALSE(set.IsMarked("Bank"));
    bank->Finished = true;
    EXPECT_TRUE(set.IsMarked("Bank"));
    // The flag is still true here, so the name alone turns the answer off.
    EXPECT_FALSE(set.IsMarked("Business"));
    EXPECT_FALSE(BankMarkersSet("Bank", nullptr).IsMarked("Bank")) << "no bank, no marker";
}

TEST(BankMarkersSetTest, AResolvedBadgeFollowsTheDepositsAndOtherNamesResolveToNothing) {
    auto bank = std::make_shared<FakeBank>();
    const BankMarkersSet set("Bank", bank);
    // The marker refers back to the set, so the set must outlive it. Resolving once, before the
    // flips, shows that no answer is stored at that moment.
    const MarkerPtr marker = set.Resolve("Bank");
    // An ASSERT ends the test on null, since the next lines dereference the marker.
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->IsOn());
    bank->Finished = true;
    EXPECT_TRUE(marker->IsOn());
    bank->Finished = false;
    EXPECT_FALSE(marker->IsOn());
    // Null rather than a marker that is off, even though the bank itself is present.
    EXPECT_EQ(set.Resolve("Business"), nullptr);
    EXPECT_EQ(BankMarkersSet("Bank", nullptr).Resolve("Bank"), nullptr);
}

class FakePets final : public GameView::IPetsMarkersInfo {
public:
    bool HasHungryPets() const override { return Hungry; }
    bool Hungry = false;
};

TEST(BankMarkersSetTest, ThePetsMarkerFollowsTheirHungerUnderItsOwnName) {
    auto pets = std::make_shared<FakePets>();
    const PetsMarkersSet set("Pets", pets);
    const MarkerPtr marker = set.Resolve("Pets");
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(set.IsMarked("Pets"));
    pets->Hungry = true;
    EXPECT_TRUE(set.IsMarked("Pets"));
    EXPECT_TRUE(marker->IsOn());
    // The pets are hungry at this point, so this checks the name and not the flag.
    EXPECT_FALSE(set.IsMarked("Bank"));
    EXPECT_FALSE(PetsMarkersSet("Pets", nullptr).IsMarked("Pets"));
}

}  // namespace
}  // namespace Markers
