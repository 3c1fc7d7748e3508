/*
 * Checks the decorator through both IsMarked and resolved markers, using fakes for the progress
 * and the wrapped set. PassedStages changes its stages without counting, while CountedStages
 * raises a revision with each change and counts the questions put to it, which shows when a
 * resolved badge uses its kept answer.
 */
#include "ui/items/markers/TutorialMarkersSetDecorator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/items/markers/MarkersInstaller.h"

namespace Markers {
namespace {

class PassedStages final : public Tutorial::ITutorialProgress {
public:
    bool IsPassed(std::string_view stage) const override { return Passed.contains(stage); }
    std::set<std::string, std::less<>> Passed;
};

// Lights the names it holds.
class LitNames final : public IMarkersSet {
public:
    bool IsMarked(std::string_view name) const override { return Lit.contains(name); }
    MarkerPtr Resolve(std::string_view name) const override {
        // The name is copied because the view may not outlive the call. The set is captured by
        // pointer, so later changes to Lit show in markers already handed out, and the set must
        // outlive them.
        return MakeMarker([this, name = std::string(name)] { return Lit.contains(name); });
    }
    std::set<std::string, std::less<>> Lit;
};

// The businesses' badge during the first business's lesson, through both ways of asking.
TEST(TutorialMarkersSetDecoratorTest, TheBadgeIsLitFromTheLessonsStartUntilItsEnd) {
    struct Case {
        const char* Name;
        std::vector<std::string> Passed;
        bool InnerLit;
        bool Expected;
    };
    // The last two rows light the wrapped set outside the lesson's window, so a true answer there
    // can come only from it.
    const std::vector<Case> cases{
        {"before the lesson", {}, false, false},
        {"the intro passed", {"BusinessIntro"}, false, true},
        {"the business taken", {"BusinessIntro", "BusinessActivate"}, false, false},
        {"the end without the start", {"BusinessActivate"}, false, false},
        {"after the lesson a waiting business lights it", {"BusinessIntro", "BusinessActivate"}, true, true},
        {"before the lesson likewise", {}, true, true},
    };
    for (const Case& c : cases) {
        auto progress = std::make_shared<PassedStages>();
        progress->Passed.insert(c.Passed.begin(), c.Passed.end());
        auto inner = std::make_shared<LitNames>();
        if (c.InnerLit) {
            inner->Lit = {"Business"};
        }
        // The table spells the stages out while the decorator takes them from the installer, so
        // the cases also fail if those constants stop matching the table.
        const TutorialMarkersSetDecorator set("Business", inner, progress,
                                              std::string(MarkersInstaller::BusinessLessonStart),
                                              std::string(MarkersInstaller::BusinessLessonEnd));
        EXPECT_EQ(set.IsMarked("Business"), c.Expected) << c.Name;
        MarkerPtr marker = set.Resolve("Business");
        ASSERT_NE(marker, nullptr) << c.Name;
        EXPECT_EQ(marker->IsOn(), c.Expected) << c.Name;
    }
}

TEST(TutorialMarkersSetDecoratorTest, OtherNamesAndAGameWithoutTheTutorialGoToTheWrappedSet) {
    auto progress = std::make_shared<PassedStages>();
    progress->Passed = {"BusinessIntro"};
    auto inner = std::make_shared<LitNames>();
    inner->Lit = {"Bank"};
    const TutorialMarkersSetDecorator set("Business", inner, progress, "BusinessIntro", "BusinessActivate");
    EXPECT_TRUE(set.IsMarked("Bank"));
    EXPECT_FALSE(set.IsMarked("Pets"));
    MarkerPtr marker = set.Resolve("Business");
    EXPECT_TRUE(marker->IsOn());
    // This adds a stage behind the marker's back, with no revision counted by the fake, so the
    // next check needs the marker to ask the stages again.
    progress->Passed.insert("BusinessActivate");
    EXPECT_FALSE(marker->IsOn()) << "a resolved badge follows the stages";
    EXPECT_TRUE(set.Follows("Business", ProjectUtils::UpdateScope::Anything));

    // With a null progress the passed start stage has no effect: the name stays dark until the
    // wrapped set lights it, and Resolve returns the wrapped set's own marker.
    const TutorialMarkersSetDecorator alone("Business", inner, nullptr, "BusinessIntro", "BusinessActivate");
    EXPECT_FALSE(alone.IsMarked("Business"));
    inner->Lit.insert("Business");
    EXPECT_TRUE(alone.IsMarked("Business"));
    EXPECT_TRUE(alone.Resolve("Business")->IsOn());
}

// A progress that counts its changes: a resolved badge keeps its lesson's answer until they move.
class CountedStages final : public Tutorial::ITutorialProgress {
public:
    bool IsPassed(std::string_view stage) const override {
        // Counts every question, including those for stages that are not passed; mutable lets the
        // const method do so.
        ++Asked;
        return Passed.contains(stage);
    }
    std::uint64_t Revision() const override { return Changes; }
    void Pass(const std::string& stage) {
        Passed.insert(stage);
        ++Changes;
    }
    void Reset() {
        Passed.clear();
        ++Changes;
    }
    std::set<std::string, std::less<>> Passed;
    // Starts at 1 because the decorator keeps no answer for revision 0, and the test is about the
    // kept one.
    std::uint64_t Changes = 1;
    mutable int Asked = 0;
};

TEST(TutorialMarkersSetDecoratorTest, AResolvedBadgeFollowsTheCountedStagesAndAsksOnlyAfterAChange) {
    auto progress = std::make_shared<CountedStages>();
    auto inner = std::make_shared<LitNames>();
    const TutorialMarkersSetDecorator set("Business", inner, progress, "BusinessIntro", "BusinessActivate");
    MarkerPtr marker = set.Resolve("Business");
    EXPECT_FALSE(marker->IsOn());
    progress->Pass("BusinessIntro");
    EXPECT_TRUE(marker->IsOn());
    // Asked is 3 here: the first IsOn stopped after the start stage, and the second, at revision
    // 2, asked for both stages. The repeated call must leave it at 3.
    const int asked = progress->Asked;
    EXPECT_TRUE(marker->IsOn());
    EXPECT_EQ(progress->Asked, asked) << "nothing changed, nothing asked";
    progress->Pass("BusinessActivate");
    EXPECT_FALSE(marker->IsOn());
    // Clearing the stages still raises the revision, from 3 to 4. If it went back to an earlier
    // number, the marker could take its kept answer for a current one.
    progress->Reset();
    EXPECT_FALSE(marker->IsOn());
    progress->Pass("BusinessIntro");
    EXPECT_TRUE(marker->IsOn()) << "a new life's lesson lights it again";
}

}  // namespace
}  // namespace Markers
