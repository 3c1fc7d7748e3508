/*
 * Runs each way of beginning a life against a real save processor with in-memory storage, and
 * checks the settings passed on, the state left behind and the order of events. A recording
 * handler and an update observer write into one shared journal, which makes the order of restart
 * and refresh visible. The game state and character handlers are the real ones, so the resulting
 * count, flags and names come from their code and not from a stub.
 */
#include "flow/GameStarter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/CharacterStateSaveHandler.h"
#include "frame/game/GameStateSaveHandler.h"

namespace ProjectUtils {
namespace {

class MemoryStorage final : public SaveSystem::IJsonDataStorage {
public:
    platform::ExistingFiles GetSaveFilesPaths() const override { return {}; }
    SaveSystem::Json Load() override { return SaveSystem::Json::object(); }
    // Reports success and drops the data; the test needs just the number of writes.
    std::error_code Save(SaveSystem::Json) override {
        ++Writes;
        return {};
    }
    // Atomic so that the count stays valid if the processor saves from another thread.
    std::atomic<int> Writes{0};
};

// Remembers the settings of the last restart and what was already restarted when it ran.
class RecordingHandler final : public SaveSystem::ISaveHandler, public SaveSystem::IPostSaveHandler {
public:
    explicit RecordingHandler(std::vector<std::string>& journal) : m_Journal(journal) {}
    void Save(SaveSystem::IWriteValueContainer&) override {}
    void Load(const SaveSystem::IReadValueContainer&) override {}
    // Copies the settings, since the reference belongs to the caller and the test looks at them
    // after the restart is over.
    void Restart(const SaveSystem::RestartSettings& settings) override {
        Settings = settings;
        m_Journal.push_back("Restart");
    }
    void OnLoaded() override {}
    void OnRestarted() override { m_Journal.push_back("OnRestarted"); }

    // Empty until a restart arrives, which tells a restart that did not happen from one with
    // default settings.
    std::optional<SaveSystem::RestartSettings> Settings;

private:
    std::vector<std::string>& m_Journal;
};

class PostCounter final : public IUpdateDispatcher::IObserver {
public:
    explicit PostCounter(std::vector<std::string>& journal) : m_Journal(journal) {}
    void OnUpdate() override { m_Journal.push_back("Post"); }

private:
    std::vector<std::string>& m_Journal;
};

// A repeatable source for game ids. The product wraps modulo 2^64, and because the multiplier is
// odd, different counts give different values, so successive draws do not repeat. Each call of
// Counter starts a new sequence, whose first draw is the multiplier itself.
platform::RandomSource Counter() {
    return [n = std::uint64_t{0}]() mutable { return ++n * 0x9E3779B97F4A7C15ull; };
}

class GameStarterTest : public ::testing::Test {
protected:
    GameStarterTest() {
        processor->AddHandler(std::make_shared<GameStateSaveHandler>(gameState, Counter()));
        processor->AddHandler(std::make_shared<GameView::CharacterStateSaveHandler>(character));
        // The recorder implements two interfaces and is registered once through each; the casts
        // choose which one. Without the second registration the journal would lack "OnRestarted".
        processor->AddHandler(std::static_pointer_cast<SaveSystem::ISaveHandler>(recorder));
        processor->AddHandler(std::static_pointer_cast<SaveSystem::IPostSaveHandler>(recorder));
        dispatcher->AddObserver(&posts, 0);
    }

