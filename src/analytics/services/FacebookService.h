#pragma once

#include <memory>

#include "frame/services/IService.h"
#include "frame/session/ISessionHandler.h"
#include "platform/analytics/ISocialAppEvents.h"

namespace Statistics {

// The social network's app-events service: starts without waiting and tells the network of
// every activation of the app once its client is up.
class FacebookService final : public ProjectUtils::IService, public ProjectUtils::ISessionHandler {
public:
    static constexpr std::string_view Name = "Facebook";

    explicit FacebookService(std::shared_ptr<platform::ISocialAppEvents> client);

    std::int32_t Order() const override { return 1; }
    void Init(Completion completion) override;
    void OnResumeSession(ProjectUtils::SessionStatus status) override;
    void OnPauseSession() override;

    bool IsInitialized() const { return m_Client->IsInitialized(); }
    platform::ISocialAppEvents& Client() const { return *m_Client; }

private:
    void OnInitialized();

    std::shared_ptr<platform::ISocialAppEvents> m_Client;
    bool m_IsPaused = false;
};

}  // namespace Statistics
