// Saves: the game's own handlers over a save sixty years into a life and over the late economy,
// and a growth curve of synthetic saves (handlers whose records, SAVE_RECORD as the game's, make
// 30 KB to 3 MB of JSON). Each save is timed against its reference, a plain write, fsync and rename
// of the same bytes (the least a crash-safe write can do), taken in turn with it in the same run;
// the ratio is the figure, and the game's own safe write of the same bytes is timed beside them.
// Beside those, what the main thread pays (the snapshot of every record) against what the save
// thread pays (the text and the safe write), the records' JSON and its text that other storages
// take, and the same bytes written plainly.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "LateGameSave.h"
#include "engine/Log.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/SaveRecord.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/Files.h"
#include "platform/testing/TempFolder.h"
#include "values/BigNumber.h"

namespace {

constexpr int HandlerCount = 150;
constexpr int ItemsPerRecord = 24;

struct ItemState {
    std::string Name;
    int Level = 0;
    ProjectUtils::BigNumber Income;
    std::int64_t ActivatedAt = 0;
    bool Active = false;
};
SAVE_RECORD(ItemState, Name, Level, Income, ActivatedAt, Active)

struct FeatureState {
    int Version = 0;
    std::string Selected;
    ProjectUtils::BigNumber Balance;
    std::vector<ItemState> Items;
    std::vector<std::int64_t> Timestamps;
};
SAVE_RECORD(FeatureState, Version, Selected, Balance, Items, Timestamps)

class FeatureHandler final : public SaveSystem::ISaveHandler {
public:
    explicit FeatureHandler(int index) : m_Key("Feature" + std::to_string(index)), m_Index(index) { Fill(); }

    // The state of a long game.
    void Fill() {
        const int index = m_Index;
        m_State = FeatureState{};
        m_State.Version = index;
        m_State.Selected = "Item" + std::to_string(index % ItemsPerRecord);
        m_State.Balance = ProjectUtils::BigNumber(1.234567e18 * index);
        for (int i = 0; i < ItemsPerRecord; ++i) {
            m_State.Items.push_back({"Job" + std::to_string(index % 7 + 1) + "." + std::to_string(i), i,
                                     ProjectUtils::BigNumber(12345.678 * i * index), 1700000000LL + i * 86400,
                                     i % 3 == 0});
            m_State.Timestamps.push_back(1700000000LL + i * 3600);
        }
    }
    void Save(SaveSystem::IWriteValueContainer& container) override { container.SetValue(m_Key, m_State); }
    void Load(const SaveSystem::IReadValueContainer& container) override {
        m_State = container.GetValue<FeatureState>(m_Key);
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::string m_Key;
    int m_Index;
    FeatureState m_State;
};

struct LateGame {
    explicit LateGame(int handlers = HandlerCount) {
        engine::Log::SetConsoleEnabled(false);
        for (int i = 0; i < handlers; ++i) {
            Handlers.push_back(std::make_shared<FeatureHandler>(i));
        }
    }

    SaveSystem::DictionaryWriteValueContainer Snapshot() const {
        SaveSystem::DictionaryWriteValueContainer container;
        for (const auto& handler : Handlers) {
            handler->Save(container);
        }
        Version.Save(container);
        return container;
    }

