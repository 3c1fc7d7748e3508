#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "frame/save/ISaveHandler.h"
#include "online/server/PlayerInfo.h"
#include "online/server/RequestSender.h"
#include "online/server/SavedStateInfo.h"

namespace SupportSystem {

// The main-thread half of the save channel. While the handlers save (main thread) it notes the
// stamp and whether this save is to be uploaded; the save thread takes that note and hands the
// encoded upload back here, since the clock, the player and the sender belong to the main thread.
// It stores nothing in the save.
class SaveUploader final : public SaveSystem::ISaveHandler,
                           public std::enable_shared_from_this<SaveUploader> {
public:
    struct Note {
        std::int64_t TimeStamp = 0;
        bool Upload = false;
        std::string UserID;
    };

    SaveUploader(std::shared_ptr<engine::Engine> engine, std::unique_ptr<RequestSender> requestSender,
                 std::shared_ptr<PlayerInfo> playerInfo, std::shared_ptr<SavedStateInfo> savedStateInfo);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override {}
    void Restart(const SaveSystem::RestartSettings& settings) override {}

    // The note of the latest save; any thread. A note to upload is handed out once.
    Note TakeNote();
    // From the save thread: the upload is sent on the main thread, unless the sender is busy then.
    void Upload(std::string userID, std::string encodedSave);

    int UploadsSent() const { return m_UploadsSent; }

private:
    void Send(const std::string& userID, std::string encodedSave);

    std::shared_ptr<engine::Engine> m_Engine;
    std::unique_ptr<RequestSender> m_RequestSender;
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
    std::shared_ptr<SavedStateInfo> m_SavedStateInfo;
    std::mutex m_Mutex;
    Note m_Note;
    int m_UploadsSent = 0;
};

}  // namespace SupportSystem
