/*
 * Asks for options until a request succeeds, then hands them to the controller and the sender.
 * Start is a coroutine that waits on m_Status, and the reply callback changes that status, so the
 * two meet through this one field. A success ends the task even if its body cannot be read; a
 * failure leads to the cooldown and a new request.
 */
#include "analytics/publisher/BrimbleAnalyticsSessionTask.h"

#include "analytics/publisher/ServerTimeRequest.h"

namespace Common::BrimbleAnalytics {

BrimbleAnalyticsSessionTask::BrimbleAnalyticsSessionTask(std::shared_ptr<BrimbleAnalyticsService> service,
                                                         std::shared_ptr<AnalyticController> controller,
                                                         std::shared_ptr<ILiveopsRequest> liveops,
                                                         std::shared_ptr<IBrimbleSender> sender,
                                                         std::shared_ptr<IBrimbleSerializer> serializer,
                                                         std::shared_ptr<const platform::IRealClock> clock)
    : m_Service(std::move(service)),
      m_Controller(std::move(controller)),
      m_Liveops(std::move(liveops)),
      m_Sender(std::move(sender)),
      m_Serializer(std::move(serializer)),
      m_Clock(std::move(clock)) {}

engine::Routine BrimbleAnalyticsSessionTask::Start() {
    co_yield engine::WaitUntil{[this] { return m_Service->IsInitialized(); }};
    while (true) {
        // Set before the request, as the reply may come inside the GetOptions call. Set after it,
        // Busy would overwrite Done and the wait below would not end.
        m_Status = Status::Busy;
        m_RequestStartTime = static_cast<float>(m_Clock->Now());
        // The reply can come after the task is destroyed; the expired pointer then keeps the
        // callback from using a dead object.
        std::weak_ptr<int> alive = m_Alive;
        m_Liveops->GetOptions(m_Controller->GetRequestSettingsDto(),
                              [this, alive](const RequestResult& result) {
                                  if (!alive.expired()) {
                                      OnOptionsReceived(result);
                                  }
                              });
        co_yield engine::WaitWhile{[this] { return m_Status == Status::Busy; }};
        if (m_Status == Status::Done) {
            co_return;
        }
        co_yield engine::WaitForSecondsRealtime{RequestCooldown};
    }
}

void BrimbleAnalyticsSessionTask::OnOptionsReceived(const RequestResult& result) {
    if (!result.IsSucess) {
        m_Status = Status::Idle;
        return;
    }
    m_Status = Status::Done;
    if (auto options = m_Serializer->Load<SettingsConfigDto>(result.Result); options.IsExist) {
        SetOptions(*options.Object);
    }
}

void BrimbleAnalyticsSessionTask::SetOptions(const SettingsConfigDto& options) {
    if (!options.Uuid.empty()) {
        m_Controller->SetUuid(options.Uuid, options.ServerTime);
    }
    // No client_config: the defaults stay.
    if (options.ClientConfig && options.ClientConfig->TimeSendingTimeout > 0) {
        // A timeout of zero or less does not get here and leaves the sender's own value.
        m_Sender->SetOptions(static_cast<float>(options.ClientConfig->TimeSendingTimeout));
    }
    // The whole round trip is added, as the reply's time was taken somewhere within it.
    const double now = m_Clock->Now();
    // Whole seconds, with the fraction cut off: a round trip of 3.7 s adds 3.
    const auto elapsed = static_cast<std::int64_t>(now - m_RequestStartTime);
    m_Controller->SetServerTimeRequest(
        std::make_shared<ServerTimeRequest>(options.ServerTime + elapsed, now, m_Clock));
    // The stop list goes along in this call, so without client_config it is not applied either.
    if (options.ClientConfig) {
        m_Controller->SetOptions(options.ClientConfig->EventsChunkCount,
                                 options.ClientConfig->MaxMessagesInStack,
                                 options.ClientConfig->TimeSendingRepeat, options.EventStopList);
    }
}

}  // namespace Common::BrimbleAnalytics
