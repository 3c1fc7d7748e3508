#pragma once

#include <memory>

#include "frame/session/ISessionTask.h"
#include "online/server/PlayerInfo.h"
#include "online/server/RequestSender.h"
#include "rewards/mail/LettersReader.h"

namespace SupportSystem {

// Checks the player's mailbox while connected, every cooldown of real time from the moment the
// request was sent, and marks the unseen letters seen. Runs from the start and through pauses.
class MailManager final : public ProjectUtils::ISessionTask {
public:
    static constexpr float DefaultCooldown = 300.0f;

    MailManager(std::unique_ptr<RequestSender> requestSender, std::shared_ptr<LettersReader> reader,
                std::shared_ptr<PlayerInfo> player, float cooldown = DefaultCooldown);

    bool ShouldRestartOnResume() const override { return false; }
    engine::Routine Start() override;

private:
    void OnMailChecked(const Response& response);

    std::unique_ptr<RequestSender> m_RequestSender;
    std::shared_ptr<LettersReader> m_Reader;
    std::shared_ptr<PlayerInfo> m_Player;
    float m_Cooldown;
    // Replies that come after this manager is gone are dropped.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace SupportSystem
