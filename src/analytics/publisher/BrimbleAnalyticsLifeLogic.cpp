/*
 * Runs an endless coroutine that waits a period, calls the send step and, once enough periods have
 * been counted, calls the subscribed listeners. StartSendingRoutine hands it to the task runner,
 * and Dispose or the destructor stops it.
 */
#include "analytics/publisher/BrimbleAnalyticsLifeLogic.h"

#include <vector>

namespace Common::BrimbleAnalytics {

BrimbleAnalyticsLifeLogic::BrimbleAnalyticsLifeLogic(std::shared_ptr<IBrimbleTaskRunner> runner,
                                                     std::function<void()> sendStep)
    : m_Runner(std::move(runner)), m_SendStep(std::move(sendStep)) {}

BrimbleAnalyticsLifeLogic::~BrimbleAnalyticsLifeLogic() {
    Dispose();
}

// A second call while the loop runs does nothing, so two loops cannot send side by side.
void BrimbleAnalyticsLifeLogic::StartSendingRoutine() {
    if (m_Running) {
        return;
    }
    m_Running = true;
    m_Routine = m_Runner->StartTask(Sending());
}

BrimbleAnalyticsLifeLogic::ListenerId BrimbleAnalyticsLifeLogic::Subscribe(Listener onTimeLimitReached) {
    const ListenerId id = m_NextId++;
    m_Listeners.emplace(id, std::move(onTimeLimitReached));
    return id;
}

void BrimbleAnalyticsLifeLogic::UnSubscribe(ListenerId id) {
    m_Listeners.erase(id);
}

void BrimbleAnalyticsLifeLogic::SetOptions(float timeSendingTimeout) {
    m_TimeSendingRepeat = timeSendingTimeout;
}

void BrimbleAnalyticsLifeLogic::Dispose() {
    if (m_Running) {
        m_Running = false;
        m_Runner->StopTask(m_Routine);
    }
}

engine::Routine BrimbleAnalyticsLifeLogic::Sending() {
    while (true) {
        co_yield engine::WaitForSeconds{m_TimeSendingRepeat};
        // Counts periods, not measured time: at 5 s the limit of 60 is reached on lap 12.
        m_TimeElapsed += m_TimeSendingRepeat;
        m_SendStep();
        if (m_TimeElapsed >= SaveEverySeconds) {
            m_TimeElapsed = 0;
            // Listeners are called from a copy, as one that unsubscribes during its call would
            // break the loop over the map.
            std::vector<Listener> listeners;
            for (const auto& [id, listener] : m_Listeners) {
                listeners.push_back(listener);
            }
            for (const auto& listener : listeners) {
                listener();
            }
        }
    }
}

}  // namespace Common::BrimbleAnalytics
