/*
 * Tests how the game record is saved, loaded and restarted, along with identifiers and the bequest
 * calculation. The fixture's handler and its tests share one GameState, so a test can set fields
 * directly, run Load, Save or Restart through the handler, and read the outcome from the same
 * object. The fixture's randomness comes from a seeded generator, which makes runs repeatable
 * while identifiers still differ.
 */
#include "frame/game/GameStateSaveHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>

#include "frame/game/BequestSettings.h"
#include "frame/save/ValueContainers.h"
#include "frame/save/testing/SaveTesting.h"

namespace ProjectUtils {
namespace {

// A seeded generator, so that identifiers differ from call to call.
platform::RandomSource Seeded(std::uint64_t seed) {
    // The lambda owns its state, and mutable lets it advance on each call; unsigned arithmetic
    // wraps modulo 2^64, so overflow is part of the sequence.
    return [state = seed]() mutable {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state;
    };
}

bool IsGameId(const std::string& id) {
    // Checks lengths and lower-case digits only, not the digits in which a UUID marks its version
    // and variant.
    static const std::regex pattern("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
    return std::regex_match(id, pattern);
}

class GameStateSaveHandlerTest : public ::testing::Test {
protected:
    void Load(const std::string& json) {
        const auto save = SaveSystem::Json::parse(json);
        handler.Load(SaveSystem::JsonReadValueContainer(save));
    }

    SaveSystem::Json Save() { return SaveSystem::testing::SaveOf(handler); }

    std::shared_ptr<GameState> state = std::make_shared<GameState>();
    // The record as a build with the development tools keeps it.
    GameStateSaveHandler handler{state, Seeded(42), DevelopmentTools(true)};
};

TEST(NewGameIdTest, IsALowerCaseHyphenatedUuid) {
    // One source serves all 100 calls, so its state moves on between them; a fresh one with the
    // same seed would repeat the first identifier.
    auto random = Seeded(1);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = NewGameId(random);
        EXPECT_TRUE(IsGameId(id)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
    // All-one and all-zero random bits are the extremes: groups of zeros must keep their leading
    // digits for the lengths to match.
    EXPECT_TRUE(IsGameId(NewGameId([] { return ~std::uint64_t{0}; })));
    EXPECT_TRUE(IsGameId(NewGameId([] { return std::uint64_t{0}; })));
}

TEST_F(GameStateSaveHandlerTest, SavesTheRecordWithItsMembersAsDeclared) {
    state->Status = GameStatus::Finished;
    state->GamesCount = 3;
    state->HardMode = true;
    state->ShowTutorial = false;
    state->DevelopmentMode = true;
    state->GameID = "0f8fad5b-d9cb-469f-a165-70867728950e";
    const auto saved = Save();
    // The status is stored as its number, 2 for Finished, so renumbering GameStatus would change
    // the meaning of existing saves.
    EXPECT_EQ(saved, SaveSystem::Json::parse(R"({"GameInfo":{"Status":2,"GamesCount":3,"HardMode":true,
        "ShowTutorial":false,"DevelopmentMode":true,"GameID":"0f8fad5b-d9cb-469f-a165-70867728950e"}})"));

    state->GamesCount = 9;  // the saved record is a snapshot
    EXPECT_EQ(saved["GameInfo"]["GamesCount"], 3);

    *state = GameState{};
    Load(saved.dump());
    EXPECT_EQ(state->Status, GameStatus::Finished);
    EXPECT_EQ(state->GamesCount, 3u);
    EXPECT_TRUE(state->HardMode);
    EXPECT_TRUE(state->DevelopmentMode);
    EXPECT_EQ(state->GameID, "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST_F(GameStateSaveHandlerTest, WithoutARecordNoGameIsBegunAndThereIsNoIdentifier) {
    // Fields are filled first to show that loading overwrites leftovers instead of keeping them.
    state->Status = GameStatus::Active;
    state->GamesCount = 5;
    state->GameID = "left over";
    Load("{}");
    EXPECT_EQ(state->Status, GameStatus::None);
    EXPECT_EQ(state->GamesCount, 0u);
    EXPECT_FALSE(state->HardMode || state->ShowTutorial || state->DevelopmentMode);
    EXPECT_TRUE(state->GameID.empty());
}

TEST_F(GameStateSaveHandlerTest, ARecordWithoutIdentifierGetsANewOne) {
    Load(R"({"GameInfo":{"Status":1,"GamesCount":2,"GameID":""}})");
    EXPECT_EQ(state->Status, GameStatus::Active);
    EXPECT_EQ(state->GamesCount, 2u);
    EXPECT_TRUE(IsGameId(state->GameID)) << state->GameID;

    // A record that lacks GameID altogether is treated like one with an empty GameID.
    Load(R"({"GameInfo":{"Status":1,"GamesCount":2}})");
    EXPECT_TRUE(IsGameId(state->GameID)) << state->GameID;
}

TEST_F(GameStateSaveHandlerTest, ADamagedRecordLoadsAsNoGame) {
    // Status is text here where a number is expected; since Status is required, the whole record
    // is dropped, including the readable count of 2.
    Load(R"({"GameInfo":{"Status":"Active","GamesCount":2,"GameID":"x"}})");
    EXPECT_EQ(state->Status, GameStatus::None);
    EXPECT_EQ(state->GamesCount, 0u);
    EXPECT_TRUE(state->GameID.empty());
}

TEST_F(GameStateSaveHandlerTest, RestartBeginsALifeAndCountsItUnlessBankrupt) {
    struct Case {
        const char* Name;
        SaveSystem::RestartSettings Settings;
        std::uint32_t ExpectedCount;
    };
    // Each case starts from a count of 7. GameNumber 0 gives 1 and 3 gives 4, whatever the record
    // held; the last case is a bankruptcy and keeps 7 although its GameNumber is 3.
    const Case cases[] = {
        {"first life", {0, "Ann", "Model1", false, true, false, false}, 1},
        {"hard mode after the third life", {3, "Ann", "Model1", true, false, true, false}, 4},
        {"bankruptcy keeps the count", {3, "Ann", "Model1", true, true, true, true}, 7},
    };
    for (const Case& c : cases) {
        *state =
            GameState{GameStatus::Finished, 7, false, false, false, "0f8fad5b-d9cb-469f-a165-70867728950e"};
        handler.Restart(c.Settings);
        EXPECT_EQ(state->Status, GameStatus::Active) << c.Name;
        EXPECT_EQ(state->GamesCount, c.ExpectedCount) << c.Name;
        EXPECT_EQ(state->HardMode, c.Settings.HardMode) << c.Name;
        EXPECT_EQ(state->ShowTutorial, c.Settings.ShowTutorial) << c.Name;
        EXPECT_EQ(state->DevelopmentMode, c.Settings.DevelopmentMode) << c.Name;
        EXPECT_TRUE(IsGameId(state->GameID)) << c.Name;
        EXPECT_NE(state->GameID, "0f8fad5b-d9cb-469f-a165-70867728950e") << c.Name;
    }
}

TEST_F(GameStateSaveHandlerTest, EveryLifeHasItsOwnIdentifier) {
    handler.Restart({0, "Ann", "Model1", false, true, false, false});
    const std::string first = state->GameID;
    // The last flag makes this restart a bankruptcy, which keeps the count but still gets a new
    // identifier.
    handler.Restart({1, "Ann", "Model1", false, true, false, true});
    EXPECT_NE(state->GameID, first);
}

TEST(BequestSettingsTest, TheBoundMultiplierLeavesNothing) {
    BequestSettings bound;
    EXPECT_EQ(bound.EvaluateBequest(BigNumber(123456.78)), BigNumber(0));
    // The two cases are needed together: rounding halves up would give 3 and 4, truncation 2 and
    // 3.
    EXPECT_EQ(BequestSettings(0.5).EvaluateBequest(BigNumber(5)), BigNumber(2));  // 2.5 rounds to even
    EXPECT_EQ(BequestSettings(0.5).EvaluateBequest(BigNumber(7)), BigNumber(4));  // 3.5 rounds to even
}

}  // namespace
}  // namespace ProjectUtils
