/*
 * Feeds the frame clock made-up frame lengths, so results do not depend on a real clock. A table
 * covers single frames at different lengths and scales, and separate tests cover sums over frames
 * and refused settings.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/Time.h"

#include "engine/testing/LogCapture.h"

namespace engine {
namespace {

// Real and Scale go in; the other numbers are what a single frame on a fresh Time must give.
struct FrameCase {
    const char* Name;
    float Real;
    float Scale;
    float Delta;
    float Unscaled;
    double Realtime;
};

class TimeFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(TimeFrameTest, DeltaIsCappedAndScaledWhileRealtimeTakesTheWholeDelta) {
    const FrameCase& c = GetParam();
    Time time;
    time.SetTimeScale(c.Scale);
    time.BeginFrame(c.Real);
    EXPECT_FLOAT_EQ(time.GetDeltaTime(), c.Delta);
    EXPECT_FLOAT_EQ(time.GetUnscaledDeltaTime(), c.Unscaled);
    EXPECT_DOUBLE_EQ(time.GetRealtimeSinceStartup(), c.Realtime);
    // Holds because this is the first frame: the total starts at 0 and takes the scaled delta
    // once.
    EXPECT_DOUBLE_EQ(time.GetTime(), time.GetDeltaTime());
    EXPECT_EQ(time.GetFrameCount(), 1);
}

constexpr float Cap = Time::DefaultMaximumDeltaTime;

// LongStopFast shows that a scaled delta may exceed the cap, since the cut to Cap comes before the
// factor 10. Each Name becomes part of a test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Frames, TimeFrameTest,
                         ::testing::Values(FrameCase{"Plain", 0.25f, 1.0f, 0.25f, 0.25f, 0.25},
                                           FrameCase{"Paused", 0.25f, 0.0f, 0.0f, 0.25f, 0.25},
                                           FrameCase{"Fast", 0.25f, 10.0f, 2.5f, 0.25f, 0.25},
                                           FrameCase{"LongStop", 7200.0f, 1.0f, Cap, Cap, 7200.0},
                                           FrameCase{"LongStopFast", 7200.0f, 10.0f, Cap * 10.0f, Cap,
                                                     7200.0},
                                           FrameCase{"Negative", -1.0f, 1.0f, 0.0f, 0.0f, 0.0},
                                           FrameCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(),
                                                     1.0f, 0.0f, 0.0f, 0.0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TimeTest, SumsFramesAndCountsThem) {
    Time time;
    EXPECT_EQ(time.GetFrameCount(), 0);
    time.BeginFrame(0.25f);
    // A new scale counts from the next frame on: 0.25 * 1 + 0.25 * 2 = 0.75, while the unscaled
    // sum stays 0.5.
    time.SetTimeScale(2.0f);
    time.BeginFrame(0.25f);
    EXPECT_EQ(time.GetFrameCount(), 2);
    EXPECT_DOUBLE_EQ(time.GetTime(), 0.75);
    EXPECT_DOUBLE_EQ(time.GetUnscaledTime(), 0.5);
    EXPECT_DOUBLE_EQ(time.GetRealtimeSinceStartup(), 0.5);
}

TEST(TimeTest, RefusesNegativeScaleAndNonPositiveCap) {
    testing::LogCapture log;
    Time time;
    time.SetTimeScale(-1.0f);
    time.SetMaximumDeltaTime(0.0f);
    EXPECT_EQ(time.GetTimeScale(), 1.0f);
    EXPECT_EQ(time.GetMaximumDeltaTime(), Time::DefaultMaximumDeltaTime);
    EXPECT_EQ(log.Errors.size(), 2u);

    // A valid cap is still accepted after a refused one, and cuts the 1 s frame to 0.1 s.
    time.SetMaximumDeltaTime(0.1f);
    time.BeginFrame(1.0f);
    EXPECT_FLOAT_EQ(time.GetDeltaTime(), 0.1f);
}

}  // namespace
}  // namespace engine
