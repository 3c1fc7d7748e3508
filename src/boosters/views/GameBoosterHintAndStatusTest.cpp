/*
 * Tests two small booster views directly, without the panel: one that switches objects by timer
 * status and one that explains a booster in a hint. Each view is added by hand to the canvas of a
 * PanelWorld and driven through its public methods, and hints are read back from the world's
 * record of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boosters/testing/PanelWorld.h"
#include "boosters/views/GameBoosterHintBehaviour.h"
#include "boosters/views/GameBoosterHintsText.h"
#include "boosters/views/GameBoosterStatusBehaviour.h"
#include "engine/GameObject.h"

namespace GameBoosters {
namespace {

TEST(GameBoosterStatusBehaviourTest, OnlyTheObjectsOfTheGivenStatusShow) {
    Testing::PanelWorld world;
    world.Build();
    engine::GameObject& root = *world.Find("Canvas");
    auto* view = root.AddComponent<GameBoosterStatusBehaviour>();
    engine::GameObject* idle = root.CreateChild("Idle");
    engine::GameObject* running = root.CreateChild("Running");
    engine::GameObject* waiting = root.CreateChild("Waiting");
    // One object stands under two statuses and one entry has no object, so the view has to show an
    // object if any of its entries matches and has to pass over null.
    view->Targets = {{TimerStatus::Idle, idle},
                     {TimerStatus::Active, running},
                     {TimerStatus::Paused, waiting},
                     {TimerStatus::Active, waiting},
                     {TimerStatus::Idle, nullptr}};
    view->UpdateStatus(TimerStatus::Active);
    EXPECT_FALSE(idle->IsActiveSelf());
    EXPECT_TRUE(running->IsActiveSelf());
    EXPECT_TRUE(waiting->IsActiveSelf()) << "listed under both";
    view->UpdateStatus(TimerStatus::Idle);
    EXPECT_TRUE(idle->IsActiveSelf());
    EXPECT_FALSE(running->IsActiveSelf());
    EXPECT_FALSE(waiting->IsActiveSelf());
}

class GameBoosterHintBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts are bound before the world is built. SpeedUp has an empty text on purpose, to
        // differ from a booster that is missing altogether.
        World.Container.Bind<GameBoosterHintsText>().FromInstance(std::make_shared<GameBoosterHintsText>(
            GameBoosterHintsText{"GUI/NoConnection", {{"Income", "Hints/Income"}, {"SpeedUp", ""}}}));
        World.Build();
        engine::GameObject& root = *World.Find("Canvas");
        Hint = root.CreateChild("Hint")->AddComponent<GameBoosterHintBehaviour>();
        // A component added by hand gets its dependencies here; without them ShowHint returns at
        // once and every test would see no hints.
        Hint->InjectFrom(World.Container);
    }

    Testing::PanelWorld World;
    GameBoosterHintBehaviour* Hint = nullptr;
};

TEST_F(GameBoosterHintBehaviourTest, AnIdleBoosterSaysNothingAWaitingOneTellsOfTheConnection) {
    Hint->SetBooster("Income");
    // No status has been given yet, and the behaviour starts as Idle.
    Hint->ShowHint();
    EXPECT_TRUE(World.Hints->Hints.empty()) << "idle";
    // While paused the connection text is chosen whatever the booster is, so Income's own text
    // must not appear.
    Hint->UpdateStatus(TimerStatus::Paused);
    Hint->ShowHint();
    ASSERT_EQ(World.Hints->Hints.size(), 1u);
    EXPECT_EQ(World.Hints->Hints[0].Text, "GUI/NoConnection");
    EXPECT_EQ(World.Hints->Hints[0].Source, nullptr) << "no target: a hint of its own";
    EXPECT_FALSE(World.Hints->Hints[0].Pinned);
}

TEST_F(GameBoosterHintBehaviourTest, ARunningBoosterTellsWhatItDoesAtItsTarget) {
    Hint->Target = &Hint->GetRectTransform();
    Hint->Location = GameView::PopUpHintLocation::Bottom;
    Hint->UpdateStatus(TimerStatus::Active);
    // SpeedUp finds an empty text and Unknown finds none, so of the three calls only the one for
    // Income reaches the hint manager.
    for (const char* booster : {"SpeedUp", "Unknown", "Income"}) {
        Hint->SetBooster(booster);
        Hint->ShowHint();
    }
    ASSERT_EQ(World.Hints->Hints.size(), 1u) << "an empty or missing text shows nothing";
    EXPECT_EQ(World.Hints->Hints[0].Text, "Hints/Income");
    EXPECT_EQ(World.Hints->Hints[0].Source, &Hint->GetRectTransform());
    EXPECT_EQ(World.Hints->Hints[0].Location, GameView::PopUpHintLocation::Bottom);
    EXPECT_TRUE(World.Hints->Hints[0].Pinned);
}

}  // namespace
}  // namespace GameBoosters
