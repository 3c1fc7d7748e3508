#pragma once

#include <memory>
#include <string>

#include "di/Optional.h"
#include "frame/Worker.h"
#include "frame/services/IService.h"
#include "platform/analytics/IMobileAnalytics.h"

namespace Statistics {

// The mobile analytics service: active once its dependency check has succeeded. Start-up waits
// for the check at most the time-out; a success after it still activates the service.
class FirebaseService final : public ProjectUtils::IService,
                              public std::enable_shared_from_this<FirebaseService> {
public:
    static constexpr std::string_view Name = "Firebase";
    static constexpr float DefaultInitTimeout = 10;

    FirebaseService(std::shared_ptr<platform::IMobileAnalytics> client,
                    di::Optional<ProjectUtils::Worker> worker, float initTimeout);

    std::int32_t Order() const override { return 1; }
    void Init(Completion completion) override;

    bool IsInitialized() const { return m_IsActive; }
    std::string GetApiKey() const;
    void SetVerboseLogging(bool isVerboseLogging);
    platform::IMobileAnalytics& Client() const { return *m_Client; }

private:
    void OnCheckResult(bool available);
    void CallCompletion();

    std::shared_ptr<platform::IMobileAnalytics> m_Client;
    di::Optional<ProjectUtils::Worker> m_Worker;
    float m_InitTimeout;
    Completion m_CompletionHandler;
    bool m_IsActive = false;
};

}  // namespace Statistics
