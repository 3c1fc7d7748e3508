#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"

namespace ProjectUtils::Testing {

// A test of the whole game from a new life ("Kim") started in the new-game scene, over a fresh
// data folder, with the log kept off the console.
class NewLifeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = std::make_unique<HeadlessGame>(Folder.Path());
        BeforeStart();
        Game->Game->Start();
        ASSERT_TRUE(Game->StartNewLife("Kim", [this] { OnArrival(); }));
    }
    void TearDown() override {
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    // Before the game starts: what the platform would bind.
    virtual void BeforeStart() {}
    // Once the game scene is there, before its first frame.
    virtual void OnArrival() {}

    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }

    platform::testing::TempFolder Folder;
    std::unique_ptr<HeadlessGame> Game;
};

}  // namespace ProjectUtils::Testing
