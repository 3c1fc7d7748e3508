/*
 * Declares a session task that shares its controller, sender and serializer with its creator and
 * keeps the state of one request at a time. The routine from Start works on this object, so the
 * task must live as long as the routine is stepped.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/BrimbleAnalyticsService.h"
#include "analytics/publisher/IBrimbleSender.h"
#include "analytics/publisher/IBrimbleSerializer.h"
#include "analytics/publisher/ILiveopsRequest.h"
#include "analytics/publisher/SettingsConfigDto.h"
#include "frame/session/ISessionTask.h"
#include "platform/Clocks.h"

namespace Common::BrimbleAnalytics {

// Registers the device with the collector once the service runs, and applies the options it
// gives; asks again every 15 s until one answer arrives.
class BrimbleAnalyticsSessionTask final : public ProjectUtils::ISessionTask {
public:
    // Idle stands both before the first request and after a failed one. Done ends the routine.
    enum class Status : std::int32_t { Idle = 0, Busy = 1, Done = 2 };

    static constexpr float RequestCooldown = 15.0f;

    BrimbleAnalyticsSessionTask(std::shared_ptr<BrimbleAnalyticsService> service,
                                std::shared_ptr<AnalyticController> controller,
                                std::shared_ptr<ILiveopsRequest> liveops,
                                std::shared_ptr<IBrimbleSender> sender,
                                std::shared_ptr<IBrimbleSerializer> serializer,
                                std::shared_ptr<const platform::IRealClock> clock);

    bool ShouldRestartOnResume() const override { return false; }
    engine::Routine Start() override;

    Status GetStatus() const { return m_Status; }

private:
    void OnOptionsReceived(const RequestResult& result);
    void SetOptions(const SettingsConfigDto& options);

    std::shared_ptr<BrimbleAnalyticsService> m_Service;
    std::shared_ptr<AnalyticController> m_Controller;
    std::shared_ptr<ILiveopsRequest> m_Liveops;
    std::shared_ptr<IBrimbleSender> m_Sender;
    std::shared_ptr<IBrimbleSerializer> m_Serializer;
    std::shared_ptr<const platform::IRealClock> m_Clock;
    // Renewed for each attempt, so the round trip covers the answered request and not the failures
    // or cooldowns before it.
    float m_RequestStartTime = 0;
    Status m_Status = Status::Idle;
    // Its value is not used; what counts is that it dies with the task, so the weak pointer in a
    // pending callback expires.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace Common::BrimbleAnalytics
