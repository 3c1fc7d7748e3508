
/*
 * Checks the request counting of the load indicator, first against the overlay in a built game
 * scene and then against a bare overlay attached by hand. The fixture resolves the indicator from
 * the container and looks the overlay up by its path, so the tests observe the same object the
 * indicator drives.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/widgets/Image.h"
#include "shell/scene/loading/DefaultLoadIndicator.h"
#include "shell/scene/loading/ILoadIndicator.h"
#include "shell/scene/loading/LoadIndicatorBehaviour.h"
#include "shell/scene/testing/SceneWorld.h"

namespace GameView {
namespace {

using engine::GameObject;

class LoadIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bindings must be in place before Build, whose injector fills the scene's components
        // from the container.
        World.InstallScene();
        World.Build();
        World.Tick();
        Indicator = World.Container.Resolve<DefaultLoadIndicator>();
        Overlay = World.Find("Canvas/LoadIndicator");
    }
    Testing::SceneWorld World;
    std::shared_ptr<DefaultLoadIndicator> Indicator;
    GameObject* Overlay = nullptr;
};

TEST_F(LoadIndicatorTest, ShowsWithTheFirstRequestAndGoesWithTheLast) {
    // Both the interface and the class must resolve to one instance, or the requests would be
    // counted apart.
    ASSERT_EQ(World.Container.Resolve<ILoadIndicator>(), Indicator);
    Indicator->Show(false);
    Indicator->Show(false);
    EXPECT_TRUE(Overlay->IsActiveSelf());
    EXPECT_TRUE(World.Find("Canvas/LoadIndicator/Spinner")->IsActiveSelf());
    // An opacity of 0.5 gives 0.5 * 255 + 0.5 = 128.
    EXPECT_EQ(Overlay->GetComponent<engine::widgets::Image>()->GetColour().A, 128);
    Indicator->Hide();
    EXPECT_TRUE(Overlay->IsActiveSelf());
    Indicator->Hide();
    EXPECT_FALSE(Overlay->IsActiveSelf());
    EXPECT_EQ(Indicator->ShowCounters(), 0);
}

TEST_F(LoadIndicatorTest, AnInvisibleFirstRequestBlocksWithoutShowingAndStaysSo) {
    Indicator->Show(true);
    // The count is already 1, so this request never reaches the overlay and its visible flag has
    // no effect.
    Indicator->Show(false);
    EXPECT_TRUE(Overlay->IsActiveSelf());
    EXPECT_EQ(Overlay->GetComponent<engine::widgets::Image>()->GetColour().A, 0);
    EXPECT_FALSE(World.Find("Canvas/LoadIndicator/Spinner")->IsActiveSelf());
}

TEST_F(LoadIndicatorTest, AnUnmatchedHideNeverTakesTheCountBelowZero) {
    Indicator->Hide();
    Indicator->Hide();
    EXPECT_EQ(Indicator->ShowCounters(), 0);
    // The next request shows the overlay as any first one does.
    Indicator->Show(false);
    EXPECT_EQ(Indicator->ShowCounters(), 1);
    EXPECT_TRUE(Overlay->IsActiveSelf());
}

TEST(DefaultLoadIndicatorTest, ARequestWithoutAnOverlayCountsAndALaterOverlayWaitsForTheNextFirst) {
    engine::Engine engine;
    GameObject* object = engine.GetScenes().GetActiveScene().CreateObject("Overlay");
    auto* overlay = object->AddComponent<LoadIndicatorBehaviour>();
    // Starts switched off, so that an active object later can only come from ShowOverlay.
    object->SetActive(false);
    DefaultLoadIndicator indicator;
    indicator.Show(false);
    // Attaching does not replay the request counted before it.
    indicator.SetBehaviour(overlay);
    EXPECT_FALSE(object->IsActiveSelf());
    // The count goes from 1 to 2, which is not a first request.
    indicator.Show(false);
    EXPECT_FALSE(object->IsActiveSelf());
    indicator.Hide();
    // Back to zero, so the next Show counts as a first one.
    indicator.Hide();
    EXPECT_FALSE(object->IsActiveSelf());
    indicator.Show(false);
    EXPECT_TRUE(object->IsActiveSelf());
}

}  // namespace
}  // namespace GameView
