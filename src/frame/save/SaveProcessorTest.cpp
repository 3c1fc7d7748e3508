/*
 * Exercises SaveProcessor from handler calls down to the bytes on disk. The fixture pairs a
 * processor with the two-file storage in a temporary folder and with handlers that log each call,
 * so a test can compare call order, handler state and file contents. Recreate stands for a new run
 * of the game over the same files. Other storages take the place of the real one where a test
 * needs a stamped object or a write held back. Later tests use RecordHandler classes for records
 * that cannot be read, and the last ones check how write errors are reported.
 */
#include "frame/save/SaveProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/Files.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace SaveSystem {
namespace {

namespace fs = std::filesystem;

// The WITH_DEFAULT form of the macro lets a stored object leave members out: {"Value":4} reads
// with an empty History.
struct CounterState {
    int Value = 0;
    std::vector<int> History;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CounterState, Value, History)

// Calls of every handler, in order, as "<key>.<call>".
using CallLog = std::vector<std::string>;

// A handler with one record under a key chosen per object, so several of them can share a
// processor. Each call is logged before the handler may throw, so the log also shows the call that
// failed.
class CounterHandler final : public ISaveHandler {
public:
    CounterHandler(std::string key, CallLog& calls) : m_Key(std::move(key)), m_Calls(calls) {}

    void Save(IWriteValueContainer& container) override {
        m_Calls.push_back(m_Key + ".Save");
        if (ThrowOnSave) {
            throw std::runtime_error("save failed");
        }
        container.SetValue(m_Key, State);
    }
    void Load(const IReadValueContainer& container) override {
        m_Calls.push_back(m_Key + ".Load");
        if (ThrowOnLoad) {
            throw std::runtime_error("load failed");
        }
        // Replaces the whole state; a key missing from the object gives a default CounterState,
        // not the state from before the load.
        State = container.GetValue<CounterState>(m_Key);
    }
    void Restart(const RestartSettings& settings) override {
        m_Calls.push_back(m_Key + ".Restart");
        // Puts the game number into Value, so a test can see that the settings reached the
        // handler.
        State = CounterState{static_cast<int>(settings.GameNumber), {}};
    }

    CounterState State;
    bool ThrowOnSave = false;
    bool ThrowOnLoad = false;

private:
    std::string m_Key;
    CallLog& m_Calls;
};

// Stands in for the listeners that run after the handlers. It can be told to throw from OnLoaded,
// which is the last step before a load counts as finished.
class PostHandler final : public IPostSaveHandler {
public:
    explicit PostHandler(CallLog& calls) : m_Calls(calls) {}
    void OnLoaded() override {
        m_Calls.push_back("Post.OnLoaded");
        if (ThrowOnLoaded) {
            throw std::runtime_error("post failed");
        }
    }
    void OnRestarted() override { m_Calls.push_back("Post.OnRestarted"); }

    bool ThrowOnLoaded = false;

private:
    CallLog& m_Calls;
};

// The seam of the time stamp: a decorator that puts "SaveTimeStamp" into every object.
class StampingStorage final : public IJsonDataStorage {
public:
    explicit StampingStorage(std::shared_ptr<IJsonDataStorage> inner) : m_Inner(std::move(inner)) {}
    platform::ExistingFiles GetSaveFilesPaths() const override { return m_Inner->GetSaveFilesPaths(); }
    Json Load() override { return m_Inner->Load(); }
    // Passes the check on to the inner storage, which needs it to turn down an unreadable object
    // and try its older one.
    Json Load(const ReadableCheck& isReadable) override { return m_Inner->Load(isReadable); }
    std::error_code Save(Json state) override {
        // Added before the inner storage sees the object, so the stamp comes ahead of the revision
        // that the inner storage appends.
        state["SaveTimeStamp"] = 1700000000;
        return m_Inner->Save(std::move(state));
    }

private:
    std::shared_ptr<IJsonDataStorage> m_Inner;
};

// Holds every write until released, and tells whether two writes ever overlapped.
class GateStorage final : public IJsonDataStorage {
public:
    platform::ExistingFiles GetSaveFilesPaths() const override { return {}; }
    Json Load() override { return Json::object(); }
    std::error_code Save(Json state) override {
        // The increment returns the count including this write, so a result above 1 means another
        // write has not yet left this method.
        if (++m_Active > 1) {
            Overlapped = true;
        }
        {
            std::unique_lock lock(m_Mutex);
            // The predicate covers both a spurious wake-up and a gate opened before the write
            // arrived.
            m_Opened.wait(lock, [&] { return m_Open; });
            Saved.push_back(std::move(state));
        }
        --m_Active;
        return {};
    }
    // The gate never closes again, so one call lets the waiting write and the later ones through.
    // A test must open it before it waits for writes or drops the processor, or it would block.
    void Open() {
        {
            std::lock_guard lock(m_Mutex);
            m_Open = true;
        }
        m_Opened.notify_all();
    }

