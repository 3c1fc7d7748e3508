/*
 * Checks the rule of MetaGuard over five combinations of hard mode, game completion and spaceport
 * status, and that both tagged guards give the same answer. The guards are built once over shared
 * objects and each case then changes those objects, so the test also proves that the answer is
 * worked out on each call and not kept from construction.
 */
#include "meta/guard/MetaGuard.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "meta/guard/MetaSceneGuard.h"
#include "meta/guard/StarsStoreGuard.h"
#include "util/time/testing/FakeServerTime.h"

namespace MetaGame {
namespace {

class FakeCoreInfo final : public GameCore::ICoreInfo {
public:
    bool IsGameCompleted() const override { return Completed; }
    bool Completed = false;
};

TEST(MetaGuardTest, TheRocketOpensInHardModeAtTheFinalJobOrWithABuiltSpaceport) {
    auto core = std::make_shared<FakeCoreInfo>();
    auto state = std::make_shared<ProjectUtils::GameState>();
    auto port = std::make_shared<SpacePortDialog::SpacePort>(
        std::make_shared<ProjectUtils::testing::FakeServerTime>(), std::chrono::hours(24));
    auto guard = std::make_shared<MetaGuard>(core, state, port);
    const MetaSceneGuard scene(guard);
    const StarsStoreGuard store(guard);
    EXPECT_EQ(scene.Tag(), "MetaScene");
    EXPECT_EQ(store.Tag(), "StarsStore");
    struct Case {
        bool HardMode;
        bool Completed;
        SpacePortDialog::SpacePortStatus Port;
        bool Open;
    };
    using enum SpacePortDialog::SpacePortStatus;
    // Building stays closed, so a spaceport under construction is not enough. Each open case has
    // exactly one condition true, so dropping any one of the three from the rule fails a case.
    for (const Case& c :
         {Case{false, false, Idle, false}, Case{false, false, Building, false}, Case{true, false, Idle, true},
          Case{false, true, Idle, true}, Case{false, false, Built, true}}) {
        state->HardMode = c.HardMode;
        core->Completed = c.Completed;
        port->Reset({c.Port, std::nullopt});
        EXPECT_EQ(guard->IsMetaSceneAvailable(), c.Open);
        EXPECT_EQ(scene.IsAvailable(), c.Open);
        EXPECT_EQ(store.IsAvailable(), c.Open) << "stars are sold exactly while the rocket is open";
    }
}

}  // namespace
}  // namespace MetaGame
