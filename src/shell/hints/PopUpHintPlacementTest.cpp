/*
 * Checks the placement arithmetic on an area of 1080 by 1920. The inset and the minimum size are
 * compared directly, while ForSource runs through a table of sources and locations. Each row
 * becomes a test of its own, named by its Label and compared edge by edge.
 */
#include "shell/hints/PopUpHintPlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace GameView {
namespace {

using engine::Rect;

TEST(PopUpHintPlacementTest, ConstraintsAndMinimumSizeOfTheArea) {
    // Offset comes off both ends: 1080 - 100 = 980 and 1920 - 100 = 1820.
    EXPECT_EQ(PopUpHintPlacement::Constraints({1080.0f, 1920.0f}), (Rect{50.0f, 50.0f, 980.0f, 1820.0f}));
    EXPECT_EQ(PopUpHintPlacement::MinSize({1080.0f, 1920.0f}), (engine::Vector2{360.0f, 216.0f}));
}

// Rectangles are written as x, y, width and height, although the test compares edges. Label
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct PlacementCase {
    const char* Label;
    Rect Source;
    PopUpHintLocation Location;
    Rect Expected;
};

class PopUpHintPlacementCases : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PopUpHintPlacementCases, HintRectangleBesideTheSource) {
    const PlacementCase& c = GetParam();
    const Rect rect = PopUpHintPlacement::ForSource({1080.0f, 1920.0f}, c.Source, c.Location);
    EXPECT_NEAR(rect.XMin(), c.Expected.XMin(), 0.01f);
    EXPECT_NEAR(rect.XMax(), c.Expected.XMax(), 0.01f);
    EXPECT_NEAR(rect.YMin(), c.Expected.YMin(), 0.01f);
    EXPECT_NEAR(rect.YMax(), c.Expected.YMax(), 0.01f);
}

// LeftOfTheSource, traced: the source's centre is at y 950, with 920 of room above and 900 below,
// so the span is 50 to 1850 and the height 1800. The right edge is 700 - 50 = 650, which leaves a
// width of 600 from the bound at 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, PopUpHintPlacementCases,
    ::testing::Values(
        // Room left 50, right 930: widened to 360, to the right of the tighter left side.
        PlacementCase{
            "CenterNearTheLeftEdge", {80, 940, 40, 40}, PopUpHintLocation::Center, {50, 50, 360, 1820}},
        // Near the right edge the widening goes to the left.
        PlacementCase{
            "CenterNearTheRightEdge", {960, 940, 40, 40}, PopUpHintLocation::Center, {670, 50, 360, 1820}},
        // Near the top the extra height goes down.
        PlacementCase{
            "CenterNearTheTop", {500, 1840, 80, 20}, PopUpHintLocation::Center, {50, 1654, 980, 216}},
        // Only the constraints bound it: a thin strip above.
        PlacementCase{"UpBelowTheTop", {500, 1760, 80, 40}, PopUpHintLocation::Up, {50, 1850, 980, 20}},
        PlacementCase{"LeftOfTheSource", {700, 900, 100, 100}, PopUpHintLocation::Left, {50, 50, 600, 1800}},
        PlacementCase{
            "RightOfTheSource", {200, 900, 100, 100}, PopUpHintLocation::Right, {350, 50, 680, 1800}},
        PlacementCase{"BelowTheSource", {500, 900, 80, 100}, PopUpHintLocation::Bottom, {50, 50, 980, 800}},
        PlacementCase{
            "AnyOtherValue", {500, 900, 80, 100}, static_cast<PopUpHintLocation>(7), {50, 50, 980, 1820}}),
    [](const auto& info) { return std::string(info.param.Label); });

}  // namespace
}  // namespace GameView
