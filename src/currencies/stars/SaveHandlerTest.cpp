/*
 * Runs lives and loads through the stars' save handlers and compares both the live objects and the
 * JSON that is written. The first test chains restarts on one StarsLife, so each row starts from
 * the snapshot the row before it left. The second loads both records, restarts, then loads an
 * empty object into the same life.
 */
#include "currencies/stars/SaveHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "currencies/stars/HardModeSaveHandler.h"
#include "currencies/stars/testing/StarsLife.h"

namespace MetaIntegration {
namespace {

struct NewLifeCase {
    const char* Name;
    // Stars the life ends with.
    std::uint32_t StarsBefore;
    // The mode of the life that begins, not of the one that ends.
    bool HardMode;
    bool Bankrupt;
    std::uint32_t StarsAfter;
    // The hard-mode snapshot after it; none when it is not written.
    std::optional<std::uint32_t> Snapshot;
};

// One player's lives in a row: each ends with its stars and the star of Job1.6 collected.
TEST(StarsSaveTest, ANewLifeKeepsTheStarsAsItsModeSaysAndEveryStarCanBeCollectedAgain) {
    // The order of the rows matters: the second stores 7, so the third ends with 10 yet starts
    // from 7; the fifth drops the snapshot, which lets the seventh take a new one of 3.
    const NewLifeCase lives[] = {
        {"a normal life", 5, false, false, 0, std::nullopt},
        {"the first hard-mode life takes the snapshot", 7, true, false, 7, 7},
        {"a later hard-mode life starts from it", 10, true, false, 7, 7},
        {"a bankruptcy in hard mode starts from it too", 11, true, true, 7, 7},
        {"a normal life ends the series", 9, false, false, 0, std::nullopt},
        {"a bankruptcy in a normal life", 4, false, true, 0, std::nullopt},
        {"a new series begins from the stars then", 3, true, false, 3, 3},
        {"a bankruptcy in a normal life drops the snapshot", 6, false, true, 0, std::nullopt},
    };
    Testing::StarsLife stars;
    for (const NewLifeCase& c : lives) {
        stars.Balance->Set(c.StarsBefore);
        // Marked anew in every row, so that the check after the restart cannot pass on a set that
        // was already empty.
        stars.Info->MarkAsActivated("Job1.6");

        stars.Restart(c.HardMode, c.Bankrupt);

        EXPECT_EQ(stars.Balance->Value(), c.StarsAfter) << c.Name;
        EXPECT_FALSE(stars.Info->IsActivated("Job1.6")) << c.Name;
        const SaveSystem::Json save = stars.Life.Save();
        EXPECT_EQ(save["Meta"],
                  (SaveSystem::Json{{"ActivatedItems", SaveSystem::Json::array()}, {"Stars", c.StarsAfter}}))
            << c.Name;
        if (c.Snapshot) {
            // A missing key gives a null value here, so an absent snapshot shows up as a failed
            // comparison.
            EXPECT_EQ(save.value("HardModeMeta", SaveSystem::Json()),
                      (SaveSystem::Json{{"Stars", *c.Snapshot}}))
                << c.Name;
        } else {
            EXPECT_FALSE(save.contains("HardModeMeta")) << c.Name;
        }
    }
}

TEST(StarsSaveTest, TheRecordsLoadAsTheyWereWrittenAndMissingOnesAsTheInitialState) {
    Testing::StarsLife stars;
    stars.Life.Load({{"Meta", {{"ActivatedItems", {"Job1.6", "House1"}}, {"Stars", 12}}},
                     {"HardModeMeta", {{"Stars", 3}}}});
    EXPECT_EQ(stars.Balance->Value(), 12u);
    EXPECT_TRUE(stars.Info->IsActivated("Job1.6"));
    EXPECT_TRUE(stars.Info->IsActivated("House1"));
    EXPECT_EQ(stars.Life.Save()["HardModeMeta"], (SaveSystem::Json{{"Stars", 3}}));
    // The load left the balance at 12; it is the restart that puts the snapshot's 3 into it.
    stars.Restart(true, false);
    EXPECT_EQ(stars.Balance->Value(), 3u) << "the loaded snapshot counts";

    // Without the records: no stars, nothing collected, no snapshot.
    stars.Info->MarkAsActivated("Job2.5");
    // The object holds neither record, so the handlers have to reset what the first load and the
    // mark above left behind.
    stars.Life.Load(SaveSystem::Json::object());
    EXPECT_EQ(stars.Balance->Value(), 0u);
    EXPECT_FALSE(stars.Info->IsActivated("Job2.5"));
    EXPECT_FALSE(stars.Life.Save().contains("HardModeMeta"));
    // 8 differs from both the empty balance and the old snapshot's 3, so the result shows which
    // one was used.
    stars.Balance->Set(8);
    stars.Restart(true, false);
    EXPECT_EQ(stars.Balance->Value(), 8u) << "without a snapshot the hard-mode life takes one";
    EXPECT_EQ(stars.Life.Save()["HardModeMeta"], (SaveSystem::Json{{"Stars", 8}}));
}

}  // namespace
}  // namespace MetaIntegration
