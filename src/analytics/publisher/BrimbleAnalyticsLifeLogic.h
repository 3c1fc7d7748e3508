/*
 * Declares a timer loop whose work comes from outside: the owner passes a task runner and a send
 * step, and listeners are held by id. The object must outlive its running routine, so the
 * destructor stops it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "analytics/publisher/IBrimbleTaskRunner.h"

namespace Common::BrimbleAnalytics {

// The sending loop: every period one delivery step, and after 60 counted seconds the time-limit
// notice (which saves).
class BrimbleAnalyticsLifeLogic {
public:
    using Listener = std::function<void()>;
    using ListenerId = std::uint64_t;

    static constexpr float SaveEverySeconds = 60.0f;
    static constexpr float DefaultRepeat = 2.0f;

    BrimbleAnalyticsLifeLogic(std::shared_ptr<IBrimbleTaskRunner> runner, std::function<void()> sendStep);
    ~BrimbleAnalyticsLifeLogic();
    // The running coroutine works on this very object, and a copied handle would let two objects
    // stop it.
    BrimbleAnalyticsLifeLogic(const BrimbleAnalyticsLifeLogic&) = delete;
    BrimbleAnalyticsLifeLogic& operator=(const BrimbleAnalyticsLifeLogic&) = delete;

    void StartSendingRoutine();
    ListenerId Subscribe(Listener onTimeLimitReached);
    void UnSubscribe(ListenerId id);
    // The period of the step, in seconds.
    void SetOptions(float timeSendingTimeout);
    void Dispose();

    float GetPeriod() const { return m_TimeSendingRepeat; }

private:
    engine::Routine Sending();

    std::shared_ptr<IBrimbleTaskRunner> m_Runner;
    std::function<void()> m_SendStep;
    float m_TimeSendingRepeat = DefaultRepeat;
    float m_TimeElapsed = 0;
    engine::RoutineHandle m_Routine;
    bool m_Running = false;
    // Ordered by id, so listeners are called in the order they subscribed.
    std::map<ListenerId, Listener> m_Listeners;
    // Ids start at 1 and are not reused after UnSubscribe.
    ListenerId m_NextId = 1;
};

}  // namespace Common::BrimbleAnalytics
