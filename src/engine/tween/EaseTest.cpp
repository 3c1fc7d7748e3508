/*
 * Checks every curve against one table of midpoints, then the clamping, the symmetry of the InOut
 * curves and the default. A new ease needs a row in the table, and an InOut one also needs an
 * entry in the symmetry list, because neither is derived from the enum.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine::tween {
namespace {

struct EaseCase {
    const char* Name;
    Ease Kind;
    // Expected value at t = 0.5; below 0 or above 1 where the curve overshoots.
    float Half;
};

// Midpoints worked out by hand from each curve's formula.
const EaseCase Cases[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InSine", Ease::InSine, 1.0f - std::numbers::sqrt2_v<float> / 2.0f},
    {"OutSine", Ease::OutSine, std::numbers::sqrt2_v<float> / 2.0f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InQuart", Ease::InQuart, 0.0625f},
    {"OutQuart", Ease::OutQuart, 0.9375f},
    {"InOutQuart", Ease::InOutQuart, 0.5f},
    {"InExpo", Ease::InExpo, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.5f},
    {"InBack", Ease::InBack, -0.0876975f},
    {"OutBack", Ease::OutBack, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InElastic", Ease::InElastic, -0.015625f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
    {"InBounce", Ease::InBounce, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"InOutBounce", Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const EaseCase& c : Cases) {
        // Names the failing row, since all rows share the same assertions.
        SCOPED_TRACE(c.Name);
        EXPECT_FLOAT_EQ(Evaluate(c.Kind, 0.0f), 0.0f);
        // The tolerance absorbs float rounding in the trigonometric and power curves.
        EXPECT_NEAR(Evaluate(c.Kind, 0.5f), c.Half, 1e-5f);
        EXPECT_FLOAT_EQ(Evaluate(c.Kind, 1.0f), 1.0f);
    }
}

// Without the clamp, InQuad would give 0.25 at -0.5 and 2.25 at 1.5.
TEST(EaseTest, ProgressOutsideTheTweenIsClamped) {
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FLOAT_EQ(Evaluate(c.Kind, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Evaluate(c.Kind, 1.5f), 1.0f);
    }
}

TEST(EaseTest, InOutEasesAreSymmetricAroundTheMiddle) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutExpo,
                   Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        for (float t : {0.1f, 0.3f, 0.45f}) {
            // Points equally far from the middle must add up to 1: InOutQuad gives 0.18 at 0.3 and
            // 0.82 at 0.7. The times avoid 0.5, which the table covers.
            EXPECT_NEAR(Evaluate(e, t) + Evaluate(e, 1.0f - t), 1.0f, 1e-5f)
                << static_cast<int>(e) << " at " << t;
        }
    }
}

TEST(EaseTest, DefaultIsOutQuad) {
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace engine::tween
