/*
 * Lets a test drive the analytics controller one step at a time over a fake web transport. Make
 * wires the shared parts into a controller, and a routine given to ManualTaskRunner stays there
 * until the test calls Step. The harness fields are the same objects the controller works with, so
 * a test can set the clocks or the transport before a step and inspect them after it.
 */
#pragma once

#include <memory>
#include <string>

#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/BrimbleSender.h"
#include "analytics/publisher/BrimbleWebRequest.h"
#include "analytics/publisher/MessageSerializer.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"
#include "util/web/testing/FakeWebTransport.h"

namespace Common::BrimbleAnalytics::testing {

// Runs the sending loop by hand: every Step is one wait and one sending step.
class ManualTaskRunner final : public IBrimbleTaskRunner {
public:
    engine::RoutineHandle StartTask(engine::Routine sequence) override {
        // A second start replaces the held routine, so Step then drives only the newest one.
        Sequence = std::move(sequence);
        Sequence.MoveNext();  // up to the first wait, as the engine's worker does
        ++Started;
        // An empty handle is enough, because StopTask ignores its argument.
        return {};
    }
    // Only counts the call. The routine is kept, so Step can still advance it after a stop.
    void StopTask(const engine::RoutineHandle&) override { ++Stopped; }
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Sequence.MoveNext();
        }
    }

    engine::Routine Sequence;
    int Started = 0;
    int Stopped = 0;
};

// Gives a constant device id and keeps the last user id set, which a test can read back from
// UserId.
class FixedUidController final : public IUidController {
public:
    void SetUserId(std::string_view value) override { UserId = std::string(value); }
    std::string GetDeviceId() const override { return "device-1"; }
    std::string UserId;
};

// The controller over the real sender, the fake web layer, hand-set clocks and a temporary folder.
struct PublisherHarness {
    static constexpr const char* CollectorUrl = "http://127.0.0.1:9";

    // Fields are initialised from top to bottom: Transport must stay above Web, and Web and
    // RealClock above Sender, because the later initialisers read them.
    platform::testing::TempFolder Folder;
    platform::testing::LogCapture Log;
    std::shared_ptr<ProjectUtils::testing::FakeWebTransport> Transport =
        std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    std::shared_ptr<platform::testing::FakeRealClock> RealClock =
        std::make_shared<platform::testing::FakeRealClock>(100.0);
    std::shared_ptr<platform::testing::FakeLocalClock> LocalClock =
        std::make_shared<platform::testing::FakeLocalClock>(1'767'225'600);
    std::shared_ptr<ManualTaskRunner> Runner = std::make_shared<ManualTaskRunner>();
    std::shared_ptr<FixedUidController> Uid = std::make_shared<FixedUidController>();
    std::shared_ptr<BrimbleWebRequest> Web =
        std::make_shared<BrimbleWebRequest>(Transport, BrimbleHosts{CollectorUrl, {}});
    std::shared_ptr<BrimbleSender> Sender = std::make_shared<BrimbleSender>(Web, RealClock);

    // The values are positional and must follow the order BrimbleDevice expects. It receives the
    // harness's own clocks, so a test that moves them also moves the time for a controller already
    // made.
    BrimbleDevice Device() const {
        return {"1.9.3",
                "com.kelvashor.lifesim",
                "",
                "Desktop",
                "Linux",
                "English",
                platform::ScreenConfiguration::StandIn(),
                std::make_shared<platform::AdvertisingIdStandIn>(),
                LocalClock,
                RealClock};
    }

    // Each call makes a new serializer over the same folder and reuses the sender, runner and uid
    // controller, so a second controller works on the folder the first one used.
    std::unique_ptr<AnalyticController> Make(std::int32_t maxUnsent = 10000, std::int32_t inChunk = 4) {
        return std::make_unique<AnalyticController>(Sender, Runner,
                                                    std::make_shared<MessageSerializer>(Folder.Path()), Uid,
                                                    maxUnsent, inChunk, Device());
    }
};

}  // namespace Common::BrimbleAnalytics::testing
