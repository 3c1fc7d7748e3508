#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/testing/SaveTesting.h"
#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTime.h"
#include "online/time/ServerTimeManager.h"
#include "online/time/StateSavers.h"
#include "platform/testing/FakeClocks.h"

namespace TimeUtils {
namespace {

using namespace std::chrono_literals;
using ProjectUtils::ServerDateTime;
using ProjectUtils::ServerTime;
using ProjectUtils::ServerTimer;
using ProjectUtils::ServerTimeTuner;
using SaveSystem::Json;

constexpr std::int64_t Now = 1'767'225'600;
constexpr double Uptime = 5000;

// A device: its wall clock, its boot clock, and the clock and server time over them.
struct Device {
    std::shared_ptr<platform::testing::FakeLocalClock> Wall =
        std::make_shared<platform::testing::FakeLocalClock>(Now);
    std::shared_ptr<platform::testing::FakeBootClock> Boot =
        std::make_shared<platform::testing::FakeBootClock>(Uptime);
    std::shared_ptr<ServerSynchronizedClock> Clock =
        std::make_shared<ServerSynchronizedClock>(Wall, BootInfo(Boot, Wall));
    std::shared_ptr<ServerTimeTuner> Tuner = std::make_shared<ServerTimeTuner>();
    std::shared_ptr<ServerTime> Time = std::make_shared<ServerTime>(Clock, Tuner);

    // Real time passes: both clocks move.
    void Wait(std::int64_t seconds) {
        Wall->Advance(seconds);
        Boot->Advance(static_cast<double>(seconds));
    }
};

TEST(BootInfoTest, IsTheWallClockLessTheWholeSecondsSinceBootAndMinusOneWhenUnreadable) {
    auto wall = std::make_shared<platform::testing::FakeLocalClock>(Now);
    auto boot = std::make_shared<platform::testing::FakeBootClock>(100.9);
    BootInfo info(boot, wall);
    EXPECT_EQ(info.GetBootTimeStamp(), Now - 100);
    wall->Advance(30);
    EXPECT_EQ(info.GetBootTimeStamp(), Now - 70) << "a wall-clock move shifts the boot moment";
    boot->Set(-1);
    EXPECT_EQ(info.GetBootTimeStamp(), -1);
    EXPECT_EQ(BootInfo(nullptr, wall).GetBootTimeStamp(), -1);
}

TEST(ServerSynchronizedClockTest, IsNotSyncedBeforeAnOffsetIsLearned) {
    Device device;
    EXPECT_FALSE(device.Clock->IsSynced());
    EXPECT_FALSE(device.Time->IsAvailable());
    EXPECT_EQ(device.Clock->GetCurrentTimeStamp(), Now) << "device time with offset 0";
}

TEST(ServerSynchronizedClockTest, SyncLearnsTheOffsetAndTheBootMoment) {
    Device device;
    device.Clock->Sync(Now + 3600);
    EXPECT_TRUE(device.Clock->IsSynced());
    EXPECT_EQ(device.Clock->GetCurrentTimeStamp(), Now + 3600);
    device.Wait(100);
    EXPECT_TRUE(device.Clock->IsSynced()) << "time passing moves both clocks";
    EXPECT_EQ(device.Clock->GetCurrentTimeStamp(), Now + 3700);
    EXPECT_EQ(device.Clock->SaveState(),
              (ServerSynchronizedClock::State{Now - static_cast<std::int64_t>(Uptime), 3600}));
}

// The wall clock is moved by the given seconds after the sync.
struct WallMoveCase {
    std::int64_t Move;
    bool Synced;
};

class WallClockMoveTest : public ::testing::TestWithParam<WallMoveCase> {};

TEST_P(WallClockMoveTest, MovesOfMoreThanSixtySecondsBreakTheSync) {
    Device device;
    device.Clock->Sync(Now + 10);
    device.Wall->Advance(GetParam().Move);
    EXPECT_EQ(device.Clock->IsSynced(), GetParam().Synced);
    EXPECT_EQ(device.Time->IsAvailable(), GetParam().Synced);
    // The getters answer anyway, with the move in them.
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now + 10 + GetParam().Move);
}

INSTANTIATE_TEST_SUITE_P(BootTimeDifferences, WallClockMoveTest,
                         ::testing::Values(WallMoveCase{0, true}, WallMoveCase{30, true},
                                           WallMoveCase{-30, true}, WallMoveCase{60, true},
                                           WallMoveCase{-60, true}, WallMoveCase{61, false},
                                           WallMoveCase{-61, false}, WallMoveCase{120, false},
                                           WallMoveCase{-120, false}));

TEST(ServerSynchronizedClockTest, ARebootOrAnUnreadableBootClockBreaksTheSync) {
    Device device;
    device.Clock->Sync(Now);
    device.Boot->Set(10);  // rebooted: the boot moment is much later
    EXPECT_FALSE(device.Clock->IsSynced());

    Device unreadable;
    unreadable.Boot->Set(-1);
    unreadable.Clock->Sync(Now);
    EXPECT_FALSE(unreadable.Clock->IsSynced()) << "a clock that cannot be checked is never trusted";
    EXPECT_EQ(unreadable.Clock->GetCurrentTimeStamp(), Now);
}

TEST(ServerSynchronizedClockTest, ARestoredStateOnTheSameBootIsSyncedAtOnce) {
    Device first;
    first.Clock->Sync(Now + 500);
    const ServerSynchronizedClock::State saved = first.Clock->SaveState();

    Device later;
    later.Wait(40);  // the same boot, 40 s later
    later.Clock->RestoreState(saved);
    EXPECT_TRUE(later.Clock->IsSynced());
    EXPECT_EQ(later.Clock->GetCurrentTimeStamp(), Now + 540);
}

TEST(ServerTimeTest, TheTunerShiftsBothGettersButNotTheAvailability) {
    Device device;
    device.Clock->Sync(Now + 100);
    device.Tuner->Add(2h);
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now + 100 + 7200);
    EXPECT_EQ(device.Time->GetCurrentTime(), ServerDateTime(std::chrono::seconds(Now + 100 + 7200)));
    device.Tuner->Add(30min);
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now + 100 + 9000);
    device.Tuner->Set(1500ms);
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now + 101) << "the fraction is dropped";
    EXPECT_EQ(device.Time->GetCurrentTime(), ServerDateTime(std::chrono::seconds(Now + 100)) + 1500ms);
    device.Tuner->Set(-1500ms);
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now + 99) << "dropped towards zero";
    device.Tuner->Reset();
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now + 100);
    EXPECT_TRUE(device.Time->IsAvailable());
}

