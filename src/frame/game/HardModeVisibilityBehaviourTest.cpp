/*
 * Runs the behaviour through a real engine and container, once for each row of the table at the
 * end. A row decides whether a game record is bound and which of the two child objects exist. The
 * badge is built by the factory, so the record reaches the behaviour by injection, and one tick
 * then runs its start hook. Afterwards the children that exist must be active or inactive as the
 * row says.
 */
#include "frame/game/HardModeVisibilityBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frame/game/GameState.h"
#include "frame/objects/GameObjectFactory.h"

namespace ProjectUtils {
namespace {

struct Case {
    const char* Name;
    std::optional<bool> HardMode;  // none: no game record bound
    bool WithStandard;
    bool WithHard;
    bool StandardShown;
    bool HardShown;
};

class HardModeVisibilityBehaviourTest : public ::testing::TestWithParam<Case> {};

TEST_P(HardModeVisibilityBehaviourTest, ShowsTheObjectOfTheLifesModeWhenTheScreenStarts) {
    const Case& c = GetParam();
    engine::Engine engine;
    engine.GetScenes().Register("Main", [](engine::Scene&) {});
    engine.GetScenes().Load("Main");
    di::Container container;
    // The engine is a local object, so the pointer given to the container has a deleter that does
    // nothing; the engine is declared first and therefore outlives the container.
    container.Bind<engine::Engine>().FromInstance(std::shared_ptr<engine::Engine>(&engine, [](auto*) {}));
    container.BindInterfacesAndSelfTo<GameObjectFactory>().AsSingle();
    if (c.HardMode) {
        auto state = std::make_shared<GameState>();
        state->HardMode = *c.HardMode;
        container.Bind<GameState>().FromInstance(state);
    }
    engine.GetTemplates().Register("Prefabs/Badge", [&c](engine::GameObject& root) {
        auto* visibility = root.AddComponent<HardModeVisibilityBehaviour>();
        if (c.WithStandard) {
            visibility->m_StandardModeState = root.CreateChild("Standard");
            // Inverted from the expected result: for StandardLife the standard child begins
            // inactive and the hard one active, and Start has to swap both. The behaviour sits on
            // the root, so an inactive child does not keep it from starting.
            visibility->m_StandardModeState->SetActive(!c.StandardShown);
        }
        if (c.WithHard) {
            visibility->m_HardModeState = root.CreateChild("Hard");
            visibility->m_HardModeState->SetActive(!c.HardShown);
        }
    });
    engine::GameObject* badge = container.Resolve<IGameObjectFactory>()->Create("Prefabs/Badge");
    ASSERT_NE(badge, nullptr);
    // Creating the badge only injects and wakes it; Start waits for the first tick, so checking
    // earlier would read the inverted states.
    engine.Tick(1.0f / 60.0f);
    if (c.WithStandard) {
        EXPECT_EQ(badge->Find("Standard")->IsActiveSelf(), c.StandardShown);
    }
    if (c.WithHard) {
        EXPECT_EQ(badge->Find("Hard")->IsActiveSelf(), c.HardShown);
    }
}

// Each object starts in the state it must leave, so a behaviour that did nothing fails.
INSTANTIATE_TEST_SUITE_P(
    Modes, HardModeVisibilityBehaviourTest,
    ::testing::Values(Case{"StandardLife", false, true, true, true, false},
                      Case{"HardLife", true, true, true, false, true},
                      Case{"NoRecordIsAStandardLife", std::nullopt, true, true, true, false},
                      Case{"OnlyTheHardObjectInAStandardLife", false, false, true, false, false},
                      Case{"OnlyTheStandardObjectInAHardLife", true, true, false, false, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.Name; });

}  // namespace
}  // namespace ProjectUtils
