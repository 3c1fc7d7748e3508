/*
 * Tests the gradient on bare vertex lists, on quad meshes and on a polygon that shares its object.
 * The fixture supplies a live object, because ModifyMesh does nothing unless the effect is enabled
 * and its object active. Lists passed straight to ModifyVertices skip that test and show the blend
 * alone.
 */
#include "util/graphics/Gradient.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/UIVertex.h"
#include "util/graphics/Polygon.h"

namespace GraphicUtils {
namespace {

using engine::Rgba;
using engine::widgets::Mesh;
using engine::widgets::UIVertex;

// Holds one engine per test, with a gradient on a fresh object. The raw pointers lead into the
// engine's scene, so they must not be used beyond the fixture's life.
class GradientTest : public ::testing::Test {
protected:
    GradientTest() {
        engine::Log::SetConsoleEnabled(false);
        m_Object = m_Engine.GetScenes().GetActiveScene().CreateObject("Panel");
        m_Gradient = m_Object->AddComponent<Gradient>();
    }
    ~GradientTest() override { engine::Log::SetConsoleEnabled(true); }

    engine::Engine m_Engine;
    engine::GameObject* m_Object = nullptr;
    Gradient* m_Gradient = nullptr;
};

TEST_F(GradientTest, DefaultsBlendWhiteAtTheTopIntoBlackAtTheBottom) {
    EXPECT_EQ(m_Gradient->GetType(), Gradient::Type::Vertical);
    EXPECT_EQ(m_Gradient->GetStartColor(), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(m_Gradient->GetEndColor(), (Rgba{0, 0, 0, 255}));
    Mesh mesh;
    // The reddish colour must vanish entirely: the quad spans Y 0 to 100, so its corners lie at
    // the two ends of the blend and become pure black or white.
    mesh.AddQuad({0.0f, 0.0f, 10.0f, 100.0f}, {200, 10, 10, 255});
    m_Gradient->ModifyMesh(mesh);
    for (const UIVertex& v : mesh.GetVertices()) {
        EXPECT_EQ(v.Colour, v.Position.Y == 0.0f ? (Rgba{0, 0, 0, 255}) : (Rgba{255, 255, 255, 255}));
    }
}

// One axis to test, with three points at the start, middle and end of its span.
struct AxisCase {
    const char* Name;
    Gradient::Type Type;
    engine::Vector2 Low, Middle, High;
};

class GradientAxisTest : public GradientTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(GradientAxisTest, EndColourAtTheLowEndStartAtTheHighEndAndTheBlendBetween) {
    const AxisCase& c = GetParam();
    m_Gradient->SetType(c.Type);
    // Red falls from start to end while green rises, and blue and alpha have spans of their own,
    // so swapped ends or channels would show.
    m_Gradient->SetColors({255, 0, 100, 255}, {55, 200, 0, 0});
    // The other coordinate runs against the gradient's, so reading the wrong axis shows.
    std::vector<UIVertex> list{{c.Middle, {}, {}}, {c.High, {}, {}}, {c.Low, {}, {}}};
    // The points are listed middle, high, low, so the ends must be found by coordinate and not by
    // place in the list.
    m_Gradient->ModifyVertices(list);
    EXPECT_EQ(list[2].Colour, (Rgba{55, 200, 0, 0}));
    EXPECT_EQ(list[1].Colour, (Rgba{255, 0, 100, 255}));
    // Halfway, each channel cut to a whole number: 155, 100, 50, 127.5 -> 127.
    EXPECT_EQ(list[0].Colour, (Rgba{155, 100, 50, 127}));
}

// Each run is named after its axis, which tells the two apart in the test report.
INSTANTIATE_TEST_SUITE_P(
    Axes, GradientAxisTest,
    ::testing::Values(AxisCase{"Vertical", Gradient::Type::Vertical, {100, 0}, {50, 50}, {0, 100}},
                      AxisCase{"Horizontal", Gradient::Type::Horizontal, {0, 100}, {50, 50}, {100, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GradientTest, TheMeshBecomesAPlainTriangleListOfTheSamePositions) {
    Mesh mesh;
    mesh.AddQuad({0.0f, 0.0f, 10.0f, 20.0f}, {});
    // Taken before the change, since it fixes the order in which the positions must come back.
    std::vector<UIVertex> before = mesh.GetTriangleStream();
    m_Gradient->ModifyMesh(mesh);
    // A quad is two triangles; with nothing shared between them that makes six vertices, indexed
    // in plain running order.
    ASSERT_EQ(mesh.GetVertices().size(), 6u);
    EXPECT_EQ(mesh.GetIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(mesh.GetVertices()[i].Position, before[i].Position);
        EXPECT_EQ(mesh.GetVertices()[i].Uv, before[i].Uv);
    }
}

TEST_F(GradientTest, AFlatSpanTakesTheEndColour) {
    m_Gradient->SetColors({255, 255, 255, 255}, {10, 20, 30, 40});
    // X varies but the default axis is vertical, and every Y is 5, so the span is zero.
    std::vector<UIVertex> list{{{0, 5}, {}, {}}, {{10, 5}, {}, {}}, {{20, 5}, {}, {}}};
    m_Gradient->ModifyVertices(list);
    for (const UIVertex& v : list) {
        EXPECT_EQ(v.Colour, (Rgba{10, 20, 30, 40}));
    }
}

TEST_F(GradientTest, AnInactiveEffectOrAnEmptyMeshIsLeftAlone) {
    Mesh mesh;
    mesh.AddQuad({0.0f, 0.0f, 10.0f, 20.0f}, {1, 2, 3, 4});
    // A full copy, so that vertices and indices can both be compared after the calls.
    Mesh original = mesh;

    m_Gradient->SetEnabled(false);
    m_Gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh.GetVertices(), original.GetVertices());
    EXPECT_EQ(mesh.GetIndices(), original.GetIndices());

    // Now the effect is enabled but its object is not active; either one alone is enough to stop
    // the recolouring.
    m_Gradient->SetEnabled(true);
    m_Object->SetActive(false);
    m_Gradient->ModifyMesh(mesh);
    EXPECT_EQ(mesh.GetVertices(), original.GetVertices());

    m_Object->SetActive(true);
    // With the effect active again, only the emptiness of the mesh can stop it.
    Mesh empty;
    m_Gradient->ModifyMesh(empty);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.GetVertices().empty());
}

TEST_F(GradientTest, RecoloursAPolygonOnItsObjectWithTheColoursSetLast) {
    auto* polygon = m_Object->AddComponent<Polygon>();
    polygon->SetColour({9, 9, 9, 255});
    // Three corners make a single triangle, so the stream keeps their order: two on the base at Y
    // 0, then the tip at Y 40.
    polygon->SetVertices({{{0.0f, 0.0f}, {}}, {{1.0f, 0.0f}, {}}, {{0.5f, 1.0f}, {}}});
    m_Gradient->SetStartColor({0, 0, 255, 255});
    m_Gradient->SetEndColor({255, 0, 0, 255});

    Mesh mesh;
    ASSERT_TRUE(polygon->PopulateMesh({0.0f, 0.0f, 100.0f, 40.0f}, mesh));
    // Reaches the gradient through the object, with no direct call to it, and so covers its role
    // as a mesh modifier.
    engine::widgets::ApplyMeshModifiers(*m_Object, mesh);
    std::vector<UIVertex> stream = mesh.GetTriangleStream();
    ASSERT_EQ(stream.size(), 3u);
    // The base takes the end colour and the tip the start colour; nothing of the polygon's own {9,
    // 9, 9} remains.
    EXPECT_EQ(stream[0].Colour, (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(stream[1].Colour, (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(stream[2].Colour, (Rgba{0, 0, 255, 255}));
}

}  // namespace
}  // namespace GraphicUtils