// The savers.
struct TunerSaveCase {
    const char* Label;
    platform::TimeSpan Offset;
    bool Written;
};

class TunerSaveTest : public ::testing::TestWithParam<TunerSaveCase> {};

TEST_P(TunerSaveTest, OnlyAPositiveOffsetIsWritten) {
    auto tuner = std::make_shared<ServerTimeTuner>();
    tuner->Set(GetParam().Offset);
    TunerStateSaver saver(tuner);
    const Json save = SaveSystem::testing::SaveOf(saver);
    EXPECT_EQ(save.contains("TimeTuner"), GetParam().Written);
    if (GetParam().Written) {
        EXPECT_DOUBLE_EQ(save["TimeTuner"]["OffsetInSeconds"].get<double>(),
                         std::chrono::duration<double>(GetParam().Offset).count());
        auto restored = std::make_shared<ServerTimeTuner>();
        TunerStateSaver reader(restored, ProjectUtils::DevelopmentTools(true));
        SaveSystem::testing::LoadInto(reader, save);
        EXPECT_EQ(restored->Offset(), GetParam().Offset);
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, TunerSaveTest,
                         ::testing::Values(TunerSaveCase{"zero", 0s, false},
                                           TunerSaveCase{"negative", -2h, false},
                                           TunerSaveCase{"twoHours", 2h, true},
                                           TunerSaveCase{"halfSecond", 500ms, true}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(TunerStateSaverTest, AStoredValueNotAbovaZeroOrMissingLeavesTheOffsetZero) {
    for (const Json& save : {Json::object(), Json{{"TimeTuner", {{"OffsetInSeconds", -60}}}},
                             Json{{"TimeTuner", {{"OffsetInSeconds", 0}}}}, Json{{"TimeTuner", "bad"}},
                             Json{{"TimeTuner", {{"OffsetInSeconds", 1e300}}}}}) {
        auto tuner = std::make_shared<ServerTimeTuner>();
        tuner->Set(1h);
        TunerStateSaver saver(tuner);
        SaveSystem::testing::LoadInto(saver, save);
        EXPECT_EQ(tuner->Offset(), platform::TimeSpan::zero()) << save.dump();
    }
}

TEST(ClockStateSaverTest, TheRecordIsWrittenWhateverTheStateAndReadBack) {
    Device device;
    ClockStateSaver saver(device.Clock);
    EXPECT_EQ(SaveSystem::testing::SaveOf(saver),
              (Json{{"Timer", {{"BootTimeStamp", 0}, {"ServerTimeOffset", 0}}}}))
        << "written while not synced too";

    device.Clock->Sync(Now + 42);
    const Json save = SaveSystem::testing::SaveOf(saver);
    EXPECT_EQ(save, (Json{{"Timer", {{"BootTimeStamp", Now - 5000}, {"ServerTimeOffset", 42}}}}));

    Device restarted;
    ClockStateSaver reader(restarted.Clock);
    SaveSystem::testing::LoadInto(reader, save);
    EXPECT_TRUE(restarted.Time->IsAvailable());
    EXPECT_EQ(restarted.Time->GetCurrentTimeStamp(), Now + 42);

    // A save without the record, or with a damaged one, leaves the clock unsynchronised.
    for (const Json& other : {Json::object(), Json{{"Timer", "x"}}}) {
        SaveSystem::testing::LoadInto(reader, other);
        EXPECT_FALSE(restarted.Time->IsAvailable()) << other.dump();
        EXPECT_EQ(restarted.Time->GetCurrentTimeStamp(), Now) << other.dump();
    }
}

// A record as a damaged or edited save may carry it.
struct ClockRecordCase {
    const char* Label;
    std::int64_t BootTimeStamp;
    std::int64_t ServerTimeOffset;
    bool Kept;
};

class ClockRecordRangeTest : public ::testing::TestWithParam<ClockRecordCase> {};

TEST_P(ClockRecordRangeTest, AValueBeyondAnyDateIsIgnoredLikeAMissingRecord) {
    const ClockRecordCase& c = GetParam();
    Device device;
    ClockStateSaver saver(device.Clock);
    SaveSystem::testing::LoadInto(
        saver,
        Json{{"Timer", {{"BootTimeStamp", c.BootTimeStamp}, {"ServerTimeOffset", c.ServerTimeOffset}}}});
    if (c.Kept) {
        EXPECT_EQ(device.Clock->SaveState(),
                  (ServerSynchronizedClock::State{c.BootTimeStamp, c.ServerTimeOffset}));
        return;
    }
    EXPECT_EQ(device.Clock->SaveState(), ServerSynchronizedClock::State{});
    EXPECT_FALSE(device.Time->IsAvailable());
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now) << "device time, as with no record";
    EXPECT_EQ(device.Time->GetCurrentTime(), ServerDateTime(std::chrono::seconds(Now)));
    // The next reply is learned as usual.
    device.Clock->Sync(Now + 7);
    EXPECT_TRUE(device.Time->IsAvailable());
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now + 7);
}

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t MaxStamp = ServerSynchronizedClock::MaxTimeStamp;
constexpr std::int64_t BootMoment = Now - static_cast<std::int64_t>(Uptime);

INSTANTIATE_TEST_SUITE_P(
    Limits, ClockRecordRangeTest,
    ::testing::Values(ClockRecordCase{"offsetInt64Max", BootMoment, Int64Max, false},
                      ClockRecordCase{"offsetInt64Min", BootMoment, Int64Min, false},
                      ClockRecordCase{"offsetJustBeyond", BootMoment, MaxStamp + 1, false},
                      ClockRecordCase{"offsetJustBelow", BootMoment, -MaxStamp - 1, false},
                      ClockRecordCase{"bootInt64Max", Int64Max, 42, false},
                      ClockRecordCase{"bootInt64Min", Int64Min, 42, false},
                      ClockRecordCase{"bootJustBeyond", MaxStamp + 1, 42, false},
                      ClockRecordCase{"offsetAtTheLimit", BootMoment, MaxStamp, true},
                      ClockRecordCase{"offsetAtTheNegativeLimit", BootMoment, -MaxStamp, true},
                      ClockRecordCase{"bootAtTheLimit", MaxStamp, 42, true},
                      ClockRecordCase{"bootUnreadableAtTheSync", -1, 42, true}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(ClockStateSaverTest, AnOffsetAtTheLimitStillGivesAServerDate) {
    Device device;
    ClockStateSaver saver(device.Clock);
    SaveSystem::testing::LoadInto(
        saver, Json{{"Timer", {{"BootTimeStamp", BootMoment}, {"ServerTimeOffset", MaxStamp}}}});
    EXPECT_TRUE(device.Time->IsAvailable());
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now + MaxStamp);
    EXPECT_EQ(device.Time->GetCurrentTime(), ServerDateTime(std::chrono::seconds(Now + MaxStamp)));
}

TEST(StateSaversTest, ANewLifeKeepsTheClockAndTheOffset) {
    Device device;
    device.Clock->Sync(Now + 42);
    device.Tuner->Set(1h);
    ClockStateSaver clock(device.Clock);
    TunerStateSaver tuner(device.Tuner);
    clock.Restart({});
    tuner.Restart({});
    EXPECT_TRUE(device.Time->IsAvailable());
    EXPECT_EQ(device.Time->GetCurrentTimeStamp(), Now + 42 + 3600);
}

// What the handlers were told, in order.
class RecordingHandler final : public IServerTimeHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& journal)
        : m_Name(std::move(name)), m_Journal(journal) {}
    void OnSynced(std::int64_t timeStamp) override {
        m_Journal.push_back(m_Name + " synced " + std::to_string(timeStamp - Now));
    }
    void OnOutOfSync() override { m_Journal.push_back(m_Name + " out"); }

private:
    std::string m_Name;
    std::vector<std::string>& m_Journal;
};

class ServerTimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Manager->AddHandler(First);
        Manager->AddHandler(Second);
        Manager->AddHandler(First);
    }

    Device Dev;
    std::vector<std::string> Journal;
    std::shared_ptr<ServerTimeManager> Manager = std::make_shared<ServerTimeManager>(Dev.Clock);
    std::shared_ptr<RecordingHandler> First = std::make_shared<RecordingHandler>("first", Journal);
    std::shared_ptr<RecordingHandler> Second = std::make_shared<RecordingHandler>("second", Journal);
};

TEST_F(ServerTimeManagerTest, TheFirstSyncTellsEveryHandlerOnceInOrderWithTheUntunedStamp) {
    Dev.Tuner->Set(2h);
    Manager->Sync(Now + 7);
    EXPECT_EQ(Journal, (std::vector<std::string>{"first synced 7", "second synced 7"}));
    Journal.clear();
    Manager->Sync(Now + 9);
    Manager->CheckIfOutOfSync();
    EXPECT_TRUE(Journal.empty()) << "a re-sync while announced as synced tells nobody";
    EXPECT_EQ(Dev.Time->GetCurrentTimeStamp(), Now + 9 + 7200);
}

TEST_F(ServerTimeManagerTest, ACheckAnnouncesOnlyAChangeOfState) {
    Manager->CheckIfOutOfSync();
    EXPECT_TRUE(Journal.empty());
    Manager->Sync(Now + 1);
    Journal.clear();

    Dev.Wall->Advance(120);
    EXPECT_FALSE(Manager->IsSynced()) << "the clock's state is current";
    EXPECT_TRUE(Journal.empty()) << "the announced state lags until checked";
    Manager->CheckIfOutOfSync();
    Manager->CheckIfOutOfSync();
    EXPECT_EQ(Journal, (std::vector<std::string>{"first out", "second out"}));
    Journal.clear();

    Dev.Wall->Advance(-120);  // set back: the old offset holds again
    Manager->CheckIfOutOfSync();
    EXPECT_EQ(Journal, (std::vector<std::string>{"first synced 1", "second synced 1"}));
}