    // Declared before the recorder and the post counter, which keep references to it: members are
    // built in this order and destroyed in reverse, so the journal outlives both.
    std::vector<std::string> journal;
    std::shared_ptr<GameState> gameState = std::make_shared<GameState>();
    std::shared_ptr<GameView::CharacterState> character = std::make_shared<GameView::CharacterState>();
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    std::shared_ptr<SaveSystem::SaveProcessor> processor = std::make_shared<SaveSystem::SaveProcessor>(
        std::make_shared<SaveSystem::VersionInfo>("1.9.3"), storage);
    std::shared_ptr<UpdateDispatcher> dispatcher = std::make_shared<UpdateDispatcher>();
    std::shared_ptr<RecordingHandler> recorder = std::make_shared<RecordingHandler>(journal);
    PostCounter posts{journal};
    GameStarter starter{gameState, character, processor, dispatcher};
};

// One row of the table: the state before, the call to make, the settings it should produce and the
// count of lives afterwards. The states and settings are filled by position, so a change in the
// field order of those structs changes what the rows mean.
struct LifeCase {
    const char* Name;
    GameState Before;
    GameView::CharacterState CharacterBefore;
    std::function<void(GameStarter&)> Begin;
    SaveSystem::RestartSettings Expected;
    // Kept apart from Expected.GameNumber, which holds the count before the restart: a first life
    // goes from 0 to 1, while a bankruptcy stays at 3.
    std::uint32_t GamesCountAfter;
};

TEST_F(GameStarterTest, EachWayBuildsItsSettingsAndRestartsEveryHandler) {
    const GameView::CharacterState ann{"Ann", "Model2"};
    const LifeCase cases[] = {
        {"first life: the tutorial is forced",
         GameState{GameStatus::None, 0, false, false, false, ""},
         {},
         [](GameStarter& s) { s.Start("Bob", "Model1", false, false); },
         {0, "Bob", "Model1", false, true, false, false},
         1},
        {"first life in development mode: no tutorial whatever was chosen",
         GameState{GameStatus::None, 0, false, false, false, ""},
         {},
         [](GameStarter& s) { s.Start("Bob", "Model1", true, true); },
         {0, "Bob", "Model1", false, false, true, false},
         1},
        {"second life: the player's tutorial choice counts",
         GameState{GameStatus::Finished, 1, true, true, false, "x"},
         ann,
         [](GameStarter& s) { s.Start("Bob", "Model1", false, false); },
         {1, "Bob", "Model1", false, false, false, false},
         2},
        {"hard mode after the third life keeps the character and development mode",
         GameState{GameStatus::Finished, 3, false, true, true, "x"},
         ann,
         [](GameStarter& s) { s.StartInHardMode(); },
         {3, "Ann", "Model2", true, false, true, false},
         4},
        {"bankruptcy keeps the character, the flags and the count",
         GameState{GameStatus::Active, 3, true, true, false, "x"},
         ann,
         [](GameStarter& s) { s.GoBankrupt(); },
         {3, "Ann", "Model2", true, true, false, true},
         3},
    };
    for (const LifeCase& c : cases) {
        // The rows share one fixture, so state, recorded settings and journal are all set anew;
        // otherwise a row could pass on what the row before it left.
        gameState->Assign(c.Before);
        character->Assign(c.CharacterBefore);
        recorder->Settings.reset();
        journal.clear();

        c.Begin(starter);

        // Stops the test here when no restart came, because the next line dereferences the
        // optional.
        ASSERT_TRUE(recorder->Settings) << c.Name;
        const auto& got = *recorder->Settings;
        EXPECT_EQ(got.GameNumber, c.Expected.GameNumber) << c.Name;
        EXPECT_EQ(got.CharacterName, c.Expected.CharacterName) << c.Name;
        EXPECT_EQ(got.CharacterModel, c.Expected.CharacterModel) << c.Name;
        EXPECT_EQ(got.HardMode, c.Expected.HardMode) << c.Name;
        EXPECT_EQ(got.ShowTutorial, c.Expected.ShowTutorial) << c.Name;
        EXPECT_EQ(got.DevelopmentMode, c.Expected.DevelopmentMode) << c.Name;
        EXPECT_EQ(got.Bankrupt, c.Expected.Bankrupt) << c.Name;

        EXPECT_EQ(gameState->Status, GameStatus::Active) << c.Name;
        EXPECT_EQ(gameState->GamesCount, c.GamesCountAfter) << c.Name;
        EXPECT_EQ(gameState->HardMode, c.Expected.HardMode) << c.Name;
        EXPECT_EQ(gameState->ShowTutorial, c.Expected.ShowTutorial) << c.Name;
        EXPECT_EQ(gameState->GameID.size(), 36u) << c.Name;
        // A bankruptcy keeps the count of lives but still gets a new id.
        EXPECT_NE(gameState->GameID, c.Before.GameID) << c.Name;
        EXPECT_EQ(character->Name, c.Expected.CharacterName) << c.Name;
        EXPECT_EQ(character->Model, c.Expected.CharacterModel) << c.Name;
        // Comparing the whole journal checks the number of events as well as their order: one
        // restart, then the post-restart step, then one refresh.
        EXPECT_EQ(journal, (std::vector<std::string>{"Restart", "OnRestarted", "Post"})) << c.Name;
    }
    // Lets any pending write finish first, so that a late one could not slip past the zero check.
    processor->WaitForWrites();
    EXPECT_EQ(storage->Writes, 0) << "a new life is written by the next save, not at once";
}

TEST_F(GameStarterTest, TheTutorialIsForcedOnlyBeforeTheFirstLife) {
    EXPECT_TRUE(starter.IsTutorialForced());
    starter.Start("Bob", "Model1", false, false);
    EXPECT_FALSE(starter.IsTutorialForced());
    // A bankruptcy leaves the count at 1, so the tutorial stays unforced after it.
    starter.GoBankrupt();
    EXPECT_FALSE(starter.IsTutorialForced());
}

}  // namespace
}  // namespace ProjectUtils
