#pragma once

#include <memory>

#include "frame/Worker.h"
#include "frame/services/IService.h"
#include "online/server/PlayerInfo.h"
#include "online/server/RequestSender.h"

namespace SupportSystem {

// Connects the player to the game server at start-up. The start-up waits for the first attempt
// only (at most the request's time-out); a failed attempt is tried again every cooldown of real
// time until one succeeds. The copy of the save that comes with the record is not used.
class PlayerConnectingService final : public ProjectUtils::IService {
public:
    static constexpr float DefaultCooldown = 15.0f;
    static constexpr const char* RetryTaskName = "PlayerConnectingRetry";

    PlayerConnectingService(std::unique_ptr<RequestSender> requestSender,
                            std::shared_ptr<PlayerInfo> playerInfo,
                            std::shared_ptr<ProjectUtils::Worker> worker, float cooldown = DefaultCooldown);
    ~PlayerConnectingService() override;
    PlayerConnectingService(const PlayerConnectingService&) = delete;
    PlayerConnectingService& operator=(const PlayerConnectingService&) = delete;

    std::int32_t Order() const override { return 0; }
    void Init(Completion completion) override;

    int Attempts() const { return m_Attempts; }

private:
    void Send();
    void OnLoaded(const Response& response);

    std::unique_ptr<RequestSender> m_RequestSender;
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    std::shared_ptr<ProjectUtils::Worker> m_Worker;
    float m_Cooldown;
    Completion m_CompletionHandler;
    int m_Attempts = 0;
};

}  // namespace SupportSystem
