/*
 * Checks HintsSettings over the four combinations of hard mode and the switch's new value. Each
 * case builds its own state, dispatcher and settings, sets the switch once, then compares the
 * visible hints and the number of updates posted.
 */
#include "ui/settings/HintsSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"

namespace GameView {
namespace {

class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    int Updates = 0;
    void OnUpdate() override { ++Updates; }
};

struct Case {
    const char* Name;
    bool HardMode;
    bool Enable;
    bool Alerts;
    bool Markers;
    bool Available;
    // Updates expected from the single EnableMarkers() call. It is compared without a tick in
    // between, so Post() has to reach the observer before it returns.
    int Updates;
};

class HintsSettingsTest : public ::testing::TestWithParam<Case> {};

// The switch starts on; only a change outside hard mode refreshes the screens.
TEST_P(HintsSettingsTest, HardModeHidesEveryHintAndOnlyAChangeOutsideItRefreshes) {
    const Case& c = GetParam();
    auto state = std::make_shared<ProjectUtils::GameState>();
    state->HardMode = c.HardMode;
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    CountingObserver observer;
    dispatcher->AddObserver(&observer, 0);
    HintsSettings settings(state, dispatcher);
    settings.EnableMarkers(c.Enable);
    EXPECT_EQ(settings.WillShowAlerts(), c.Alerts);
    EXPECT_EQ(settings.WillShowMarkers(), c.Markers);
    EXPECT_EQ(settings.IsHintsAvailable(), c.Available);
    // Compared with Available because both answers depend on hard mode alone.
    EXPECT_EQ(settings.WillShowPointer(), c.Available);
    EXPECT_EQ(settings.IsMarkersEnabled(), c.Enable) << "the switch keeps its value in hard mode too";
    EXPECT_EQ(observer.Updates, c.Updates);
    // The observer lives on the stack and is destroyed before the dispatcher, so it is taken off
    // first.
    dispatcher->RemoveObserver(&observer);
}

// The switch starts on, so enabling it again changes nothing and gives 0 updates.
// StandardSwitchedOff goes from on to off and gives 1; HardSwitchedOff makes the same change, but
// hard mode holds the post back.
INSTANTIATE_TEST_SUITE_P(Lives, HintsSettingsTest,
                         ::testing::Values(Case{"StandardKeptOn", false, true, true, true, true, 0},
                                           Case{"StandardSwitchedOff", false, false, true, false, true, 1},
                                           Case{"HardKeptOn", true, true, false, false, false, 0},
                                           Case{"HardSwitchedOff", true, false, false, false, false, 0}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.Name; });

}  // namespace
}  // namespace GameView
