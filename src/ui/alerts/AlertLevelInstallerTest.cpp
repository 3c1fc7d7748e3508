/*
 * Checks the installed alert level through its interface, with a bound game state and without one.
 * The first test flips one shared state back and forth, the second leaves the state out.
 */
#include "ui/alerts/AlertLevelInstaller.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/game/GameState.h"
#include "ui/alertlevels/IAlertLevel.h"

namespace GameView {
namespace {

TEST(AlertLevelTest, EveryWarningShowsInANormalLifeAndNoneInHardMode) {
    di::Container container;
    auto state = std::make_shared<ProjectUtils::GameState>();
    container.Bind<ProjectUtils::GameState>().FromInstance(state);
    container.Install<AlertLevelInstaller>();
    // Resolved once, before the mode changes: a level that remembered the mode from its
    // construction would fail the checks below.
    const std::shared_ptr<IAlertLevel> level = container.Resolve<IAlertLevel>();

    const AlertType types[] = {AlertType::LifeTime, AlertType::Welfare, AlertType::Items, AlertType::Balance,
                               AlertType::ExpensiveItem};
    for (const AlertType type : types) {
        SCOPED_TRACE(static_cast<int>(type));
        state->HardMode = false;
        EXPECT_EQ(level->GetMaxSafeLevel(type), 0u);
        // A new life in hard mode changes the shared state in place.
        state->HardMode = true;
        // The number is written out rather than taken from Silent, so a change of that constant
        // shows up here.
        EXPECT_EQ(level->GetMaxSafeLevel(type), 4294967295u);
    }
}

TEST(AlertLevelTest, WithoutAGameStateWarningsShow) {
    di::Container container;
    container.Install<AlertLevelInstaller>();
    // Also proves that the installer resolves with no GameState bound.
    EXPECT_EQ(container.Resolve<IAlertLevel>()->GetMaxSafeLevel(AlertType::Balance), 0u);
}

}  // namespace
}  // namespace GameView
