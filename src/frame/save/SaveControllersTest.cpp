/*
 * Runs both save triggers against a real SaveProcessor and an engine ticked by hand, with a
 * storage that only counts its writes. Each test moves time in whole seconds and then compares the
 * count, after waiting for pending writes.
 */
#include "frame/save/SaveControllers.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/Engine.h"

namespace SaveSystem {
namespace {

class CountingStorage final : public IJsonDataStorage {
public:
    platform::ExistingFiles GetSaveFilesPaths() const override { return {}; }
    Json Load() override { return Json::object(); }
    std::error_code Save(Json) override {
        // The processor's writes happen apart from the test's thread, so the count is raised and
        // read under the same lock.
        std::lock_guard lock(m_Mutex);
        ++m_Saves;
        return {};
    }
    int Saves() {
        std::lock_guard lock(m_Mutex);
        return m_Saves;
    }

private:
    std::mutex m_Mutex;
    int m_Saves = 0;
};

class SaveControllersTest : public ::testing::Test {
protected:
    SaveControllersTest() {
        engine.GetScenes().Register("Main", [](engine::Scene&) {});
        engine.GetScenes().Load("Main");
    }

    int Saves() {
        // A save is only handed over when Save returns; without the wait the count could lag
        // behind.
        processor->WaitForWrites();
        return storage->Saves();
    }
    // Whole seconds of real time, in frames of a second; the game's time scale plays no part.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            engine.Tick(1.0f);
        }
    }

    engine::Engine engine;
    std::shared_ptr<CountingStorage> storage = std::make_shared<CountingStorage>();
    std::shared_ptr<SaveProcessor> processor =
        std::make_shared<SaveProcessor>(std::make_shared<VersionInfo>("1.9.3"), storage);
    SaveController pauseSave{processor};
    AutoSaveController autoSave{processor};
};

TEST_F(SaveControllersTest, SavesEveryThirtySecondsOfRealTime) {
    processor->Load();
    // With game time frozen, only a wait on real time can still fire.
    engine.GetTime().SetTimeScale(0.0f);
    auto task = engine.StartRoutine(autoSave.Start());
    Seconds(29);
    EXPECT_EQ(Saves(), 0);
    Seconds(1);
    EXPECT_EQ(Saves(), 1);
    // This reaches second 65: the loop has saved at 30 and 60, and its third save is due at 90.
    Seconds(35);
    EXPECT_EQ(Saves(), 2);
    EXPECT_TRUE(autoSave.ShouldRestartOnResume());
}

TEST_F(SaveControllersTest, APauseSavesOnceAndTheNextAutomaticSaveComesAWholePeriodAfterTheResume) {
    processor->Load();
    auto task = engine.StartRoutine(autoSave.Start());
    // These 20 seconds are lost with the stopped routine: the new one waits its full 30, not the
    // remaining 10.
    Seconds(20);
    // Paused: the session stops its tasks and tells its handlers.
    engine.StopRoutine(task);
    pauseSave.OnPauseSession();
    EXPECT_EQ(Saves(), 1);

    pauseSave.OnResumeSession(ProjectUtils::SessionStatus::SessionResumed);
    task = engine.StartRoutine(autoSave.Start());
    EXPECT_EQ(Saves(), 1);
    Seconds(29);
    EXPECT_EQ(Saves(), 1);
    Seconds(1);
    EXPECT_EQ(Saves(), 2);
}

TEST_F(SaveControllersTest, TriggersBeforeTheLoadWriteNothing) {
    auto task = engine.StartRoutine(autoSave.Start());
    pauseSave.OnPauseSession();
    // Long enough for two periods, so the loop did call Save and the processor ignored it.
    Seconds(65);
    EXPECT_EQ(Saves(), 0);
}

TEST_F(SaveControllersTest, ThePeriodMustBePositive) {
    EXPECT_THROW(AutoSaveController(processor, 0.0f), std::invalid_argument);
    EXPECT_THROW(AutoSaveController(processor, -1.0f), std::invalid_argument);
    // The constructor checks nothing itself; the null is refused on becoming a di::Required.
    EXPECT_THROW(SaveController(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace SaveSystem
