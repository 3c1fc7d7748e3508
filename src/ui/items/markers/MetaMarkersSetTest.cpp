/*
 * Drives one MetaMarkersSet over a shared fake whose four flags the test sets directly, then
 * checks the answer for a null info.
 */
#include "ui/items/markers/MetaMarkersSet.h"

#include <gtest/gtest.h>

#include <memory>

namespace Markers {
namespace {

class FakeMetaInfo final : public GameView::IMetaMarkersInfo {
public:
    bool IsBuildingAvailable() const override { return Available; }
    bool IsBuildingFinished() const override { return Finished; }
    bool IsBuildingConfirmed() const override { return Confirmed; }
    bool HasAvailableNewQuests() const override { return NewQuests; }
    bool Available = false;
    bool Finished = false;
    bool Confirmed = false;
    bool NewQuests = false;
};

TEST(MetaMarkersSetTest, TheSpaceportLightsTheMarkerUntilItStandsThenTheNewQuestsDo) {
    // The set keeps this same object, so rewriting the flags between cases changes what the one
    // set answers.
    auto info = std::make_shared<FakeMetaInfo>();
    const MetaMarkersSet set("Meta", info);
    struct Case {
        bool Available, Finished, Confirmed, NewQuests, Marked;
    };
    // Confirmation picks which flags count. In the first row new quests are ignored because
    // nothing is confirmed yet; in the fourth, Available no longer lights the marker once
    // Confirmed is true and there are no quests.
    for (const Case& c : {Case{false, false, false, true, false}, Case{true, false, false, false, true},
                          Case{false, true, false, false, true}, Case{true, false, true, false, false},
                          Case{false, false, true, true, true}}) {
        *info = FakeMetaInfo{};
        info->Available = c.Available;
        info->Finished = c.Finished;
        info->Confirmed = c.Confirmed;
        info->NewQuests = c.NewQuests;
        EXPECT_EQ(set.IsMarked("Meta"), c.Marked) << c.Available << c.Finished << c.Confirmed << c.NewQuests;
        EXPECT_FALSE(set.IsMarked("Job"));
    }
    EXPECT_FALSE(MetaMarkersSet("Meta", nullptr).IsMarked("Meta")) << "no rocket, no marker";
}

}  // namespace
}  // namespace Markers
