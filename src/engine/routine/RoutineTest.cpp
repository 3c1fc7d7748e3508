/*
 * Steps Routine objects by hand through MoveNext, with no engine or clock, so a yielded wait is
 * merely reported by GetCurrent and never waited for. MoveNext runs the body to its next yield and
 * returns true, or returns false once the body has ended. The tests use this to pin down how
 * nested routines, progress, exceptions and destruction behave inside a single step.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Yields count times and then needs one more step to log "end", for which MoveNext returns false.
// With a count of 4 the fractions are 0.25, 0.5, 0.75 and 1; with 0 the loop, and so the division,
// is skipped. The log is held by reference and must outlive the routine.
Routine Steps(std::vector<std::string>& log, int count) {
    for (int i = 1; i <= count; ++i) {
        log.push_back("step " + std::to_string(i));
        co_yield Progress{static_cast<float>(i) / count};
    }
    log.push_back("end");
}

TEST(RoutineTest, HandSteppingRunsToEachYieldWhateverItWaitsFor) {
    std::vector<std::string> log;
    Routine routine = [](std::vector<std::string>& log) -> Routine {
        log.push_back("a");
        co_yield WaitForSeconds{100.0f};
        log.push_back("b");
        co_yield WaitUntil{[] { return false; }};
        log.push_back("c");
    }(log);

    EXPECT_TRUE(log.empty());  // starts suspended
    EXPECT_FALSE(routine.IsDone());
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_TRUE(std::holds_alternative<WaitForSeconds>(routine.GetCurrent()));
    EXPECT_TRUE(routine.MoveNext());
    EXPECT_TRUE(std::holds_alternative<WaitUntil>(routine.GetCurrent()));
    // This call does run code, logging "c"; false means that the body ended without another yield.
    // The call after it runs nothing.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_TRUE(routine.IsDone());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_THAT(log, ElementsAre("a", "b", "c"));
}

TEST(RoutineTest, FractionIsTheLastProgressYielded) {
    std::vector<std::string> log;
    Routine routine = Steps(log, 4);
    // Before a first Progress the fraction reads 0. After the end it keeps the last value, as the
    // final check shows.
    EXPECT_EQ(routine.GetFraction(), 0.0f);
    std::vector<float> fractions;
    while (routine.MoveNext()) {
        fractions.push_back(routine.GetFraction());
    }
    EXPECT_THAT(fractions, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(routine.GetFraction(), 1.0f);
}

TEST(RoutineTest, EmptyRoutineIsDone) {
    Routine routine;
    EXPECT_TRUE(routine.IsDone());
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(routine.GetFraction(), 0.0f);
    // With nothing to report, the current instruction reads as NextFrame.
    EXPECT_TRUE(std::holds_alternative<NextFrame>(routine.GetCurrent()));
}

TEST(RoutineTest, NestedRoutineStepsAreTheOutersStepsAndItsProgressShows) {
    std::vector<std::string> log;
    Routine outer = [](std::vector<std::string>& log) -> Routine {
        log.push_back("outer start");
        co_yield Progress{0.1f};
        co_yield Steps(log, 2);
        log.push_back("outer after nested");
        co_yield EndOfFrame{};
        log.push_back("outer end");
    }(log);

    std::vector<std::string> seen;
    while (outer.MoveNext()) {
        // to_string writes 0.100000, cut here to "0.10". The nested routine's 1/2 replaces the
        // outer 0.1, and EndOfFrame carries no progress, so 1.00 stays. The nested "end" is not
        // seen because the outer routine logs its own line in the same step.
        seen.push_back(log.back() + " @" + std::to_string(outer.GetFraction()).substr(0, 4));
    }
    // The nested routine's first step runs in the step that yields it, and the outer goes on in
    // the step in which the nested one ends.
    EXPECT_THAT(seen,
                ElementsAre("outer start @0.10", "step 1 @0.50", "step 2 @1.00", "outer after nested @1.00"));
    EXPECT_EQ(log.back(), "outer end");
}

TEST(RoutineTest, NestedWaitIsTheCurrentInstruction) {
    Routine outer = []() -> Routine {
        co_yield []() -> Routine { co_yield WaitForSecondsRealtime{2.0f}; }();
    }();
    ASSERT_TRUE(outer.MoveNext());
    // The caller sees the innermost wait, not the nested Routine, so it can wait correctly without
    // knowing about nesting.
    ASSERT_TRUE(std::holds_alternative<WaitForSecondsRealtime>(outer.GetCurrent()));
    EXPECT_EQ(std::get<WaitForSecondsRealtime>(outer.GetCurrent()).Seconds, 2.0f);
    EXPECT_FALSE(outer.MoveNext());
}

TEST(RoutineTest, EmptyOrFinishedNestedRoutineLetsTheOuterGoOnInTheSameStep) {
    int reached = 0;
    Routine outer = [](int& reached) -> Routine {
        co_yield Routine();
        reached = 1;
        co_yield []() -> Routine { co_return; }();
        reached = 2;
        co_yield NextFrame{};
        reached = 3;
    }(reached);
    // A single step passes both nested routines, the empty one and the one that returns at once,
    // and stops at NextFrame with reached at 2.
    EXPECT_TRUE(outer.MoveNext());
    EXPECT_EQ(reached, 2);
    EXPECT_FALSE(outer.MoveNext());
    EXPECT_EQ(reached, 3);
}

TEST(RoutineTest, ExceptionEndsTheRoutineAndIsRethrownOnce) {
    Routine routine = []() -> Routine {
        co_yield NextFrame{};
        throw std::runtime_error("broken step");
    }();
    EXPECT_TRUE(routine.MoveNext());
    // The exception leaves through MoveNext and the routine counts as done from then on, so the
    // next call returns false instead of throwing again.
    EXPECT_THROW(routine.MoveNext(), std::runtime_error);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_FALSE(routine.MoveNext());
}

TEST(RoutineTest, NestedExceptionIsThrownAtTheOutersYield) {
    std::string caught;
    Routine outer = [](std::string& caught) -> Routine {
        try {
            co_yield []() -> Routine {
                co_yield NextFrame{};
                throw std::runtime_error("inner failed");
            }();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
        co_yield Progress{1.0f};
    }(caught);
    EXPECT_TRUE(outer.MoveNext());
    // In this one step the inner routine throws, the outer catches it at its co_yield and goes on
    // to yield Progress, hence true.
    EXPECT_TRUE(outer.MoveNext());
    EXPECT_EQ(caught, "inner failed");
    EXPECT_EQ(outer.GetFraction(), 1.0f);
    EXPECT_FALSE(outer.MoveNext());

    Routine uncaught = []() -> Routine { co_yield []() -> Routine { throw std::logic_error("deep"); }(); }();
    // The inner routine's first step runs within the outer's first, so with no handler the
    // exception passes through both levels in one call.
    EXPECT_THROW(uncaught.MoveNext(), std::logic_error);
    EXPECT_TRUE(uncaught.IsDone());
}

TEST(RoutineTest, DestroyingASuspendedRoutineReleasesItsLocalsAndNestedOnes) {
    struct Guard {
        int& Count;
        ~Guard() { ++Count; }
    };
    int released = 0;
    {
        Routine outer = [](int& released) -> Routine {
            Guard guard{released};
            co_yield [](int& released) -> Routine {
                Guard inner{released};
                co_yield NextFrame{};
            }(released);
        }(released);
        // One step brings both routines to a yield, so both guards are alive. Before it, neither
        // body would have begun and there would be no guard to release.
        outer.MoveNext();
        // Moving hands over the suspended coroutine without destroying it: released stays 0 and
        // the source acts like an empty routine. Both guards go when moved leaves the scope.
        Routine moved = std::move(outer);
        EXPECT_TRUE(outer.IsDone());
        EXPECT_EQ(released, 0);
    }
    EXPECT_EQ(released, 2);
}

}  // namespace
}  // namespace engine