    std::vector<Json> Saved;
    std::atomic<bool> Overlapped{false};

private:
    std::mutex m_Mutex;
    std::condition_variable m_Opened;
    bool m_Open = false;
    std::atomic<int> m_Active{0};
};

// Holds the folder, the call log and the processor under test. The processor is declared after the
// folder and the log, so it is destroyed first and its remaining writes still have a folder to go
// to.
class SaveProcessorTest : public ::testing::Test {
protected:
    static constexpr const char* AppVersion = "1.9.3";

    SaveProcessorTest() { Recreate(); }

    void Recreate() {
        // Destroys the old processor first, so its queued writes are on disk before a new storage
        // object looks at the folder.
        processor.reset();
        storage = std::make_shared<TwoFilesJsonDataStorage>(folder.Path());
        processor = std::make_shared<SaveProcessor>(std::make_shared<VersionInfo>(AppVersion), storage);
        // Indices into handlers start again at 0 for the new processor; the call log is kept.
        handlers.clear();
    }

    // The returned reference stays good as more handlers are added, because the list holds shared
    // pointers and not the objects. Recreate drops that ownership.
    CounterHandler& AddHandler(const std::string& key) {
        auto handler = std::make_shared<CounterHandler>(key, calls);
        handlers.push_back(handler);
        processor->AddHandler(std::shared_ptr<ISaveHandler>(handler));
        return *handler;
    }
    PostHandler& AddPostHandler() {
        auto handler = std::make_shared<PostHandler>(calls);
        postHandlers.push_back(handler);
        processor->AddHandler(std::shared_ptr<IPostSaveHandler>(handler));
        return *handler;
    }

    // Save only queues the write, so a test must wait before it looks at the files.
    void SaveAndWait() {
        processor->Save();
        processor->WaitForWrites();
    }
    std::optional<std::string> File(const char* name) const {
        return platform::ReadFile(folder.Path() / name);
    }
    void WriteFile(const char* name, const std::string& bytes) const {
        // A failed ASSERT ends only this helper; the calling test is marked as failed but runs on.
        ASSERT_TRUE(platform::WriteFileAtomically(folder.Path() / name, bytes));
    }

    platform::testing::LogCapture log;
    platform::testing::TempFolder folder;
    CallLog calls;
    std::shared_ptr<TwoFilesJsonDataStorage> storage;
    std::shared_ptr<SaveProcessor> processor;
    std::vector<std::shared_ptr<CounterHandler>> handlers;
    std::vector<std::shared_ptr<PostHandler>> postHandlers;
};

TEST_F(SaveProcessorTest, WritesRecordsInHandlerOrderThenVersionAndRevision) {
    AddHandler("Zeta").State.Value = 1;
    AddHandler("Alpha").State = {2, {5, 6}};
    AddHandler("Mid").State.Value = 3;
    // There are no files yet, so this load replaces the states set above with defaults, and zeros
    // are what gets written.
    processor->Load();
    SaveAndWait();
    // Handlers keep the order they were added in, not the alphabet's. Inside a record History
    // stands before Value, although the macro names Value first.
    EXPECT_EQ(File("Save"), R"({"Zeta":{"History":[],"Value":0},"Alpha":{"History":[],"Value":0},)"
                            R"("Mid":{"History":[],"Value":0},"Version":"1.9.3","Revision":1})");
}

TEST_F(SaveProcessorTest, TheTimeStampOfADecoratorStandsBetweenVersionAndRevision) {
    // Wraps the fixture's own storage, so the files still land in the temporary folder.
    auto stamped = std::make_shared<StampingStorage>(storage);
    processor = std::make_shared<SaveProcessor>(std::make_shared<VersionInfo>(AppVersion), stamped);
    AddHandler("A");
    AddHandler("B");
    processor->Load();
    SaveAndWait();
    const Json saved = Json::parse(*File("Save"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"A", "B", "Version", "SaveTimeStamp", "Revision"}));
}

