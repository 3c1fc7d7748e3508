/*
 * Checks that a pause writes the save before another pause handler changes its data. The test
 * binds the save processor, save controller and dispatcher in a container, backs them with an
 * in-memory storage and a fake clock, then drives one resume and one pause. PauseCounter is both
 * saved as a record and told of the pause, so its number shows which came first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "di/Container.h"
#include "frame/save/SaveControllers.h"
#include "frame/save/SaveProcessor.h"
#include "frame/session/SessionDispatcher.h"
#include "frame/session/SessionHandlersInstaller.h"
#include "platform/testing/FakeClocks.h"

namespace ProjectUtils {
namespace {

class MemoryStorage final : public SaveSystem::IJsonDataStorage {
public:
    platform::ExistingFiles GetSaveFilesPaths() const override { return {}; }
    SaveSystem::Json Load() override { return SaveSystem::Json::object(); }
    std::error_code Save(SaveSystem::Json state) override {
        std::lock_guard lock(m_Mutex);
        m_Saved.push_back(std::move(state));
        return {};
    }
    std::vector<SaveSystem::Json> Saved() const {
        std::lock_guard lock(m_Mutex);
        return m_Saved;
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<SaveSystem::Json> m_Saved;
};

// A feature that changes its record when the application pauses, as the pause-time counter does.
class PauseCounter final : public SaveSystem::ISaveHandler, public ISessionHandler {
public:
    void Save(SaveSystem::IWriteValueContainer& container) override {
        container.SetValue("Pauses", m_Pauses);
    }
    void Load(const SaveSystem::IReadValueContainer& container) override {
        m_Pauses = container.GetValue<int>("Pauses");
    }
    void Restart(const SaveSystem::RestartSettings&) override {}
    void OnResumeSession(SessionStatus) override {}
    // Tells the two orders apart: saved before this runs, the record holds 0; saved after it, the
    // record would hold 1.
    void OnPauseSession() override { ++m_Pauses; }

private:
    int m_Pauses = 0;
};

TEST(SessionSaveOrderTest, ThePauseSaveRunsBeforeEveryOtherPauseHandler) {
    auto storage = std::make_shared<MemoryStorage>();
    auto clock = std::make_shared<platform::testing::FakeLocalClock>(1'700'000'000);
    di::Container container;
    // The save installer comes before every other installer that binds session handlers.
    container.Bind<SaveSystem::VersionInfo>().FromInstance(
        std::make_shared<SaveSystem::VersionInfo>("1.9.3"));
    container.Bind<SaveSystem::IJsonDataStorage>().FromInstance(storage);
    container.Bind<SaveSystem::SaveProcessor>().AsSingle();
    container.Bind<ISessionHandler>().To<SaveSystem::SaveController>().AsSingle();
    container.Bind<SessionDispatcher>().FromInstance(
        std::make_shared<SessionDispatcher>(clock, SessionDispatcher::MaxSuspendDuration));
    container.Bind<SessionHandlersInstaller>().AsSingle().NonLazy();
    // One instance answers to all three types, so the counter that is saved, the one that hears
    // the pause and the one read at the end are the same object.
    container.Bind<ISessionHandler, SaveSystem::ISaveHandler, PauseCounter>().To<PauseCounter>().AsSingle();
    // Creates the installer, which registers the handlers. Nothing else in the test resolves it,
    // so without this call the pause would reach no handler.
    container.ResolveNonLazy();

    auto processor = container.Resolve<SaveSystem::SaveProcessor>();
    processor->AddHandler(container.Resolve<SaveSystem::ISaveHandler>());
    processor->Load();

    auto dispatcher = container.Resolve<SessionDispatcher>();
    dispatcher->OnResume();
    dispatcher->OnPause();
    // Lets the write set off by the pause finish, so the number of saves is settled.
    processor->WaitForWrites();

    const auto saved = storage->Saved();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["Pauses"], 0)
        << "the save holds the records as they were before the pause handlers ran";
    // The live counter stands at 1, which proves the pause handler did run; a handler that was
    // never called would also leave 0 in the save.
    SaveSystem::JsonWriteValueContainer now;
    container.Resolve<PauseCounter>()->Save(now);
    EXPECT_EQ(now.GetRoot()["Pauses"], 1);
}

}  // namespace
}  // namespace ProjectUtils
