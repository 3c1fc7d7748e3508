/*
 * Checks the fit of one fixed canvas into several output sizes, and the mapping of points between
 * the two spaces. The parameterised test compares scale and offsets with a table, then sends two
 * canvas corners to output pixels and one inner point there and back. A second test feeds sizes
 * without area, which must give an empty fit.
 */
#include "render/Letterbox.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

constexpr Vector2 Canvas{390.0f, 844.0f};

struct FitCase {
    const char* Name;
    Vector2 Output;
    float Scale;
    float OffsetX;
    float OffsetY;
};

class LetterboxFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFitTest, ScalesUniformlyAndCentres) {
    const FitCase& c = GetParam();
    Letterbox fit = Letterbox::Fit(c.Output, Canvas);
    EXPECT_FLOAT_EQ(fit.Scale, c.Scale);
    EXPECT_FLOAT_EQ(fit.OffsetX, c.OffsetX);
    EXPECT_FLOAT_EQ(fit.OffsetY, c.OffsetY);
    // The canvas's corners land on the fitted rectangle, and come back.
    Vector2 topLeft = fit.ToOutput({0.0f, Canvas.Y});
    Vector2 bottomRight = fit.ToOutput({Canvas.X, 0.0f});
    EXPECT_FLOAT_EQ(topLeft.X, c.OffsetX);
    EXPECT_FLOAT_EQ(topLeft.Y, c.OffsetY);
    EXPECT_NEAR(bottomRight.X, c.OffsetX + Canvas.X * c.Scale, 1e-3);
    EXPECT_NEAR(bottomRight.Y, c.OffsetY + Canvas.Y * c.Scale, 1e-3);
    Vector2 back = fit.ToCanvas(fit.ToOutput({100.0f, 200.0f}));
    EXPECT_NEAR(back.X, 100.0f, 1e-3);
    EXPECT_NEAR(back.Y, 200.0f, 1e-3);
}

// In "Wide" the height limits the scale to 1, so 1000 - 390 = 610 pixels are left over, 305 of
// them on the left. "OddBars" leaves a single pixel, half of which would be 0.5; the expected
// offset is 0 because offsets are whole pixels.
INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxFitTest,
                         ::testing::Values(FitCase{"Exact", {390, 844}, 1.0f, 0, 0},
                                           FitCase{"Double", {780, 1688}, 2.0f, 0, 0},
                                           FitCase{"Wide", {1000, 844}, 1.0f, 305, 0},
                                           FitCase{"Tall", {390, 1000}, 1.0f, 0, 78},
                                           FitCase{"WideHalf", {800, 422}, 0.5f, 302, 0},
                                           FitCase{"OddBars", {391, 844}, 1.0f, 0, 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(LetterboxTest, NoAreaGivesAnEmptyFit) {
    EXPECT_TRUE(Letterbox::Fit({0, 0}, Canvas).IsEmpty());
    EXPECT_TRUE(Letterbox::Fit({390, 0}, Canvas).IsEmpty());
    EXPECT_TRUE(Letterbox::Fit({390, 844}, {0, 0}).IsEmpty());
    EXPECT_EQ(Letterbox::Fit({0, 0}, Canvas).ToCanvas({10, 10}), (Vector2{}));
}

}  // namespace
}  // namespace engine::render
