/*
 * Loads the player's server record at start-up and repeats until a load succeeds. Init stores the
 * completion and sends the first request. Each reply reaches OnLoaded, which releases the start-up
 * once and then stops, waits to send again, or connects the player. A retry is scheduled only from
 * a reply, so attempts follow one another.
 */
#include "online/server/PlayerConnectingService.h"

#include "online/server/ServerState.h"
#include "values/Assert.h"

namespace SupportSystem {

PlayerConnectingService::PlayerConnectingService(std::unique_ptr<RequestSender> requestSender,
                                                 std::shared_ptr<PlayerInfo> playerInfo,
                                                 std::shared_ptr<ProjectUtils::Worker> worker, float cooldown)
    : m_RequestSender(std::move(requestSender)),
      m_PlayerInfo(std::move(playerInfo)),
      m_Worker(std::move(worker)),
      m_Cooldown(cooldown) {
    DebugUtils::Assert::IsNotNull(m_RequestSender);
    DebugUtils::Assert::IsNotNull(m_PlayerInfo);
    DebugUtils::Assert::IsNotNull(m_Worker);
    DebugUtils::Assert::IsTrue(m_Cooldown > 0);
}

PlayerConnectingService::~PlayerConnectingService() {
    // The wait refers to this service.
    m_Worker->Stop(RetryTaskName);
}

void PlayerConnectingService::Init(Completion completion) {
    m_CompletionHandler = std::move(completion);
    Send();
}

void PlayerConnectingService::Send() {
    ++m_Attempts;
    m_RequestSender->Load(m_PlayerInfo->UserID, [this](const Response& response) { OnLoaded(response); });
}

void PlayerConnectingService::OnLoaded(const Response& response) {
    // The handler is moved out and cleared before the call, so replies to retries find it empty
    // and the start-up is released once.
    if (Completion completion = std::move(m_CompletionHandler)) {
        m_CompletionHandler = nullptr;
        completion(*this);
    }
    const auto* state = response.GetData<ServerState>();
    if (!m_RequestSender->HasAddress()) {
        return;  // no game server in this build: nothing to connect to
    }
    if (!response.IsSuccess() || state == nullptr) {
        // The service is a parameter and not a capture: the coroutine keeps its parameters, while
        // captures would die with the temporary lambda at the end of this statement.
        m_Worker->Start(RetryTaskName, [](PlayerConnectingService& self) -> engine::Routine {
            co_yield engine::WaitForSecondsRealtime{self.m_Cooldown};
            self.Send();
        }(*this));
        return;
    }
    m_PlayerInfo->Connect(state->Player);
}

}  // namespace SupportSystem
