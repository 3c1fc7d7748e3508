/*
 * Drives the service start-up with fake services and checks the order of events in one shared
 * journal. The fakes write to the journal when they are started, the recording handlers when they
 * are told of the end, and the fixture's Init adds "completed" for the caller's callback. A test
 * first registers its services and handlers, then calls Init, then completes services by hand and
 * ticks frames to let the waiting routine go on. Take empties the journal, so each check sees just
 * what happened since the last one.
 */
#include "frame/services/ServiceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/testing/LogCapture.h"

namespace ProjectUtils {
namespace {

using Lines = std::vector<std::string>;

// Records its start; completes when the test says so, at once, or throws.
class FakeService : public IService {
public:
    enum class Mode { Manual, Immediate, Throws };

    FakeService(std::string name, std::int32_t order, Lines& journal, Mode mode = Mode::Manual)
        : m_Name(std::move(name)), m_Order(order), m_Journal(journal), m_Mode(mode) {}

    std::int32_t Order() const override { return m_Order; }
    void Init(Completion completion) override {
        m_Journal.push_back("init " + m_Name);
        // The start is in the journal before the throw, while m_Completion stays empty, so
        // WasStarted is false for a service that failed.
        if (m_Mode == Mode::Throws) {
            throw std::runtime_error("no connection");
        }
        m_Completion = std::move(completion);
        // Reports back inside Init, before the manager has moved on to the next service.
        if (m_Mode == Mode::Immediate) {
            Complete();
        }
    }
    // Valid only after Init has stored a completion; calling an empty std::function throws.
    void Complete() { m_Completion(*this); }
    bool WasStarted() const { return static_cast<bool>(m_Completion); }

private:
    std::string m_Name;
    std::int32_t m_Order;
    Lines& m_Journal;
    Mode m_Mode;
    Completion m_Completion;
};

// Differs from FakeService in its type alone, so that the log lines can show that the name comes
// from the object's dynamic type and not from the IService reference.
class RegionService final : public FakeService {
    using FakeService::FakeService;
};

class RecordingServiceHandler : public IServiceHandler {
public:
    RecordingServiceHandler(std::string name, Lines& journal) : m_Name(std::move(name)), m_Journal(journal) {}
    void OnServicesInitialized() override { m_Journal.push_back("handler " + m_Name); }

private:
    std::string m_Name;
    Lines& m_Journal;
};

class ServiceManagerTest : public ::testing::Test {
protected:
    ServiceManagerTest() {
        engine.GetScenes().Register("Startup", [](engine::Scene&) {});
        engine.GetScenes().Load("Startup");
        worker = Worker::Create(engine);
    }

    std::shared_ptr<FakeService> Service(std::string name, std::int32_t order,
                                         FakeService::Mode mode = FakeService::Mode::Manual) {
        auto service = std::make_shared<FakeService>(std::move(name), order, journal, mode);
        services.push_back(service);
        return service;
    }

    // Built on first use, since the constructor copies both vectors: a service or handler added
    // after the first call does not reach the manager.
    ServiceManager& Manager() {
        if (!manager) {
            manager = std::make_shared<ServiceManager>(worker, services, handlers);
        }
        return *manager;
    }

    void Init() {
        Manager().Init([this] { journal.push_back("completed"); });
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Tick(1.0f / 60.0f);
        }
    }

    Lines Take() { return std::exchange(journal, {}); }

    platform::testing::LogCapture log;
    // Declared before the services and handlers, which hold references to it, so it is destroyed
    // after the fixture's own pointers to them.
    Lines journal;
    std::vector<std::shared_ptr<IService>> services;
    std::vector<std::shared_ptr<IServiceHandler>> handlers;
    engine::Engine engine;
    std::shared_ptr<Worker> worker;
    std::shared_ptr<ServiceManager> manager;
};

// With no groups the routine never yields, so everything has happened by the time Init returns and
// no frame is needed. The caller's completion comes before the handlers, which run in the order
// they were added.
TEST_F(ServiceManagerTest, WithoutServicesItFinishesAtOnce) {
    handlers.push_back(std::make_shared<RecordingServiceHandler>("resurrection", journal));
    handlers.push_back(std::make_shared<RecordingServiceHandler>("revenue", journal));
    Init();
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_FALSE(Manager().IsInitializing());
    EXPECT_EQ(Take(), (Lines{"completed", "handler resurrection", "handler revenue"}));
    EXPECT_TRUE(log.Contains("[ServiceManager] Start"));
    EXPECT_TRUE(log.Contains("[ServiceManager] Finished"));
}

// Sorted by order the list is cloud (-5), ads (0), region (0), analytics (1). The groups are
// therefore cloud alone, then ads and region in the order they were added, then analytics, which
// stays out of the journal because neither service of the second group has reported back.
TEST_F(ServiceManagerTest, GroupsStartLowestOrderFirstAndEqualOrdersInBindingOrder) {
    auto ads = Service("ads", 0);
    auto analytics = Service("analytics", 1);
    auto region = Service("region", 0);
    auto cloud = Service("cloud", -5);
    Init();
    EXPECT_EQ(Take(), (Lines{"init cloud"}));
    cloud->Complete();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"init ads", "init region"}));
    EXPECT_TRUE(Manager().IsInitializing());
}