    std::vector<std::shared_ptr<FeatureHandler>> Handlers;
    SaveSystem::VersionInfo Version{"1.9.3"};
};

std::string SaveBytes(const LateGame& game) {
    return game.Snapshot().ToJson().dump();
}

// Main thread: every handler builds its record.
void BM_SaveSnapshotOnMainThread(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        auto container = game.Snapshot();
        benchmark::DoNotOptimize(container);
    }
    state.counters["bytes"] = static_cast<double>(SaveBytes(game).size());
}
BENCHMARK(BM_SaveSnapshotOnMainThread)->Unit(benchmark::kMicrosecond);

// Save thread, without the disk: the records become one JSON object...
void BM_RecordsToJsonOnSaveThread(benchmark::State& state) {
    LateGame game;
    const auto container = game.Snapshot();
    for (auto _ : state) {
        auto json = container.ToJson();
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_RecordsToJsonOnSaveThread)->Unit(benchmark::kMicrosecond);

// ...and the object becomes the compact text.
void BM_JsonToTextOnSaveThread(benchmark::State& state) {
    LateGame game;
    const auto json = game.Snapshot().ToJson();
    for (auto _ : state) {
        auto bytes = json.dump();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_JsonToTextOnSaveThread)->Unit(benchmark::kMicrosecond);

// Save thread, without the disk, as the storage writes: each record's text straight into the bytes.
void BM_RecordsToTextOnSaveThread(benchmark::State& state) {
    LateGame game;
    const auto container = game.Snapshot();
    SaveSystem::SaveBytes bytes;
    for (auto _ : state) {
        SaveSystem::TwoFilesJsonDataStorage::WriteRecords(bytes, container, 1);
        benchmark::DoNotOptimize(bytes.View().data());
    }
}
BENCHMARK(BM_RecordsToTextOnSaveThread)->Unit(benchmark::kMicrosecond);

// Save thread, all of it: revision, text and the flushed, renamed write.
void BM_ConvertAndWriteOnSaveThread(benchmark::State& state) {
    LateGame game;
    platform::testing::TempFolder folder;
    SaveSystem::TwoFilesJsonDataStorage storage(folder.Path());
    const auto container = game.Snapshot();
    for (auto _ : state) {
        storage.SaveRecords(container);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(SaveBytes(game).size()));
}
BENCHMARK(BM_ConvertAndWriteOnSaveThread)->Unit(benchmark::kMillisecond);

// The whole request as a trigger makes it, waiting for the write to finish.
void BM_ProcessorSaveToDisk(benchmark::State& state) {
    LateGame game;
    platform::testing::TempFolder folder;
    SaveSystem::SaveProcessor processor(std::make_shared<SaveSystem::VersionInfo>("1.9.3"),
                                        std::make_shared<SaveSystem::TwoFilesJsonDataStorage>(folder.Path()));
    for (const auto& handler : game.Handlers) {
        processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(handler));
    }
    processor.Load();
    for (const auto& handler : game.Handlers) {
        handler->Fill();
    }
    for (auto _ : state) {
        processor.Save();
        processor.WaitForWrites();
    }
}
BENCHMARK(BM_ProcessorSaveToDisk)->Unit(benchmark::kMillisecond);

// The same bytes with the safe write alone: temporary file, flush to disk, rename.
void BM_SameBytesAtomicWrite(benchmark::State& state) {
    LateGame game;
    platform::testing::TempFolder folder;
    const std::string bytes = SaveBytes(game);
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::WriteFileAtomically(folder.Path() / "Save", bytes));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SameBytesAtomicWrite)->Unit(benchmark::kMillisecond);

// The same bytes with a plain write over the file: no flush, no rename, not crash-safe.
void BM_SameBytesPlainWrite(benchmark::State& state) {
    LateGame game;
    platform::testing::TempFolder folder;
    const std::string bytes = SaveBytes(game);
    for (auto _ : state) {
        std::ofstream file(folder.Path() / "Save", std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SameBytesPlainWrite)->Unit(benchmark::kMillisecond);

// The reference of every save: the same bytes written plainly into a new file beside the target,
// flushed to disk and renamed over it. No temporary name of its own, no folder sync, no checks
// beyond the calls' results.
bool PlainWriteSyncRename(const std::filesystem::path& path, const std::string& bytes) {
    const std::string temporary = path.string() + ".new";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return written && synced && ::rename(temporary.c_str(), path.c_str()) == 0;
}

// A save timed against its reference and beside the game's safe write of the same bytes, in turn,
// once each per iteration; the medians and the save's ratio to the reference.
class PairedTimes {
public:
    using Clock = std::chrono::steady_clock;

    template <class Save>
    void Measure(benchmark::State& state, Save&& save, const std::filesystem::path& folder,
                 const std::string& bytes) {
        const auto start = Clock::now();
        save();
        const auto saved = Clock::now();
        m_Failed |= !PlainWriteSyncRename(folder / "Reference", bytes);
        const auto referenced = Clock::now();
        m_Failed |= !platform::WriteFileAtomically(folder / "Safe", bytes);
        const auto end = Clock::now();
        m_Save.push_back(std::chrono::duration<double>(saved - start).count());
        m_Reference.push_back(std::chrono::duration<double>(referenced - saved).count());
        m_Safe.push_back(std::chrono::duration<double>(end - referenced).count());
        state.SetIterationTime(m_Save.back());
    }

    void Report(benchmark::State& state, std::size_t bytes) {
        if (m_Failed) {
            state.SkipWithError("a reference write failed");
            return;
        }
        if (m_Save.empty()) {
            return;
        }
        const double save = Median(m_Save);
        const double reference = Median(m_Reference);
        const double safe = Median(m_Safe);
        state.counters["KB"] = static_cast<double>(bytes) / 1024.0;
        state.counters["save_ms"] = save * 1000.0;
        state.counters["reference_ms"] = reference * 1000.0;
        state.counters["safe_write_ms"] = safe * 1000.0;
        state.counters["ratio"] = reference > 0.0 ? save / reference : 0.0;
        state.counters["safe_write_ratio"] = reference > 0.0 ? safe / reference : 0.0;
    }

private:
    static double Median(std::vector<double> values) {
        auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

    std::vector<double> m_Save;
    std::vector<double> m_Reference;
    std::vector<double> m_Safe;
    bool m_Failed = false;
};

// The text the storage last wrote: the newer of its two files.
std::string LastWritten(const std::filesystem::path& folder) {
    std::filesystem::path newest;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if ((name == SaveSystem::TwoFilesJsonDataStorage::SaveFilePath ||
             name == SaveSystem::TwoFilesJsonDataStorage::BackupFilePath) &&
            (newest.empty() || entry.last_write_time() > std::filesystem::last_write_time(newest))) {
            newest = entry.path();
        }
    }
    std::ifstream file(newest, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The game's own save of a life sixty years on, as the pause or the auto-save asks for it: the
// snapshot of every record on the main thread and the background write, waited for.
void GameSave(benchmark::State& state, bool economy) {
    engine::Log::SetConsoleEnabled(false);
    platform::testing::TempFolder folder;
    if (economy) {
        bench::WriteLateEconomySave(folder.Path());
    } else {
        bench::WriteLateGameSave(folder.Path());
    }
    bench::LateEconomyGame loaded(folder.Path());
    ProjectUtils::Testing::HeadlessGame& game = loaded.Game;
    if (!game.StartSavedLife()) {
        state.SkipWithError("the game scene did not open");
        return;
    }
    auto processor = game.Game->GetContexts().Project().Resolve<SaveSystem::SaveProcessor>();
    processor->Save();
    processor->WaitForWrites();
    const std::string bytes = LastWritten(folder.Path());
    platform::testing::TempFolder referenceFolder;
    PairedTimes times;
    for (auto _ : state) {
        times.Measure(
            state,
            [&] {
                processor->Save();
                processor->WaitForWrites();
            },
            referenceFolder.Path(), bytes);
    }
    times.Report(state, bytes.size());
}

void BM_LateGameSave(benchmark::State& state) {
    GameSave(state, false);
}
BENCHMARK(BM_LateGameSave)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

void BM_LateEconomySave(benchmark::State& state) {
    GameSave(state, true);
}
BENCHMARK(BM_LateEconomySave)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.0);

// The growth curve: the whole request of the processor over synthetic handlers, 30 KB to 3 MB.
void BM_SaveGrowth(benchmark::State& state) {
    LateGame game(static_cast<int>(state.range(0)));
    platform::testing::TempFolder folder;
    SaveSystem::SaveProcessor processor(std::make_shared<SaveSystem::VersionInfo>("1.9.3"),
                                        std::make_shared<SaveSystem::TwoFilesJsonDataStorage>(folder.Path()));
    for (const auto& handler : game.Handlers) {
        processor.AddHandler(std::shared_ptr<SaveSystem::ISaveHandler>(handler));
    }
    processor.Load();
    for (const auto& handler : game.Handlers) {
        handler->Fill();
    }
    processor.Save();
    processor.WaitForWrites();
    const std::string bytes = LastWritten(folder.Path());
    platform::testing::TempFolder referenceFolder;
    PairedTimes times;
    for (auto _ : state) {
        times.Measure(
            state,
            [&] {
                processor.Save();
                processor.WaitForWrites();
            },
            referenceFolder.Path(), bytes);
    }
    times.Report(state, bytes.size());
}
// About 2.7 KB a handler: 30 KB, 100 KB, 300 KB, 1 MB, 3 MB.
BENCHMARK(BM_SaveGrowth)
    ->Arg(11)
    ->Arg(37)
    ->Arg(110)
    ->Arg(370)
    ->Arg(1100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1.0);

}  // namespace
