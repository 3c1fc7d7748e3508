/*
 * Starts the mobile analytics client by racing its dependency check against a timer. Whichever
 * ends first runs the stored completion, and the other finds it gone. Only the check can make the
 * service active.
 */
#include "analytics/services/FirebaseService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/routine/Routine.h"

namespace Statistics {

// A negative time-out is raised to zero, and zero means that no timer is started.
FirebaseService::FirebaseService(std::shared_ptr<platform::IMobileAnalytics> client,
                                 di::Optional<ProjectUtils::Worker> worker, float initTimeout)
    : m_Client(std::move(client)), m_Worker(std::move(worker)), m_InitTimeout(std::max(0.0f, initTimeout)) {
    if (!m_Client) {
        throw std::invalid_argument("FirebaseService: the client is required");
    }
}

void FirebaseService::Init(Completion completion) {
    // Stored before the check is started, because the client may answer inside CheckDependencies.
    m_CompletionHandler = std::move(completion);
    // The service must be owned by a shared_ptr; otherwise this pointer is empty and both
    // callbacks do nothing.
    std::weak_ptr<FirebaseService> weak = weak_from_this();
    if (m_InitTimeout > 0 && m_Worker) {
        // The values are passed as arguments, not captured, because the coroutine keeps its
        // parameters but not the temporary lambda's captures.
        m_Worker->Start([](std::weak_ptr<FirebaseService> service, float timeout) -> engine::Routine {
            co_yield engine::WaitForSecondsRealtime{timeout};
            if (auto alive = service.lock()) {
                alive->CallCompletion();
            }
        }(weak, m_InitTimeout));
    }
    m_Client->CheckDependencies([weak](bool available) {
        if (auto alive = weak.lock()) {
            alive->OnCheckResult(available);
        }
    });
}

void FirebaseService::OnCheckResult(bool available) {
    if (available) {
        m_IsActive = true;
    }
    CallCompletion();
}

void FirebaseService::CallCompletion() {
    if (m_CompletionHandler) {
        // The handler is emptied before the call, so a second or nested call does nothing.
        Completion completion = std::move(m_CompletionHandler);
        m_CompletionHandler = nullptr;
        completion(*this);
    }
}

std::string FirebaseService::GetApiKey() const {
    return m_IsActive ? m_Client->ApiKey() : std::string();
}

void FirebaseService::SetVerboseLogging(bool isVerboseLogging) {
    m_Client->SetLogLevel(isVerboseLogging ? "Verbose" : "Assert");
}

}  // namespace Statistics