TEST_F(ServiceManagerTest, AGroupWaitsUntilEveryServiceOfThePreviousOneReportedBack) {
    auto region = Service("region", 0);
    auto player = Service("player", 0);
    auto analytics = Service("analytics", 1);
    Init();
    Take();
    // The counter goes from 2 to 1, so the wait goes on however many frames pass.
    region->Complete();
    Frames(3);
    EXPECT_FALSE(analytics->WasStarted());
    player->Complete();
    EXPECT_FALSE(analytics->WasStarted()) << "the next group starts on the main thread's next frame";
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"init analytics"}));
    EXPECT_FALSE(Manager().IsInitialized());
    // The last group is waited for as well: the counter is zero at once, but Finish runs only when
    // the next frame resumes the routine.
    analytics->Complete();
    Frames(1);
    EXPECT_TRUE(Manager().IsInitialized());
    EXPECT_EQ(Take(), (Lines{"completed"}));
}

TEST_F(ServiceManagerTest, SynchronousCompletionsRunTheNextGroupInTheSameStep) {
    services.push_back(std::make_shared<RegionService>("region", 0, journal, FakeService::Mode::Immediate));
    Service("ads", 0, FakeService::Mode::Immediate);
    Service("analytics", 1, FakeService::Mode::Immediate);
    Init();
    EXPECT_EQ(Take(), (Lines{"init region", "init ads", "init analytics", "completed"}));

    Lines messages;
    for (const auto& line : log.Lines()) {
        messages.push_back(line.Message);
    }
    const Lines expected{"[ServiceManager] Start",
                         "[ServiceManager] Init RegionService (1)",
                         "[ServiceManager] Initialized RegionService (0)",
                         "[ServiceManager] Init FakeService (1)",
                         "[ServiceManager] Initialized FakeService (0)",
                         "[ServiceManager] Init FakeService (1)",
                         "[ServiceManager] Initialized FakeService (0)",
                         "[ServiceManager] Finished"};
    EXPECT_EQ(messages, expected);
}

TEST_F(ServiceManagerTest, AFailingServiceIsLoggedAndCountedAsStarted) {
    Service("broken", 0, FakeService::Mode::Throws);
    auto region = Service("region", 0);
    auto analytics = Service("analytics", 1, FakeService::Mode::Immediate);
    Init();
    EXPECT_EQ(Take(), (Lines{"init broken", "init region"}));
    ASSERT_EQ(log.Count(engine::LogType::Error), 1u);
    bool prefixed = false;
    // The message must start with the manager's prefix, which rfind at position 0 tests, and must
    // carry the text of the exception.
    for (const auto& line : log.Lines()) {
        if (line.Type == engine::LogType::Error) {
            prefixed = line.Message.rfind("[ServiceManager]", 0) == 0 &&
                       line.Message.find("no connection") != std::string::npos;
        }
    }
    EXPECT_TRUE(prefixed);
    // The failed service gave its count back when it threw, so region is the last one the group
    // waits for.
    region->Complete();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"init analytics", "completed"}));
    EXPECT_TRUE(Manager().IsInitialized());
}

TEST_F(ServiceManagerTest, ASecondInitRunsItsCompletionAtOnceAndStartsNothing) {
    auto region = Service("region", 0);
    Init();
    Take();
    bool secondRan = false;
    // The counter is 1 while region is pending, which is enough to run this callback at once,
    // although start-up has not finished.
    Manager().Init([&] { secondRan = true; });
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(Take().empty());

    region->Complete();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"completed"}));
    bool thirdRan = false;
    // Here the counter is zero again, and it is m_IsInitialized that turns the call away.
    Manager().Init([&] { thirdRan = true; });
    EXPECT_TRUE(thirdRan);
    EXPECT_TRUE(Take().empty()) << "neither the services nor the first completion run again";
}

// The counter starts at 64, and 63 threads lower it concurrently, which must leave exactly 1. A
// count that is too low would start the last service early and fail the first check; a lost
// decrement would keep it waiting and fail the second.
TEST_F(ServiceManagerTest, CompletionsFromOtherThreadsAreAllCounted) {
    constexpr int Count = 64;
    std::vector<std::shared_ptr<FakeService>> group;
    for (int i = 0; i < Count; ++i) {
        group.push_back(Service("s" + std::to_string(i), 0));
    }
    auto last = Service("analytics", 1);
    Init();
    Take();
    std::vector<std::thread> threads;
    for (int i = 0; i < Count - 1; ++i) {
        threads.emplace_back([service = group[i]] { service->Complete(); });
    }
    // Joined before the frame, so all 63 reports are in when the routine looks at the counter.
    for (auto& thread : threads) {
        thread.join();
    }
    Frames(1);
    EXPECT_FALSE(last->WasStarted()) << "one service has not reported back yet";
    std::thread([service = group.back()] { service->Complete(); }).join();
    Frames(1);
    EXPECT_TRUE(last->WasStarted());
}

}  // namespace
}  // namespace ProjectUtils