TEST_F(SaveProcessorTest, RecordsComeBackToTheirHandlers) {
    AddHandler("A");
    AddHandler("B");
    processor->Load();
    // The states are set after the load, which would otherwise overwrite them.
    handlers[0]->State = {7, {1, 2, 3}};
    handlers[1]->State = {8, {}};
    SaveAndWait();
    handlers[1]->State.Value = 99;
    // The second save goes to the other file as revision 2, so the fresh processor has two files
    // to choose from and must take the newer.
    SaveAndWait();

    Recreate();
    AddHandler("A");
    AddHandler("B");
    processor->Load();
    EXPECT_EQ(handlers[0]->State.Value, 7);
    EXPECT_EQ(handlers[0]->State.History, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(handlers[1]->State.Value, 99);
    EXPECT_EQ(storage->CurrentRevision(), 2u);
}

TEST_F(SaveProcessorTest, WithoutSaveFilesEveryHandlerStartsFreshAndTheVersionIsTheBuilds) {
    AddHandler("A").State.Value = 5;
    AddPostHandler();
    processor->Load();
    EXPECT_EQ(handlers[0]->State.Value, 0);
    EXPECT_EQ(processor->GetVersionInfo().Version(), AppVersion);
    EXPECT_FALSE(processor->GetVersionInfo().IsOlderVersion("1.9.0"));
    EXPECT_FALSE(processor->GetVersionInfo().IsOlderVersion());
    EXPECT_TRUE(processor->IsLoaded());
    EXPECT_EQ(calls, (CallLog{"A.Load", "Post.OnLoaded"}));
}

TEST_F(SaveProcessorTest, AnOlderSavesVersionStaysUntilTheNextLoad) {
    // The newest revision sits in "Save", so the next save goes to "Save2" and that is the file to
    // check.
    WriteFile("Save", R"({"A":{"Value":4},"Version":"1.8.5","Revision":1})");
    auto& handler = AddHandler("A");
    processor->Load();
    EXPECT_EQ(handler.State.Value, 4);
    EXPECT_TRUE(processor->GetVersionInfo().IsOlderVersion("1.9.0"));
    EXPECT_TRUE(processor->GetVersionInfo().IsOlderVersion());
    SaveAndWait();
    EXPECT_EQ(Json::parse(*File("Save2"))["Version"], AppVersion);
    // The file carries the build's version, yet the version in memory still tells which save was
    // loaded, so questions about older saves keep their answer for the whole run.
    EXPECT_EQ(processor->GetVersionInfo().Version(), "1.8.5");
}

TEST_F(SaveProcessorTest, AnUnreadableVersionCountsAsTheBuilds) {
    // Null, a number and an object are among the values here because none of them is a version
    // text.
    for (const char* version : {R"("")", "null", "185", "{}"}) {
        WriteFile("Save", std::string(R"({"Version":)") + version + R"(,"Revision":1})");
        processor->Load();
        EXPECT_EQ(processor->GetVersionInfo().Version(), AppVersion) << version;
    }
}

TEST_F(SaveProcessorTest, ADamagedRecordGivesItsHandlerTheDefaultAndTheOthersLoad) {
    WriteFile("Save", R"({"A":{"Value":"seven","History":[1]},"B":{"Value":2},"Revision":1})");
    AddHandler("A").State.Value = 3;
    AddHandler("B");
    processor->Load();
    // The record falls back as a whole: the stored History of [1] was readable but is dropped
    // together with the bad Value.
    EXPECT_EQ(handlers[0]->State.Value, 0);
    EXPECT_TRUE(handlers[0]->State.History.empty());
    EXPECT_EQ(handlers[1]->State.Value, 2);
    EXPECT_TRUE(processor->IsLoaded());
}

TEST_F(SaveProcessorTest, ASaveBeforeTheLoadWritesNothing) {
    AddHandler("A");
    SaveAndWait();
    // Save returns before it asks the handlers, so not even a call is logged.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    // Nor does it advance the revision: the first real save is revision 1.
    processor->Load();
    SaveAndWait();
    EXPECT_EQ(Json::parse(*File("Save"))["Revision"], 1);
}

// One way for a load to fail: a handler or a post-save handler throws, in the immediate or the
// stepwise load.
struct FailingLoadCase {
    const char* Name;
    bool HandlerThrows;
    bool PostThrows;
    bool Async;
};

class FailingLoadTest : public SaveProcessorTest, public ::testing::WithParamInterface<FailingLoadCase> {};

// A load that cannot go on leaves the processor not loaded, so the run never overwrites the files.
TEST_P(FailingLoadTest, LeavesNotLoadedAndTheFilesUntouched) {
    // "Save" is the newer file with revision 3. Neither file has a record for C, which must not
    // matter to the outcome.
    const std::string save = R"({"A":{"Value":1},"B":{"Value":2},"Version":"1.9.3","Revision":3})";
    const std::string save2 = R"({"A":{"Value":0},"Version":"1.9.3","Revision":2})";
    WriteFile("Save", save);
    WriteFile("Save2", save2);
    // The time shows a rewrite even if the bytes came out the same.
    const auto saveTime = fs::last_write_time(folder.Path() / "Save");

    AddHandler("A");
    AddHandler("B").ThrowOnLoad = GetParam().HandlerThrows;
    AddHandler("C");
    AddPostHandler().ThrowOnLoaded = GetParam().PostThrows;
    if (GetParam().Async) {
        engine::Routine load = processor->LoadAsync();
        // Steps the routine until it throws. When B throws, the first step loads A and yields, and
        // the second raises the exception.
        EXPECT_THROW(while (load.MoveNext()){}, std::runtime_error);
    } else {
        EXPECT_THROW(processor->Load(), std::runtime_error);
    }
    EXPECT_FALSE(processor->IsLoaded());
    if (GetParam().HandlerThrows) {
        // The load stops at the first exception: C is never loaded and no post-save handler is
        // told.
        EXPECT_EQ(calls, (CallLog{"A.Load", "B.Load"}));
    }

    calls.clear();
    SaveAndWait();
    // Restart works without a finished load but does not count as one, so the save after it is
    // refused too.
    processor->Restart(RestartSettings{});
    SaveAndWait();
    engine::Routine warmUp = processor->WarmingUp();
    EXPECT_FALSE(warmUp.MoveNext());
    // The log was cleared after the load, so only the restart shows; the two saves and the warm-up
    // never reached a handler.
    EXPECT_EQ(calls, (CallLog{"A.Restart", "B.Restart", "C.Restart", "Post.OnRestarted"}));
    EXPECT_EQ(File("Save"), save);
    EXPECT_EQ(File("Save2"), save2);
    EXPECT_EQ(fs::last_write_time(folder.Path() / "Save"), saveTime);
}

// The fields are the name, whether a handler throws, whether a post-save handler throws, and
// whether the load is stepwise. The name becomes part of the test's name, so it must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(SaveProcessorTest, FailingLoadTest,
                         ::testing::Values(FailingLoadCase{"Handler", true, false, false},
                                           FailingLoadCase{"HandlerAsync", true, false, true},
                                           FailingLoadCase{"PostHandler", false, true, false},
                                           FailingLoadCase{"PostHandlerAsync", false, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SaveProcessorTest, LoadAsyncYieldsAfterEachHandlerAndFinishesAfterThePostHandlers) {
    for (const char* key : {"A", "B", "C", "D"}) {
        AddHandler(key);
    }
    AddPostHandler();
    engine::Routine load = processor->LoadAsync();
    EXPECT_TRUE(calls.empty());  // nothing runs before the first step

    std::vector<float> fractions;
    while (load.MoveNext()) {
        fractions.push_back(std::get<engine::Progress>(load.GetCurrent()).Value);
        // Holds even at fraction 1.0: the post-save handlers run in the next step, the one where
        // MoveNext returns false.
        EXPECT_FALSE(processor->IsLoaded());
    }
    // Quarters are exact in binary, so the floats can be compared directly.
    EXPECT_EQ(fractions, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(calls, (CallLog{"A.Load", "B.Load", "C.Load", "D.Load", "Post.OnLoaded"}));
    EXPECT_TRUE(processor->IsLoaded());
}

TEST_F(SaveProcessorTest, LoadAsyncWithoutHandlersGoesStraightToThePostHandlers) {
    AddPostHandler();
    engine::Routine load = processor->LoadAsync();
    // With no handler there is nothing to yield, so the first step runs the whole load and ends
    // the routine.
    EXPECT_FALSE(load.MoveNext());
    EXPECT_EQ(calls, (CallLog{"Post.OnLoaded"}));
    EXPECT_TRUE(processor->IsLoaded());
}

TEST_F(SaveProcessorTest, ALoadMarksNotLoadedUntilItHasFinished) {
    AddHandler("A");
    processor->Load();
    ASSERT_TRUE(processor->IsLoaded());
    engine::Routine load = processor->LoadAsync();
    // A single step loads A and yields. The routine is then left unfinished, so the earlier
    // successful load no longer permits a save.
    load.MoveNext();
    EXPECT_FALSE(processor->IsLoaded());
    SaveAndWait();
    EXPECT_FALSE(File("Save"));
}

TEST_F(SaveProcessorTest, WarmingUpSavesEveryHandlerIntoAScratchObjectOnly) {
    AddHandler("A");
    AddHandler("B");
    engine::Routine early = processor->WarmingUp();
    // Before a load the routine ends on its first step without a yield.
    EXPECT_FALSE(early.MoveNext());
    EXPECT_TRUE(calls.empty());

    processor->Load();
    calls.clear();
    engine::Routine warmUp = processor->WarmingUp();
    std::vector<float> fractions;
    while (warmUp.MoveNext()) {
        fractions.push_back(std::get<engine::Progress>(warmUp.GetCurrent()).Value);
    }
    EXPECT_EQ(fractions, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(calls, (CallLog{"A.Save", "B.Save"}));
    processor->WaitForWrites();
    // Checked after waiting, so a write queued by mistake would have reached the folder.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(SaveProcessorTest, RestartTellsEveryHandlerInOrderAndWritesNothing) {
    WriteFile("Save", R"({"A":{"Value":1},"Revision":1})");
    AddHandler("A");
    AddHandler("B");
    AddPostHandler();
    processor->Load();
    calls.clear();
    // The first value is the game number, which CounterHandler::Restart copies into its state; the
    // check for 4 below relies on that.
    processor->Restart(RestartSettings{4, "Ann", "Model2", true, false, false, true});
    // Lets a wrongly queued write finish, so that it would show in the file checks.
    processor->WaitForWrites();
    EXPECT_EQ(calls, (CallLog{"A.Restart", "B.Restart", "Post.OnRestarted"}));
    EXPECT_EQ(handlers[0]->State.Value, 4);
    EXPECT_TRUE(processor->IsLoaded());
    EXPECT_EQ(File("Save"), R"({"A":{"Value":1},"Revision":1})");
    EXPECT_FALSE(File("Save2"));
}

TEST_F(SaveProcessorTest, AHandlersSaveExceptionPropagatesAndNothingIsWritten) {
    AddHandler("A");
    AddHandler("B").ThrowOnSave = true;
    AddHandler("C");
    processor->Load();
    calls.clear();
    EXPECT_THROW(processor->Save(), std::runtime_error);
    processor->WaitForWrites();
    // C is never asked: the exception leaves Save at B, before the container is queued, so A's
    // record is not written either.
    EXPECT_EQ(calls, (CallLog{"A.Save", "B.Save"}));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(SaveProcessorTest, RemovedHandlersTakeNoPart) {
    AddHandler("A");
    AddHandler("B");
    AddPostHandler();
    // Removal goes by pointer, so a new shared_ptr to the same object finds the entry.
    processor->RemoveHandler(std::shared_ptr<ISaveHandler>(handlers[0]));
    processor->RemoveHandler(std::shared_ptr<IPostSaveHandler>(postHandlers[0]));
    processor->Load();
    EXPECT_EQ(calls, (CallLog{"B.Load"}));
    // The explicit type picks the save handler overload, whose null check comes before the list is
    // touched.
    EXPECT_THROW(processor->AddHandler(std::shared_ptr<ISaveHandler>()), std::invalid_argument);
}

TEST_F(SaveProcessorTest, TheWriteHoldsTheRecordsAsTheyWereWhenSaveWasCalled) {
    // With the gate shut the first write cannot finish, so the changes below happen while both
    // saves are still pending.
    auto gate = std::make_shared<GateStorage>();
    processor = std::make_shared<SaveProcessor>(std::make_shared<VersionInfo>(AppVersion), gate);
    auto& handler = AddHandler("A");
    processor->Load();
    handler.State = {1, {1}};
    processor->Save();
    // The game goes on while the first write waits.
    handler.State.Value = 2;
    handler.State.History.push_back(2);
    processor->Save();
    // Made after the second request, so neither written object may show an empty History.
    handler.State.History.clear();
    gate->Open();
    processor->WaitForWrites();
    ASSERT_EQ(gate->Saved.size(), 2u);
    // Each Save takes its own copy: the first object has Value 1 and [1], the second Value 2 and
    // [1,2], whatever happened to the state afterwards.
    EXPECT_EQ(gate->Saved[0]["A"].dump(), R"({"History":[1],"Value":1})");
    EXPECT_EQ(gate->Saved[1]["A"].dump(), R"({"History":[1,2],"Value":2})");
}

TEST_F(SaveProcessorTest, WritesRunOneAtATimeInTheOrderTheyWereRequested) {
    auto gate = std::make_shared<GateStorage>();
    processor = std::make_shared<SaveProcessor>(std::make_shared<VersionInfo>(AppVersion), gate);
    auto& handler = AddHandler("A");
    processor->Load();
    // The gate holds the first write while the other requests queue up behind it, which gives them
    // every chance to be merged, dropped or reordered.
    for (int i = 0; i < 50; ++i) {
        handler.State.Value = i;
        processor->Save();
    }
    gate->Open();
    processor->WaitForWrites();
    ASSERT_EQ(gate->Saved.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        // Write i must hold value i, so each request produced its own write, in order.
        EXPECT_EQ(gate->Saved[i]["A"]["Value"], i);
    }
    EXPECT_FALSE(gate->Overlapped);
}

TEST_F(SaveProcessorTest, QueuedWritesAreFinishedWhenTheProcessorGoes) {
    auto& handler = AddHandler("A");
    processor->Load();
    for (int i = 1; i <= 3; ++i) {
        handler.State.Value = i;
        processor->Save();
    }
    // Drops the processor without waiting, so only its destructor can have finished the queue.
    Recreate();
    // The saves alternate between the files: 1 goes to "Save", 2 to "Save2", and 3 replaces 1 in
    // "Save".
    EXPECT_EQ(Json::parse(*File("Save"))["A"]["Value"], 3);
    EXPECT_EQ(Json::parse(*File("Save2"))["A"]["Value"], 2);
}

// A record whose conversion fails on the save thread.
struct Poison {
    bool Armed = false;
};
// nlohmann finds this by argument-dependent lookup. Save only stores the Poison value, so the
// exception comes up later on the save thread and not in the caller of Save.
void to_json(Json& json, const Poison& poison) {
    if (poison.Armed) {
        throw std::runtime_error("cannot convert");
    }
    json = Json::object();
}
void from_json(const Json&, Poison&) {}

class PoisonHandler final : public ISaveHandler {
public:
    // Takes the flag as it is at the time of the call; arming the handler later does not affect a
    // save already queued.
    void Save(IWriteValueContainer& container) override { container.SetValue("Poison", Poison{Armed}); }
    void Load(const IReadValueContainer&) override {}
    void Restart(const RestartSettings&) override {}
    bool Armed = false;
};

TEST_F(SaveProcessorTest, AFailedConversionIsLoggedAndKeepsThePreviousFiles) {
    auto& counter = AddHandler("A");
    auto poison = std::make_shared<PoisonHandler>();
    processor->AddHandler(std::shared_ptr<ISaveHandler>(poison));
    processor->Load();
    counter.State.Value = 1;
    SaveAndWait();
    const auto good = File("Save");

    poison->Armed = true;
    counter.State.Value = 2;
    SaveAndWait();
    EXPECT_TRUE(log.Contains("cannot convert"));
    // The conversion failed before a file was touched, so revision 1 stays as it was and "Save2"
    // does not appear.
    EXPECT_EQ(File("Save"), good);
    EXPECT_FALSE(File("Save2"));

    poison->Armed = false;
    SaveAndWait();
    EXPECT_EQ(Json::parse(*File("Save2"))["A"]["Value"], 2);
    // The failed save used up no revision: the next good one is 2 and goes to the file the failed
    // one was meant for.
    EXPECT_EQ(Json::parse(*File("Save2"))["Revision"], 2);
}

TEST_F(SaveProcessorTest, AFailedWriteDoesNotEndangerTheLastGoodSave) {
    auto& counter = AddHandler("A");
    processor->Load();
    counter.State.Value = 1;
    SaveAndWait();  // revision 1 in "Save"
    const auto good = File("Save");

    // A directory with something in it stands where the next write must go, so a file cannot
    // simply replace it.
    fs::create_directories(folder.Path() / "Save2" / "blocked");
    for (int value = 2; value <= 4; ++value) {
        counter.State.Value = value;
        SaveAndWait();
        // Revision 1 is the only good save, so repeated failures must keep aiming at "Save2" and
        // not switch over to "Save".
        EXPECT_EQ(File("Save"), good);
    }
    fs::remove_all(folder.Path() / "Save2");
    SaveAndWait();
    EXPECT_EQ(File("Save"), good);
    // Three writes failed, yet the first to succeed is revision 2, directly after the last good
    // one.
    EXPECT_EQ(Json::parse(*File("Save2"))["Revision"], 2);

    Recreate();
    AddHandler("A");
    processor->Load();
    EXPECT_EQ(handlers[0]->State.Value, 4);
}

struct LifeState {
    std::int32_t Coins = 0;
    std::uint32_t Status = 0;
};
SAVE_RECORD(LifeState, Coins, Status)

class LifeHandler final : public RecordHandler<LifeHandler, LifeState> {
public:
    static constexpr std::string_view SaveKey = "Life";
    LifeState GetState() const { return State; }
    // An empty optional resets to a default life. Counting the calls shows how often a state was
    // really handed over.
    void SetState(const std::optional<LifeState>& state) {
        State = state.value_or(LifeState{});
        ++Loads;
    }
    void Restart(const RestartSettings&) override { State = LifeState{}; }

    LifeState State;
    int Loads = 0;
};

class UnreadableNewestSaveTest : public SaveProcessorTest,
                                 public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableNewestSaveTest, LoadsTheOlderSaveAndNeverWritesADefaultLifeOverIt) {
    // The good save is the older one with revision 7; the newest, revision 8, carries the
    // unreadable record from the parameter.
    const std::string good = R"({"Life":{"Coins":500,"Status":1},"Version":"1.9.3","Revision":7})";
    WriteFile("Save", good);
    WriteFile("Save2", std::string(R"({"Life":)") + GetParam() + R"(,"Version":"1.9.3","Revision":8})");
    auto life = std::make_shared<LifeHandler>();
    processor->AddHandler(std::shared_ptr<ISaveHandler>(life));

    processor->Load();
    EXPECT_EQ(life->State.Coins, 500);
    EXPECT_EQ(life->State.Status, 1u);
    // Both files had to be examined, but the handler received a state just once, so trying an
    // object does not itself load it.
    EXPECT_EQ(life->Loads, 1);

    // Saves twice to reach both files, since a default life written over the older save would only
    // show on the second.
    SaveAndWait();
    SaveAndWait();
    // The damaged file is kept aside; the saves take its place and then the older one's, each
    // holding the life.
    EXPECT_EQ(Json::parse(*File("Save2"))["Life"]["Coins"], 500);
    // Numbering goes on from the loaded revision 7, not from the damaged 8.
    EXPECT_EQ(Json::parse(*File("Save2"))["Revision"], 8);
    EXPECT_EQ(Json::parse(*File("Save"))["Life"]["Coins"], 500);
    std::size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        // Counts the files kept aside by their name prefix, as the rest of the name is not fixed
        // here.
        kept += entry.path().filename().string().starts_with("Save2.damaged-") ? 1 : 0;
    }
    EXPECT_EQ(kept, 1u);
}

// Each text is valid JSON but no LifeState: a word for a number, an array or a string for the
// object, or a number outside its field, such as 3000000000 for the signed 32-bit Coins.
INSTANTIATE_TEST_SUITE_P(SaveProcessorTest, UnreadableNewestSaveTest,
                         ::testing::Values(R"({"Coins":500,"Status":"Active"})", R"([500,1])", R"("life")",
                                           R"({"Coins":3000000000,"Status":1})",
                                           R"({"Coins":500,"Status":-1})", R"({"Coins":1e300})"));

struct PetState {
    std::uint32_t Age = 0;
};
SAVE_RECORD(PetState, Age)

class PetHandler final : public RecordHandler<PetHandler, PetState> {
public:
    static constexpr std::string_view SaveKey = "Pet";
    PetState GetState() const { return State; }
    // An empty optional resets the pet to its default, in the same way as LifeHandler does.
    void SetState(const std::optional<PetState>& state) { State = state.value_or(PetState{}); }
    void Restart(const RestartSettings&) override { State = PetState{}; }

    PetState State;
};

TEST_F(SaveProcessorTest, TheOnlySaveWithAnUnreadableRecordStillLoadsTheOthersAndIsKeptAsItWas) {
    // Life is unreadable and there is no second file to fall back on, so the object is loaded
    // anyway.
    const std::string only = R"({"Life":{"Coins":"many"},"Pet":{"Age":3},"Revision":4})";
    WriteFile("Save", only);
    auto life = std::make_shared<LifeHandler>();
    auto pet = std::make_shared<PetHandler>();
    processor->AddHandler(std::shared_ptr<ISaveHandler>(life));
    processor->AddHandler(std::shared_ptr<ISaveHandler>(pet));

    processor->Load();
    // The bad record gives its handler a default, while the pet in the same object comes through
    // intact.
    EXPECT_EQ(life->State.Coins, 0);
    EXPECT_EQ(pet->State.Age, 3u);
    EXPECT_EQ(File("Save"), only);
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().starts_with("Save.damaged-")) {
            kept.push_back(*platform::ReadFile(entry.path()));
        }
    }
    // Exactly one copy is kept, with the original bytes, so the unreadable record outlives later
    // saves to "Save".
    EXPECT_EQ(kept, std::vector<std::string>{only});
}

TEST_F(SaveProcessorTest, ANullOrMissingRecordIsNoDamage) {
    WriteFile("Save", R"({"Life":{"Coins":500},"Revision":7})");
    // The newer file has null for Life. Were that taken for damage, the older file would load and
    // Coins would be 500.
    WriteFile("Save2", R"({"Life":null,"Revision":8})");
    auto life = std::make_shared<LifeHandler>();
    processor->AddHandler(std::shared_ptr<ISaveHandler>(life));
    processor->Load();
    EXPECT_EQ(life->State.Coins, 0);
    // Revision 8 confirms that the newer file was chosen.
    EXPECT_EQ(storage->CurrentRevision(), 8u);
}

TEST_F(SaveProcessorTest, TellsWhyTheLastWriteFailedUntilOneSucceeds) {
    AddHandler("A");
    processor->Load();
    EXPECT_EQ(processor->GetWriteFailure(), std::nullopt);
    // Blocks "Save", the first file to be written when the folder is empty.
    fs::create_directories(folder.Path() / "Save" / "blocked");
    SaveAndWait();
    EXPECT_EQ(processor->GetWriteFailure(), SaveFailure::FileInTheWay);
    SaveAndWait();
    // A second failure leaves the reason in place; only the successful write further down clears
    // it.
    EXPECT_EQ(processor->GetWriteFailure(), SaveFailure::FileInTheWay);
    fs::remove_all(folder.Path() / "Save");
    SaveAndWait();
    EXPECT_EQ(processor->GetWriteFailure(), std::nullopt);
}

TEST_F(SaveProcessorTest, AConversionThatThrowsIsAFailureToo) {
    auto poison = std::make_shared<PoisonHandler>();
    processor->AddHandler(std::shared_ptr<ISaveHandler>(poison));
    processor->Load();
    poison->Armed = true;
    SaveAndWait();
    // The failure comes from an exception in the conversion and not from a file operation, so no
    // more exact reason applies.
    EXPECT_EQ(processor->GetWriteFailure(), SaveFailure::Other);
}

// Checks the mapping from system error codes to the few reasons reported to the player. Several
// codes share one reason, and an I/O error stands for those without a group of their own.
TEST(SaveFailureTest, WriteErrorsAreToldInThePlayersTerms) {
    struct Case {
        std::errc Error;
        SaveFailure Failure;
    };
    const Case cases[] = {
        {std::errc::no_space_on_device, SaveFailure::DiskFull},
        {std::errc::file_too_large, SaveFailure::DiskFull},
        {std::errc::is_a_directory, SaveFailure::FileInTheWay},
        {std::errc::directory_not_empty, SaveFailure::FileInTheWay},
        {std::errc::permission_denied, SaveFailure::FolderUnusable},
        {std::errc::read_only_file_system, SaveFailure::FolderUnusable},
        {std::errc::no_such_file_or_directory, SaveFailure::FolderUnusable},
        {std::errc::not_a_directory, SaveFailure::FolderUnusable},
        {std::errc::io_error, SaveFailure::Other},
    };
    for (const Case& c : cases) {
        // Prints the number of the code, since a mismatch alone would not tell which case failed.
        EXPECT_EQ(ToSaveFailure(std::make_error_code(c.Error)), c.Failure) << static_cast<int>(c.Error);
    }
    // std::errc has no name for an exceeded disk quota, so the code is built from the errno value.
    EXPECT_EQ(ToSaveFailure(std::error_code(EDQUOT, std::generic_category())), SaveFailure::DiskFull);
}

}  // namespace
}  // namespace SaveSystem
