/*
 * Carries a save's stamp and its encoded text between two threads. Save notes the stamp and the
 * upload decision on the main thread, the save thread collects that note through TakeNote, and
 * Upload posts Send back to the main thread. The mutex guards m_Note, which both threads write.
 */
#include "online/server/SaveUploader.h"

#include "online/server/ServerState.h"
#include "values/Assert.h"

namespace SupportSystem {

SaveUploader::SaveUploader(std::shared_ptr<engine::Engine> engine,
                           std::unique_ptr<RequestSender> requestSender,
                           std::shared_ptr<PlayerInfo> playerInfo,
                           std::shared_ptr<SavedStateInfo> savedStateInfo)
    : m_Engine(std::move(engine)),
      m_RequestSender(std::move(requestSender)),
      m_PlayerInfo(std::move(playerInfo)),
      m_SavedStateInfo(std::move(savedStateInfo)) {
    DebugUtils::Assert::IsNotNull(m_Engine);
    DebugUtils::Assert::IsNotNull(m_RequestSender);
    DebugUtils::Assert::IsNotNull(m_PlayerInfo);
    DebugUtils::Assert::IsNotNull(m_SavedStateInfo);
}

void SaveUploader::Save(SaveSystem::IWriteValueContainer&) {
    Note note;
    note.TimeStamp = m_SavedStateInfo->GetGameTimeStamp();
    note.Upload = m_PlayerInfo->IsConnected && m_SavedStateInfo->SendToServer && !m_RequestSender->IsBusy();
    if (note.Upload) {
        note.UserID = m_PlayerInfo->UserID;
    }
    // The note is filled before locking, so the save thread waits for no more than the move.
    std::lock_guard lock(m_Mutex);
    m_Note = std::move(note);
}

SaveUploader::Note SaveUploader::TakeNote() {
    std::lock_guard lock(m_Mutex);
    // A copy, not a move: the stamp and user id stay for later calls. With the flag cleared, a
    // second take before the next Save returns the same stamp with Upload false.
    Note note = m_Note;
    m_Note.Upload = false;
    return note;
}

void SaveUploader::Upload(std::string userID, std::string encodedSave) {
    // Weak, so a queued task doesn't keep the uploader alive; if it is gone when the task runs,
    // the upload is dropped.
    std::weak_ptr<SaveUploader> self = weak_from_this();
    m_Engine->PostToMainThread(
        [self, userID = std::move(userID), encodedSave = std::move(encodedSave)]() mutable {
            if (auto uploader = self.lock()) {
                uploader->Send(userID, std::move(encodedSave));
            }
        });
}

void SaveUploader::Send(const std::string& userID, std::string encodedSave) {
    // A save that comes while the previous upload is in flight is not uploaded.
    if (m_RequestSender->IsBusy() || userID.empty()) {
        // Save tested the sender too, but it may have become busy since the note was made.
        return;
    }
    // Counts uploads handed to the sender, before any reply, so failed ones are included.
    ++m_UploadsSent;
    std::weak_ptr<SaveUploader> self = weak_from_this();
    m_RequestSender->SaveEncoded(userID, std::move(encodedSave), [self](const Response& response) {
        auto uploader = self.lock();
        const auto* state = response.GetData<ServerState>();
        if (!uploader || !response.IsSuccess() || state == nullptr) {
            return;  // the next save tries again
        }
        // The server stamp is taken from the save in the reply, not from the one sent; a reply
        // without a save sets it to 0.
        uploader->m_SavedStateInfo->OnServerStateSaved(state->SavedGame ? &*state->SavedGame : nullptr);
    });
}

}  // namespace SupportSystem
