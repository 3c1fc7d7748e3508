/*
 * Checks the space behaviours through whole engine ticks: a test changes a place, camera or yaw,
 * ticks once, and reads the result from the object's rectangle.
 */
#include "engine/space/Transform3D.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

class SpaceTest : public ::testing::Test {
protected:
    SpaceTest() {
        m_Engine.GetScenes().Register("Space", [](Scene&) {});
        m_Engine.GetScenes().Load("Space");
        Root = m_Engine.GetScenes().GetActiveScene().CreateObject("Row");
        // The row is set off from the origin so that a child's world place differs from its local
        // one.
        Root->AddComponent<Transform3D>()->SetLocalPosition({4.0f, 0.0f, 0.0f});
        Camera = Root->CreateChild("Camera")->AddComponent<Camera3D>();
        Camera->SetFocalLength(100.0f);
    }

    Engine m_Engine;
    GameObject* Root = nullptr;
    Camera3D* Camera = nullptr;
};

TEST_F(SpaceTest, PlacesAddUpAlongTheParentsAndPanelsStandWhereTheCameraSeesThem) {
    GameObject* box = Root->CreateChild("Box");
    auto* place = box->AddComponent<Transform3D>();
    place->SetLocalPosition({1.0f, 2.0f, 10.0f});
    EXPECT_EQ(place->GetWorldPosition(), (Vector3{5.0f, 2.0f, 10.0f}));

    auto* panel = box->AddComponent<ProjectedPanel>();
    panel->m_Camera = Camera;
    // The camera is a child of the row but projects from its own position, so the row's offset of
    // 4 is not added to it.
    Camera->SetPosition({5.0f, 0.0f, 0.0f});
    m_Engine.Tick(0.1f);
    // Depth 10 with focal length 100 gives scale 10. The box is level with the camera in X, hence
    // 0, and 2 above it in Y, hence 20.
    EXPECT_FLOAT_EQ(box->GetRectTransform().GetLocalScale().X, 10.0f);
    EXPECT_FLOAT_EQ(box->GetRectTransform().GetAnchoredPosition().X, 0.0f);
    EXPECT_FLOAT_EQ(box->GetRectTransform().GetAnchoredPosition().Y, 20.0f);

    // Twice as far: half the size and half the way from the centre.
    place->SetLocalPosition({3.0f, 2.0f, 20.0f});
    m_Engine.Tick(0.1f);
    // The world place is now 7, 2, 20, so the scale is 100 / 20 = 5 and X is (7 - 5) * 5 = 10.
    EXPECT_FLOAT_EQ(box->GetRectTransform().GetLocalScale().Y, 5.0f);
    EXPECT_FLOAT_EQ(box->GetRectTransform().GetAnchoredPosition().X, 10.0f);

    // The depth becomes 20 - 30 = -10, which Project refuses.
    Camera->SetPosition({0.0f, 0.0f, 30.0f});
    m_Engine.Tick(0.1f);
    EXPECT_EQ(box->GetRectTransform().GetLocalScale().X, 0.0f) << "behind the camera";
}

TEST_F(SpaceTest, ATurningPicturesWidthFollowsTheCosineOfItsTurn) {
    struct Case {
        float Yaw;
        float Share;
    };
    const Case cases[] = {
        {0.0f, 1.0f}, {60.0f, 0.5f}, {180.0f, 1.0f}, {-60.0f, 0.5f}, {90.0f, TurningSprite::MinWidthShare}};
    GameObject* car = Root->CreateChild("Car");
    auto* turn = car->AddComponent<Transform3D>();
    car->AddComponent<TurningSprite>();
    // The height differs from the width so that the check on Y shows it is left alone while X is
    // overwritten.
    car->GetRectTransform().SetLocalScale({1.0f, 2.0f});
    for (const Case& c : cases) {
        turn->SetYaw(c.Yaw);
        m_Engine.Tick(0.1f);
        EXPECT_NEAR(car->GetRectTransform().GetLocalScale().X, c.Share, 1e-5f) << c.Yaw;
        EXPECT_FLOAT_EQ(car->GetRectTransform().GetLocalScale().Y, 2.0f);
    }
}

}  // namespace
}  // namespace engine
