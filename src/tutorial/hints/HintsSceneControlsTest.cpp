/*
 * Checks the two scene behaviours on a widget stage: what a launch control passes to its launcher,
 * and where the bob has its target as time is stepped. The animation test is one timeline, so each
 * wait adds to those before it and the expected heights depend on their sum.
 */
#include "tutorial/hints/HintsSceneControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "shell/testing/WidgetStage.h"

namespace Tutorial {
namespace {

class RecordingLauncher final : public IHintsSequenceLauncher {
public:
    bool IsRunning() const override { return false; }
    bool IsHintsAvailable() const override { return true; }
    // Keeps the names in call order and remembers whether a handler ever came, so one flag covers
    // all the launches.
    void StartSequence(const std::string& name, std::function<void(bool)> completionHandler) override {
        Started.push_back(name);
        HadHandler = HadHandler || static_cast<bool>(completionHandler);
    }
    std::vector<std::string> Started;
    bool HadHandler = false;
};

class HintsSceneControlsTest : public GameView::Testing::WidgetStage, public ::testing::Test {};

TEST_F(HintsSceneControlsTest, ALaunchControlStartsItsOwnHintOrTheOneItIsGivenWithoutAHandler) {
    auto launcher = std::make_shared<RecordingLauncher>();
    auto* control = m_Root->AddComponent<HintsSequenceLaunchBehaviour>();
    control->Init(std::shared_ptr<IHintsSequenceLauncher>(launcher));
    control->Hint = "Store";
    control->Launch();
    control->Launch("Food");
    EXPECT_EQ(launcher->Started, (std::vector<std::string>{"Store", "Food"}));
    EXPECT_FALSE(launcher->HadHandler) << "nobody waits for what a control starts";

    // Init is not called here, so the launcher stays null and Launch must do nothing; the count
    // stays at the two earlier starts.
    auto* unbound = m_Root->CreateChild("Unbound")->AddComponent<HintsSequenceLaunchBehaviour>();
    unbound->Hint = "Store";
    unbound->Launch();
    EXPECT_EQ(launcher->Started.size(), 2u);
}

TEST_F(HintsSceneControlsTest, TheAttentionAnimationBobsUpAndBackThenRestsAndStopsWhereItStarted) {
    engine::GameObject* target = m_Root->CreateChild("Target");
    engine::RectTransform& rect = target->GetRectTransform();
    // An offset start shows that enabling resets both axes, X included, though the bob itself only
    // moves Y.
    rect.SetAnchoredPosition({5.0f, 3.0f});
    auto* animation = m_Root->AddComponent<HintsAttentionAnimationBehaviour>();
    animation->Target = &rect;
    animation->Duration = 0.5f;
    animation->OffsetY = 20.0f;
    animation->Cooldown = 1.0f;
    // The component was enabled when it was added, so the root is switched off and on to make
    // OnEnable run with Target set.
    m_Root->SetActive(false);
    m_Root->SetActive(true);
    EXPECT_EQ(rect.GetAnchoredPosition().X, 0.0f) << "enabling puts the target home";
    EXPECT_EQ(rect.GetAnchoredPosition().Y, 0.0f);

    animation->Run();
    ASSERT_TRUE(animation->IsRunning());
    // A quarter second is half of the rise: sin(45 degrees) * 20 is about 14.1, between the two
    // bounds.
    Seconds(0.25f);
    const float rising = rect.GetAnchoredPosition().Y;
    EXPECT_GT(rising, 10.0f) << "an ease-out covers more than half the way in half the time";
    EXPECT_LT(rising, 20.0f);
    Seconds(0.25f);
    EXPECT_NEAR(rect.GetAnchoredPosition().Y, 20.0f, 0.5f);
    Seconds(0.5f);
    EXPECT_NEAR(rect.GetAnchoredPosition().Y, 0.0f, 0.5f);
    // Now 1.9 seconds in: the rise and fall took 1.0 and the rest lasts until 2.0.
    Seconds(0.9f);
    EXPECT_NEAR(rect.GetAnchoredPosition().Y, 0.0f, 0.5f) << "it rests";
    // At 2.3 seconds the second loop is 0.3 into its rise, about 16 high, well over the bound.
    Seconds(0.4f);
    EXPECT_GT(rect.GetAnchoredPosition().Y, 5.0f) << "and bobs again";
    EXPECT_EQ(rect.GetAnchoredPosition().X, 0.0f);

    animation->Stop();
    EXPECT_FALSE(animation->IsRunning());
    EXPECT_EQ(rect.GetAnchoredPosition().Y, 0.0f);
    Seconds(0.3f);
    EXPECT_EQ(rect.GetAnchoredPosition().Y, 0.0f);

    // Stopped again in mid-rise, this time through OnDisable, which must also bring the target
    // home.
    animation->Run();
    Seconds(0.2f);
    animation->SetEnabled(false);
    EXPECT_FALSE(animation->IsRunning()) << "disabling stops it";
    EXPECT_EQ(rect.GetAnchoredPosition().Y, 0.0f);
}

}  // namespace
}  // namespace Tutorial
