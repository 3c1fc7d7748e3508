#pragma once

#include <memory>
#include <string>

#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/IBrimbleTaskRunner.h"
#include "analytics/publisher/IUidController.h"
#include "di/Container.h"
#include "frame/Worker.h"

namespace Common::BrimbleAnalytics {

// The publisher's analytics library stands in the root list but binds nothing in this game: none
// of its classes is made. CreateAnalyticController shows how the controller is meant to be built.
class BrimbleAnalyticsInstaller final : public di::IInstaller {
public:
    static constexpr std::int32_t EventsInChunk = 4;
    static constexpr std::int32_t MaxUnsentMessages = 10000;
    static constexpr float TimeBetweenSending = 1.0f;  // used by nothing

    class UidController final : public IUidController {
    public:
        explicit UidController(std::string deviceId) : m_DeviceId(std::move(deviceId)) {}
        void SetUserId(std::string_view value) override {}
        std::string GetDeviceId() const override { return m_DeviceId; }

    private:
        std::string m_DeviceId;
    };

    class BrimbleTaskRunnerAdapter final : public IBrimbleTaskRunner {
    public:
        explicit BrimbleTaskRunnerAdapter(std::shared_ptr<ProjectUtils::Worker> worker)
            : m_Worker(std::move(worker)) {}
        engine::RoutineHandle StartTask(engine::Routine sequence) override {
            return m_Worker->Start(std::move(sequence));
        }
        void StopTask(const engine::RoutineHandle& handle) override { m_Worker->Stop(handle); }

    private:
        std::shared_ptr<ProjectUtils::Worker> m_Worker;
    };

    void InstallBindings(di::Container& container) override;

    // Needs IBrimbleSender, the Worker, the data folder, the device, the application and the clocks.
    static std::shared_ptr<AnalyticController> CreateAnalyticController(di::Container& context);
};

}  // namespace Common::BrimbleAnalytics
