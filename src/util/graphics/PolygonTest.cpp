/*
 * Tests how a polygon turns anchors and offsets into positions, texture coordinates and triangles.
 * Each test fills a mesh directly from a given rectangle, so no engine or scene is needed.
 */
#include "util/graphics/Polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace GraphicUtils {
namespace {

using engine::Rect;
using engine::Rgba;
using engine::Vector2;
using engine::widgets::Mesh;

// Saves the cast in the checks; the index must be below the vertex count, as nothing tests it
// here.
Vector2 PositionOf(const Mesh& mesh, int i) {
    return mesh.GetVertices()[static_cast<std::size_t>(i)].Position;
}

TEST(PolygonTest, ATriangleFillsTheBaseAndTheMiddleOfTheTopEdge) {
    Polygon polygon;
    polygon.SetColour({10, 20, 30, 200});
    polygon.SetTint({128, 128, 128, 128});  // the renderer applies the tint, not the mesh
    polygon.SetVertices({{{0.0f, 0.0f}, {}}, {{1.0f, 0.0f}, {}}, {{0.5f, 1.0f}, {}}});
    Mesh mesh;
    // The rectangle runs from 10 to 110 in X and from 20 to 70 in Y, so the anchor {0.5, 1} lands
    // at {60, 70}.
    ASSERT_TRUE(polygon.PopulateMesh({10.0f, 20.0f, 100.0f, 50.0f}, mesh));
    ASSERT_EQ(mesh.GetVertices().size(), 3u);
    EXPECT_EQ(PositionOf(mesh, 0), (Vector2{10.0f, 20.0f}));
    EXPECT_EQ(PositionOf(mesh, 1), (Vector2{110.0f, 20.0f}));
    EXPECT_EQ(PositionOf(mesh, 2), (Vector2{60.0f, 70.0f}));
    EXPECT_EQ(mesh.GetIndices(), (std::vector<int>{0, 1, 2}));
    for (const auto& v : mesh.GetVertices()) {
        EXPECT_EQ(v.Colour, (Rgba{10, 20, 30, 200}));
        EXPECT_EQ(v.Uv, (Vector2{(v.Position.X - 10.0f) / 100.0f, (v.Position.Y - 20.0f) / 50.0f}));
    }
}

TEST(PolygonTest, TrianglesFanFromTheFirstCorner) {
    Polygon polygon;
    polygon.SetVertices(
        {{{0.0f, 0.0f}, {}}, {{1.0f, 0.0f}, {}}, {{1.0f, 0.5f}, {}}, {{0.5f, 1.0f}, {}}, {{0.0f, 0.5f}, {}}});
    Mesh mesh;
    polygon.PopulateMesh({0.0f, 0.0f, 10.0f, 10.0f}, mesh);
    // Five corners give three triangles, all sharing corner 0.
    EXPECT_EQ(mesh.GetIndices(), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
}

TEST(PolygonTest, FewerThanThreeCornersClearTheMeshAndDrawNothing) {
    for (std::size_t count : {0u, 1u, 2u}) {
        Polygon polygon;
        polygon.SetVertices(std::vector<Polygon::Vertex>(count, {{0.5f, 0.5f}, {}}));
        Mesh mesh;
        // Filled beforehand, so the test proves the old contents are cleared and not merely that
        // nothing was added.
        mesh.AddQuad({0.0f, 0.0f, 1.0f, 1.0f}, {});
        EXPECT_TRUE(polygon.PopulateMesh({0.0f, 0.0f, 10.0f, 10.0f}, mesh)) << count;
        EXPECT_TRUE(mesh.IsEmpty()) << count;
        EXPECT_TRUE(mesh.GetVertices().empty()) << count;
    }
}

TEST(PolygonTest, AnchorsAreClampedForThePositionOnlyAndOffsetsShiftBoth) {
    Polygon polygon;
    // The first anchor clamps to 0, so X is 0 + 5, while its texture X stays unclamped: -0.5 +
    // 5/50 = -0.4. The second clamps to 1, giving X 50, and its offset lowers Y from 100 to 90.
    polygon.SetVertices({{{-0.5f, 0.0f}, {5.0f, 0.0f}}, {{1.5f, 0.0f}, {0.0f, -10.0f}}, {{0.5f, 1.0f}, {}}});
    Mesh mesh;
    polygon.PopulateMesh({0.0f, 100.0f, 50.0f, 40.0f}, mesh);
    EXPECT_EQ(PositionOf(mesh, 0), (Vector2{5.0f, 100.0f}));
    EXPECT_EQ(PositionOf(mesh, 1), (Vector2{50.0f, 90.0f}));
    EXPECT_EQ(mesh.GetVertices()[0].Uv, (Vector2{-0.5f + 5.0f / 50.0f, 0.0f}));
    EXPECT_EQ(mesh.GetVertices()[1].Uv, (Vector2{1.5f, -10.0f / 40.0f}));
}

TEST(PolygonTest, AFlatRectangleKeepsTextureCoordinatesFinite) {
    Polygon polygon;
    polygon.SetVertices({{{0.0f, 0.0f}, {3.0f, 3.0f}}, {{1.0f, 0.0f}, {}}, {{0.5f, 1.0f}, {}}});
    Mesh mesh;
    // With no width or height, 3 / 0 would be infinite; the offset still moves the position but
    // adds nothing to the texture coordinate.
    polygon.PopulateMesh({0.0f, 0.0f, 0.0f, 0.0f}, mesh);
    EXPECT_EQ(PositionOf(mesh, 0), (Vector2{3.0f, 3.0f}));
    EXPECT_EQ(mesh.GetVertices()[0].Uv, (Vector2{0.0f, 0.0f}));
}

}  // namespace
}  // namespace GraphicUtils
