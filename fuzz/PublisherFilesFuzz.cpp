// The publisher analytics library reads its four local files at every start and the collector's
// options reply from the network: any bytes in any of them must load as data or as "absent",
// and what loads must save and load again, without a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/Base64BrimbleSaveDataEncoder.h"
#include "analytics/publisher/BrimbleAnalyticsService.h"
#include "analytics/publisher/BrimbleAnalyticsSessionTask.h"
#include "analytics/publisher/CompressedBrimbleDataEncoder.h"
#include "analytics/publisher/ILiveopsRequest.h"
#include "analytics/publisher/JsonBrimbleMemorySerializer.h"
#include "analytics/publisher/MessageSerializer.h"
#include "analytics/publisher/StubBrimbleSaveDataEncoder.h"

namespace {

using namespace Common::BrimbleAnalytics;

class NoRunner final : public IBrimbleTaskRunner {
public:
    engine::RoutineHandle StartTask(engine::Routine) override { return {}; }
    void StopTask(const engine::RoutineHandle&) override {}
};

class FailingSender final : public IBrimbleSender {
public:
    void Send(const BrimbleMessageDto& chuck, OnSent onSent) override { onSent({false, chuck}); }
    void SetOptions(float) override {}
};

class Uid final : public IUidController {
public:
    void SetUserId(std::string_view) override {}
    std::string GetDeviceId() const override { return "device"; }
};

class FixedLocal final : public platform::ILocalClock {
public:
    platform::LocalDateTime Now() const override { return {}; }
    std::int64_t UnixSeconds() const override { return 1'767'225'600; }
};

class FixedReal final : public platform::IRealClock {
public:
    double Now() const override { return 10.0; }
};

// Answers with the fuzzed text as the collector's reply.
class FuzzedLiveops final : public ILiveopsRequest {
public:
    explicit FuzzedLiveops(std::string reply) : m_Reply(std::move(reply)) {}
    void GetOptions(const RequestSettingsDto&, OnReceived onReceived) override {
        onReceived({m_Reply, true, {}});
    }

private:
    std::string m_Reply;
};

std::shared_ptr<AnalyticController> MakeController() {
    BrimbleDevice device{"1",
                         "id",
                         "",
                         "model",
                         "os",
                         "English",
                         platform::ScreenConfiguration::StandIn(),
                         std::make_shared<platform::AdvertisingIdStandIn>(),
                         std::make_shared<FixedLocal>(),
                         std::make_shared<FixedReal>()};
    return std::make_shared<AnalyticController>(
        std::make_shared<FailingSender>(), std::make_shared<NoRunner>(),
        std::make_shared<MessageSerializer>(FuzzFolder()), std::make_shared<Uid>(), 5, 2, device);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto folder = FuzzFolder() / "Data";
    std::filesystem::create_directories(folder);
    for (const auto file : {AnalyticController::EventsFile, AnalyticController::SessionEventsFile,
                            AnalyticController::UnsentMessagesFile, AnalyticController::GeneralDataFile}) {
        std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << bytes;
    }
    auto controller = MakeController();
    controller->Init();
    controller->SendEvent("fuzz", {});
    controller->SendEvent("fuzz", {});
    controller->SaveOnExit();
    // What was saved loads again.
    auto again = MakeController();
    again->Init();

    // The same bytes as the options reply, applied as the session task would.
    auto service = std::make_shared<BrimbleAnalyticsService>(again);
    service->Init({});
    BrimbleAnalyticsSessionTask task(
        service, again, std::make_shared<FuzzedLiveops>(bytes), std::make_shared<FailingSender>(),
        std::make_shared<JsonBrimbleMemorySerializer>(std::make_shared<StubBrimbleSaveDataEncoder>()),
        std::make_shared<FixedReal>());
    engine::Routine routine = task.Start();
    routine.MoveNext();
    routine.MoveNext();
    // A full queue drops one message for each new one, so it never grows past its limit, or past
    // what it already held when the options lowered the limit.
    const std::size_t held =
        std::max(again->GetUnsentMessagesCount(), static_cast<std::size_t>(again->GetMaxUnsentMessages()));
    for (int i = 0; i < 12; ++i) {
        again->SendEvent("fuzz", {});
    }
    if (again->GetUnsentMessagesCount() > held) {
        __builtin_trap();
    }

    // And as encoded texts.
    Base64BrimbleSaveDataEncoder base64;
    CompressedBrimbleDataEncoder compressed;
    base64.Decode(bytes);
    if (auto text = compressed.Decode(bytes); text && !text->empty()) {
        const auto encoded = compressed.Encode(*text);
        if (!encoded || compressed.Decode(*encoded) != *text) {
            __builtin_trap();
        }
    }
    return 0;
}