TEST_F(ServerTimeManagerTest, AManagerMadeOverAValidClockStartsSyncedAndARemovedHandlerIsNotTold) {
    Dev.Clock->Sync(Now);
    ServerTimeManager manager(Dev.Clock);
    manager.AddHandler(First);
    manager.AddHandler(Second);
    manager.RemoveHandler(First);
    manager.CheckIfOutOfSync();
    EXPECT_TRUE(Journal.empty()) << "no notice at start-up for a restored offset";
    Dev.Boot->Set(1);
    manager.CheckIfOutOfSync();
    EXPECT_EQ(Journal, (std::vector<std::string>{"second out"}));
}

TEST_F(ServerTimeManagerTest, TheFirstReplyIsAnnouncedEvenWhenTheBootClockCannotBeRead) {
    Dev.Boot->Set(-1);
    Manager->Sync(Now + 3);
    EXPECT_EQ(Journal, (std::vector<std::string>{"first synced 3", "second synced 3"}));
    EXPECT_FALSE(Dev.Time->IsAvailable());
}

class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Count; }
    int Count = 0;
};

TEST(ServerTimeUpdateHandlerTest, BothNoticesPostAnUpdate) {
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    CountingObserver observer;
    dispatcher->AddObserver(&observer, 0);
    ServerTimeUpdateHandler handler(dispatcher);
    handler.OnSynced(Now);
    handler.OnOutOfSync();
    EXPECT_EQ(observer.Count, 2);
    dispatcher->RemoveObserver(&observer);
}

