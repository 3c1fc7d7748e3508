/*
 * Checks the quad's geometry, the round trip through the triangle stream, and that mesh modifiers
 * run in the order their components were added. The first two work on a bare Mesh; the last needs
 * an Engine to create objects in its active scene.
 */
#include "engine/widgets/Mesh.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/IMeshModifier.h"
#include "engine/widgets/UIVertex.h"

namespace engine::widgets {
namespace {

TEST(MeshTest, QuadIsTwoTrianglesOverTheRectangle) {
    Mesh mesh;
    mesh.AddQuad({10.0f, 20.0f, 30.0f, 40.0f}, Rgba{1, 2, 3, 4});
    std::vector<UIVertex> stream = mesh.GetTriangleStream();
    ASSERT_EQ(stream.size(), 6u);
    EXPECT_EQ(stream[0].Position, (Vector2{10.0f, 20.0f}));
    EXPECT_EQ(stream[1].Position, (Vector2{40.0f, 20.0f}));
    EXPECT_EQ(stream[2].Position, (Vector2{40.0f, 60.0f}));
    // The quad's indices run 0, 1, 2, 0, 2, 3, so the last stream entry is the fourth corner, the
    // upper-left one: y is 20 + 40 = 60.
    EXPECT_EQ(stream[5].Position, (Vector2{10.0f, 60.0f}));
    EXPECT_EQ(stream[2].Uv, (Vector2{1.0f, 1.0f}));
    for (const UIVertex& v : stream) {
        EXPECT_EQ(v.Colour, (Rgba{1, 2, 3, 4}));
    }
}

TEST(MeshTest, TriangleStreamReplacesTheMeshAndDropsAPartialTriangle) {
    Mesh mesh;
    mesh.AddQuad({0.0f, 0.0f, 1.0f, 1.0f}, {});
    std::vector<UIVertex> stream = mesh.GetTriangleStream();
    stream[0].Colour = {0, 0, 0, 255};
    stream.push_back(stream[1]);  // a fragment of a third triangle
    mesh.SetTriangleStream(stream);
    // The quad had four vertices; the stream repeats the two on the diagonal, so six come back,
    // and the seventh entry is dropped.
    EXPECT_EQ(mesh.GetVertices().size(), 6u);
    EXPECT_EQ(mesh.GetIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mesh.GetTriangleStream()[0].Colour, (Rgba{0, 0, 0, 255}));

    mesh.SetTriangleStream({});
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_TRUE(mesh.GetVertices().empty());
}

// Writes its mark into a log, so the order of modifiers shows.
class Stamp final : public Behaviour, public IMeshModifier {
public:
    explicit Stamp(std::string* log, char mark) : m_Log(log), m_Mark(mark) {}
    void ModifyMesh(Mesh& mesh) override { *m_Log += m_Mark; }

private:
    std::string* m_Log;
    char m_Mark;
};

// The plain object goes through ApplyMeshModifiers too: a log of exactly "ab" shows that it added
// nothing and that each stamp ran once.
TEST(MeshTest, ModifiersOfTheObjectRunInComponentOrder) {
    Engine engine;
    GameObject* plain = engine.GetScenes().GetActiveScene().CreateObject("Plain");
    GameObject* object = engine.GetScenes().GetActiveScene().CreateObject("Effects");
    std::string log;
    object->AddComponent<Stamp>(&log, 'a');
    object->AddComponent<Stamp>(&log, 'b');

    EXPECT_FALSE(HasMeshModifiers(*plain));
    EXPECT_TRUE(HasMeshModifiers(*object));
    Mesh mesh;
    ApplyMeshModifiers(*plain, mesh);
    ApplyMeshModifiers(*object, mesh);
    EXPECT_EQ(log, "ab");
}

}  // namespace
}  // namespace engine::widgets
