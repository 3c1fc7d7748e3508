/*
 * Fills a container with fake clocks, a fake web transport and settings fed from a fake
 * environment, runs ServerTimeInstaller on it, then starts the bound session task and looks at
 * what was sent and what the game's clock reads. The tests answer requests or time them out by
 * hand through the shared Transport, so no network is involved. The parameterised suite at the end
 * needs no container: it drives the visibility behaviour directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "frame/session/ISessionTask.h"
#include "online/time/ServerTime.h"
#include "online/time/ServerTimeInstaller.h"
#include "online/time/ServerTimeLoader.h"
#include "online/time/ServerTimeManager.h"
#include "online/time/ServerTimeVisibilityBehaviour.h"
#include "platform/Settings.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/TempFolder.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"
#include "util/web/testing/FakeWebTransport.h"

namespace ProjectUtils {
namespace {

// Earlier than the 1'800'000'000 in the replies, so a clock that still followed the local time
// could not pass for a synchronised one.
constexpr std::int64_t Now = 1'767'225'600;

class ServerTimeInstallerTest : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, so a test can pick its environment and can bind
    // something of its own before the installer runs.
    void Install(std::initializer_list<std::pair<const std::string, std::string>> environment = {}) {
        Container.Bind<platform::ILocalClock>().FromInstance(Wall);
        Container.Bind<platform::IBootClock>().FromInstance(Boot);
        Container.Bind<platform::IWebTransport>().FromInstance(Transport);
        // No test here writes settings.json; a test changes a setting through the environment it
        // passes.
        Container.Bind<platform::ISettings>().FromInstance(std::make_shared<platform::Settings>(
            Folder.Path() / "settings.json",
            std::make_shared<platform::testing::FakeEnvironment>(environment)));
        Container.Bind<UpdateDispatcher>().AsSingle();
        Container.Install<ServerTimeInstaller>();
    }

    // Members are destroyed in reverse order, so the container goes first and the folder with the
    // settings path last.
    platform::testing::TempFolder Folder;
    std::shared_ptr<platform::testing::FakeLocalClock> Wall =
        std::make_shared<platform::testing::FakeLocalClock>(Now);
    std::shared_ptr<platform::testing::FakeBootClock> Boot =
        std::make_shared<platform::testing::FakeBootClock>(100);
    std::shared_ptr<testing::FakeWebTransport> Transport = std::make_shared<testing::FakeWebTransport>();
    di::Container Container;
};

TEST_F(ServerTimeInstallerTest, TheSaversWriteTheTunerThenTheClockAndTheUpdateHandlerComesFirst) {
    Install({{"LIFESIM_TIME_SERVER_HOST", "http://127.0.0.1:9"}});
    // The hour shows up again at the end, as the 3600 seconds on top of the reply's stamp.
    Container.Resolve<ServerTimeTuner>()->Set(std::chrono::hours(1));
    SaveSystem::JsonWriteValueContainer save;
    std::vector<std::string> keys;
    for (const auto& handler : Container.ResolveAll<SaveSystem::ISaveHandler>()) {
        // Each handler writes into a container of its own, so keys records the order of the
        // handlers and not the order in which one JSON object lists its keys.
        SaveSystem::JsonWriteValueContainer one;
        handler->Save(one);
        for (const auto& [key, value] : one.GetRoot().items()) {
            keys.push_back(key);
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"TimeTuner", "Timer"})) << "the first launch is not known yet";
    auto handlers = Container.ResolveAll<TimeUtils::IServerTimeHandler>();
    ASSERT_EQ(handlers.size(), 2u);
    // The cast gives null for another handler type, so this checks the position as well as the
    // presence.
    EXPECT_NE(std::dynamic_pointer_cast<TimeUtils::ServerTimeUpdateHandler>(handlers[0]), nullptr);
    EXPECT_EQ(Container.Resolve<TimeUtils::ServerTimeLoader>()->Url(), "http://127.0.0.1:9/api/time");

    // The session task asks the host; a reply syncs the game's clock.
    auto tasks = Container.ResolveAll<ISessionTask>();
    ASSERT_EQ(tasks.size(), 1u);
    engine::Engine engine;
    // The routine runs to its first yield inside StartRoutine, so the request is out before any
    // tick.
    engine.StartRoutine(tasks[0]->Start());
    ASSERT_EQ(Transport->Sent.size(), 1u);
    // No tick follows: the loader's completion syncs the clock during the reply, without waiting
    // for the routine to go on.
    Transport->Reply(200, R"({"Status":0,"Error":"","Data":1800000000})");
    auto time = Container.Resolve<IServerTime>();
    EXPECT_TRUE(time->IsAvailable());
    EXPECT_EQ(time->GetCurrentTimeStamp(), 1'800'000'000 + 3600);
}

TEST_F(ServerTimeInstallerTest, ATimeRequestLastsTenSecondsAtMostAndOneThatGotNoAnswerIsFollowedAtOnce) {
    Install({{"LIFESIM_TIME_SERVER_HOST", "http://127.0.0.1:9"}});
    engine::Engine engine;
    engine.StartRoutine(Container.Resolve<ISessionTask>()->Start());
    ASSERT_EQ(Transport->Sent.size(), 1u);
    // The installer's TimeoutInSeconds has to travel through the loader into the transfer itself.
    EXPECT_EQ(Transport->Sent[0].Timeout, std::chrono::seconds(10));
    // A server that accepts and never answers: each try ends by its time-out.
    for (std::size_t tries = 1; tries <= 3; ++tries) {
        Transport->TimeOut();
        // The cooldown of 10 less the time-out of 10 leaves 0, so the task skips its wait and
        // sends again in the tick that sees the request ended.
        engine.Tick(1.0f / 60);
        EXPECT_EQ(Transport->Sent.size(), tries + 1) << "the time-out was the wait";
    }
    // Answers the fourth request, the one sent after the third time-out.
    Transport->Reply(200, R"({"Status":0,"Error":"","Data":1800000000})");
    EXPECT_TRUE(Container.Resolve<IServerTime>()->IsAvailable());
}

TEST_F(ServerTimeInstallerTest, WithAnEmptyHostSettingNoRequestIsSent) {
    // A missing host is logged as a warning, which would clutter the test output.
    engine::Log::SetConsoleEnabled(false);
    Install();
    EXPECT_FALSE(Container.Resolve<TimeUtils::ServerTimeLoader>()->HasUrl());
    engine::Engine engine;
    engine.StartRoutine(Container.Resolve<ISessionTask>()->Start());
    // Twice the reload cooldown, so a retry would have shown by now; the routine has in fact ended
    // at the missing URL.
    engine.Tick(20.0f);
    EXPECT_TRUE(Transport->Sent.empty());
    EXPECT_FALSE(Container.Resolve<IServerTime>()->IsAvailable());
    engine::Log::SetConsoleEnabled(true);
}

TEST_F(ServerTimeInstallerTest, AServerClockBoundAheadIsKept) {
    auto own = std::make_shared<testing::FakeServerTime>();
    // Has to come before Install: the point is that the installer finds this binding and leaves it
    // in place.
    Container.Bind<IServerTime>().FromInstance(own);
    Install();
    EXPECT_EQ(Container.Resolve<IServerTime>(), own);
}

// Shown is the expected result: with a clock it is Available == VisibleWhenAvailable. Without a
// clock the target is hidden even where the two flags match, as in {false, false, false, false}.
struct VisibilityCase {
    bool HasClock;
    bool Available;
    bool VisibleWhenAvailable;
    bool Shown;
};

class ServerTimeVisibilityTest : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(ServerTimeVisibilityTest, ShowsTheTargetWhenTheAvailabilityMatchesTheFlag) {
    engine::Engine engine;
    engine::GameObject* view = engine.GetScenes().GetActiveScene().CreateObject("View");
    engine::GameObject* target = engine.GetScenes().GetActiveScene().CreateObject("Target");
    // Starts in the opposite of the expected state, so a view that does nothing fails the last
    // check.
    target->SetActive(!GetParam().Shown);
    auto* visibility = view->AddComponent<ServerTimeVisibilityBehaviour>();
    // Without a clock Init is not called at all, so the behaviour has to cope with never having
    // been given one.
    if (GetParam().HasClock) {
        visibility->Init(
            di::Optional<IServerTime>(std::make_shared<testing::FakeServerTime>(Now, GetParam().Available)));
    }
    visibility->m_VisibleWhenAvailable = GetParam().VisibleWhenAvailable;
    // Runs before m_Target is set, so the object must keep its opposite state.
    visibility->UpdateView(false);
    EXPECT_TRUE(target->IsActiveSelf() != GetParam().Shown) << "no target: nothing happens";
    visibility->m_Target = target;
    visibility->UpdateView(false);
    EXPECT_EQ(target->IsActiveSelf(), GetParam().Shown);
}

// The four cases with a clock cover each pairing of the two flags; the two without cover
// VisibleWhenAvailable both ways.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerTimeVisibilityTest,
    ::testing::Values(VisibilityCase{true, true, true, true}, VisibilityCase{true, false, true, false},
                      VisibilityCase{true, true, false, false}, VisibilityCase{true, false, false, true},
                      VisibilityCase{false, true, true, false}, VisibilityCase{false, false, false, false}));

}  // namespace
}  // namespace ProjectUtils
