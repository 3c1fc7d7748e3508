/*
 * Polls the mailbox from a routine and handles the replies in a callback. The routine waits for a
 * connected player and a free sender, sends the check and sleeps; when the reply comes, the reader
 * gets each letter and the unseen ones are marked in one request.
 */
#include "rewards/mail/MailManager.h"

#include <string>
#include <vector>

#include "online/server/Letter.h"
#include "values/Assert.h"

namespace SupportSystem {

MailManager::MailManager(std::unique_ptr<RequestSender> requestSender, std::shared_ptr<LettersReader> reader,
                         std::shared_ptr<PlayerInfo> player, float cooldown)
    : m_RequestSender(std::move(requestSender)),
      m_Reader(std::move(reader)),
      m_Player(std::move(player)),
      m_Cooldown(cooldown) {
    DebugUtils::Assert::IsNotNull(m_RequestSender);
    DebugUtils::Assert::IsNotNull(m_Reader);
    DebugUtils::Assert::IsNotNull(m_Player);
    DebugUtils::Assert::IsTrue(m_Cooldown >= 0);
}

engine::Routine MailManager::Start() {
    while (true) {
        co_yield engine::WaitUntil{[this] { return m_Player->IsConnected && !m_RequestSender->IsBusy(); }};
        // The callback gets a weak reference: a strong one would keep the flag alive, and the lock
        // would then succeed after the manager is gone.
        std::weak_ptr<bool> alive = m_Alive;
        // The query parameter "player_id" carries the user id: the server knows the player by it.
        m_RequestSender->CheckMail(m_Player->UserID, [this, alive](const Response& response) {
            if (alive.lock()) {
                OnMailChecked(response);
            }
        });
        co_yield engine::WaitForSecondsRealtime{m_Cooldown};
    }
}

void MailManager::OnMailChecked(const Response& response) {
    const auto* data = response.GetData<CheckMailData>();
    if (response.Status != 0 || data == nullptr || !data->Letters) {
        return;
    }
    std::vector<std::string> unseen;
    for (const Letter& letter : *data->Letters) {
        m_Reader->Add(letter);
        if (letter.View == 0) {
            unseen.push_back(letter.Id.value_or(""));
        }
    }
    // When the sender is busy the mark is left out; letters still unseen at the next check are
    // marked then, while the reader skips them as known.
    if (!unseen.empty() && !m_RequestSender->IsBusy()) {
        m_RequestSender->MarkAsRead(unseen, nullptr);
    }
}

}  // namespace SupportSystem
