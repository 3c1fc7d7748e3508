/*
 * Checks that the counter keeps its balance below zero.
 */
#include "shell/guards/LocationGuard.h"

#include <gtest/gtest.h>

namespace GameView {
namespace {

TEST(LocationGuardTest, CountsUpAndDown) {
    LocationGuard guard("Shop", false);
    EXPECT_FALSE(guard.IsAvailable());
    guard.SetAvailable(true);
    EXPECT_TRUE(guard.IsAvailable());
    // From 1 two steps down reach -1, so one up gives 0.
    guard.SetAvailable(false);
    guard.SetAvailable(false);
    guard.SetAvailable(true);
    EXPECT_FALSE(guard.IsAvailable());
}

}  // namespace
}  // namespace GameView
