/*
 * Kills a forked child again and again while it saves, and after each kill loads the folder in the
 * parent to see that no completed save was lost. The child sends each revision through a pipe once
 * its write is done, which gives the parent a lower bound for what it must find. All rounds share
 * one folder, so each child goes on from the save the one before it left. The record's counter
 * rises by one per save and therefore has to match the storage's revision.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/testing/LogCapture.h"

namespace SaveSystem {
namespace {

namespace fs = std::filesystem;

// A record that shows a torn write: every entry follows from the counter.
struct CrashState {
    std::uint64_t Counter = 0;
    std::vector<std::uint64_t> Payload;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrashState, Counter, Payload)

constexpr std::size_t PayloadSize = 500;

class CrashHandler final : public ISaveHandler {
public:
    void Save(IWriteValueContainer& container) override { container.SetValue("Crash", State); }
    void Load(const IReadValueContainer& container) override {
        State = container.GetValue<CrashState>("Crash");
    }
    void Restart(const RestartSettings&) override {}

    void Advance() {
        ++State.Counter;
        State.Payload.resize(PayloadSize);
        for (std::size_t i = 0; i < PayloadSize; ++i) {
            // Counter 2 gives 62, 63 and so on up to 561. The next counter's entries are each 31
            // higher, so a payload mixed from two saves fails the check.
            State.Payload[i] = State.Counter * 31 + i;
        }
    }

    CrashState State;
};

bool Consistent(const CrashState& state) {
    // Counter 0 is the default record, which a load gives when nothing was stored yet; its payload
    // was never filled.
    if (state.Counter == 0) {
        return state.Payload.empty();
    }
    if (state.Payload.size() != PayloadSize) {
        return false;
    }
    for (std::size_t i = 0; i < PayloadSize; ++i) {
        if (state.Payload[i] != state.Counter * 31 + i) {
            return false;
        }
    }
    return true;
}

// Loads, then saves for ever, reporting every revision whose write has completed. Never returns.
[[noreturn]] void SaveUntilKilled(const fs::path& folder, int reportFd) {
    // No exception may leave the child and go on in its copy of the test runner, so it ends
    // through _exit: 2 for a failed report, 3 for an exception.
    try {
        auto storage = std::make_shared<TwoFilesJsonDataStorage>(folder);
        SaveProcessor processor(std::make_shared<VersionInfo>("1.9.3"), storage);
        auto handler = std::make_shared<CrashHandler>();
        processor.AddHandler(std::shared_ptr<ISaveHandler>(handler));
        // Brings back the counter the last child stored. Starting from 0 again would part it from
        // the storage's revision.
        processor.Load();
        while (true) {
            handler->Advance();
            processor.Save();
            // Reporting before the write is done would promise a revision that a kill can still
            // prevent.
            processor.WaitForWrites();
            const std::uint64_t revision = storage->CurrentRevision();
            // Eight bytes are far below PIPE_BUF, so a report enters the pipe whole or not at all.
            if (::write(reportFd, &revision, sizeof revision) != sizeof revision) {
                ::_exit(2);
            }
        }
    } catch (...) {
        ::_exit(3);
    }
}

// Waits until the child has reported one completed write, at most a while.
std::uint64_t FirstReported(int fd, std::uint64_t fallback) {
    pollfd ready{fd, POLLIN, 0};
    std::uint64_t value = 0;
    // A timeout gives the fallback, and so does a child that closed the pipe without a report, as
    // the read then returns 0.
    if (::poll(&ready, 1, 3000) == 1 && ::read(fd, &value, sizeof value) == sizeof value) {
        return value;
    }
    return fallback;
}

// The last revision the child reported, or fallback when it reported none.
std::uint64_t LastReported(int fd, std::uint64_t fallback) {
    std::uint64_t last = fallback;
    std::uint64_t value = 0;
    // Ends when the pipe is empty and no write end is open. The parent must have closed its own
    // copy and the child must be dead, or this read would block.
    while (::read(fd, &value, sizeof value) == sizeof value) {
        last = value;
    }
    return last;
}

// Memory-backed when the system has it: the kills test the write order, not the disk.
class CrashFolder {
public:
    CrashFolder() {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "lifesim-crash-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the pattern holds the real path afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        m_Path = pattern;
    }
    ~CrashFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code error;
        fs::remove_all(m_Path, error);
    }
    const fs::path& Path() const { return m_Path; }

private:
    fs::path m_Path;
};

TEST(SaveCrashTest, AKillAtAnyMomentLeavesTheLastCompletedSaveReadable) {
    platform::testing::LogCapture log;
    CrashFolder folder;
    // The fixed seed repeats the same delays on each run; where a kill lands still depends on
    // scheduling.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    // Most kills come once the child is saving; some while it starts up and loads.
    std::bernoulli_distribution whileSaving(0.85);
    constexpr int MaxKills = 300;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(6);

    std::uint64_t completed = 0;
    std::uint64_t loaded = 0;
    int kills = 0;
    int killsDuringAWrite = 0;
    while (kills < MaxKills && std::chrono::steady_clock::now() < deadline) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            SaveUntilKilled(folder.Path(), report[1]);
        }
        ::close(report[1]);
        if (whileSaving(random)) {
            // Reading takes the report out of the pipe, so its value is kept as the fallback for
            // LastReported below.
            completed = FirstReported(report[0], completed);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // An exit of its own means that the child failed to save or report, which is no kill to
        // survive.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself with " << WEXITSTATUS(status);
        completed = LastReported(report[0], completed);
        ::close(report[0]);
        ++kills;
        // A temporary file left behind shows the kill came in the middle of a write.
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) {
                ++killsDuringAWrite;
                fs::remove(entry.path());
            }
        }

        TwoFilesJsonDataStorage storage(folder.Path());
        const Json save = storage.Load();
        JsonReadValueContainer container(save);
        const CrashState state = container.GetValue<CrashState>("Crash");
        // The disk may be ahead of the reports: a kill between the write and its report leaves,
        // say, revision 8 stored with 7 reported. Being behind would mean a lost save.
        ASSERT_GE(storage.CurrentRevision(), completed) << "after kill " << kills;
        ASSERT_EQ(state.Counter, storage.CurrentRevision()) << "after kill " << kills;
        ASSERT_TRUE(Consistent(state)) << "after kill " << kills;
        loaded = storage.CurrentRevision();
    }
    EXPECT_FALSE(log.Contains("damaged"));
    // Without a single stored save the checks above would have compared only empty states.
    EXPECT_GT(loaded, 0u);
    std::printf(
        "[          ] survived %d kills (%d in the middle of a write); the last save loaded was revision "
        "%llu\n",
        kills, killsDuringAWrite, static_cast<unsigned long long>(loaded));
}

}  // namespace
}  // namespace SaveSystem