class ServerTimerTest : public ::testing::Test {
protected:
    void SetUp() override { Dev.Clock->Sync(Now); }
    Device Dev;
    ServerTimer Timer{Dev.Time, 1h};
};

TEST_F(ServerTimerTest, ATimerNotStartedHasNothingLeftAndIgnoresAlter) {
    Timer.Alter(-20min);
    EXPECT_FALSE(Timer.IsStarted());
    EXPECT_FALSE(Timer.IsRunning());
    EXPECT_FALSE(Timer.IsFinished());
    EXPECT_EQ(Timer.GetRemainTime(), platform::TimeSpan::zero());
    EXPECT_EQ(Timer.GetStartTime(), ServerDateTime::min());
    EXPECT_EQ(Timer.GetFinishTime(), ServerDateTime::min());
    EXPECT_EQ(ServerTimer(Dev.Time).Period(), platform::TimeSpan::zero());
}

TEST_F(ServerTimerTest, AlteredByMinusTwentyMinutesItFinishesFortyMinutesAfterTheStart) {
    Timer.Start();
    const ServerDateTime start{std::chrono::seconds(Now)};
    EXPECT_EQ(Timer.GetStartTime(), start);
    EXPECT_EQ(Timer.GetRemainTime(), 1h);
    Timer.Alter(-20min);
    EXPECT_EQ(Timer.GetFinishTime(), start + 40min);
    EXPECT_EQ(Timer.GetRemainTime(), 40min);
    EXPECT_TRUE(Timer.IsRunning());

    Dev.Wait(40 * 60);
    EXPECT_EQ(Timer.GetRemainTime(), platform::TimeSpan::zero());
    EXPECT_FALSE(Timer.IsRunning());
    EXPECT_TRUE(Timer.IsFinished());

    Timer.Stop();
    EXPECT_FALSE(Timer.IsStarted());
    EXPECT_FALSE(Timer.IsFinished());
}

TEST_F(ServerTimerTest, ResumeRestoresAStartAndStartWithAPeriodSetsIt) {
    Timer.Resume(ServerDateTime(std::chrono::seconds(Now - 600)));
    EXPECT_EQ(Timer.GetRemainTime(), 50min);
    Timer.Start(10min);
    EXPECT_EQ(Timer.Period(), 10min);
    EXPECT_EQ(Timer.GetRemainTime(), 10min);
    EXPECT_TRUE(Timer.IsSynced());
    Dev.Wall->Advance(3600);
    EXPECT_FALSE(Timer.IsSynced()) << "the timer follows the clock's availability";
}

}  // namespace
}  // namespace TimeUtils
