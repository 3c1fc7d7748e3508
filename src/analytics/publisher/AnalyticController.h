#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/publisher/BrimbleAnalyticsLifeLogic.h"
#include "analytics/publisher/BrimbleDevice.h"
#include "analytics/publisher/BrimbleMessage.h"
#include "analytics/publisher/IBrimbleSender.h"
#include "analytics/publisher/IMessageSerializer.h"
#include "analytics/publisher/IUidController.h"
#include "analytics/publisher/LastSessionController.h"
#include "analytics/publisher/LocalInfo.h"
#include "analytics/publisher/LocalTimeRequest.h"
#include "analytics/publisher/RequestSettingsDto.h"
#include "analytics/publisher/ServerTimeRequest.h"

namespace Common::BrimbleAnalytics {

// Stamps events, groups them into messages, keeps the bounded queue of undelivered messages,
// delivers the oldest one every step and keeps it all in the local files. SendEvent may be called
// from any thread (it holds the library's one lock); everything else runs on the main thread.
class AnalyticController {
public:
    static constexpr std::string_view EventsFile = "events.json";
    static constexpr std::string_view SessionEventsFile = "sessionevents.json";
    static constexpr std::string_view UnsentMessagesFile = "unsentmessages.json";
    static constexpr std::string_view GeneralDataFile = "general_data.json";
    static constexpr std::string_view StartSessionEvent = "start_session";
    static constexpr std::string_view SessionTimeEvent = "session_time";
    static constexpr std::string_view MessagesFailedEvent = "messages_failed";
    static constexpr std::string_view Platform = "Android";
    // The overflow step needs a second message to give way.
    static constexpr std::int32_t MinUnsentMessages = 2;

    struct QueuedMessage {
        BrimbleMessage Message;
        std::uint64_t Serial;  // this run only: which message a delivery carried
    };

    AnalyticController(std::shared_ptr<IBrimbleSender> sender, std::shared_ptr<IBrimbleTaskRunner> taskRunner,
                       std::shared_ptr<IMessageSerializer> serializer,
                       std::shared_ptr<IUidController> uidController, std::int32_t maxUnsentMessages,
                       std::int32_t eventsInChunk, BrimbleDevice device);
    ~AnalyticController();
    AnalyticController(const AnalyticController&) = delete;
    AnalyticController& operator=(const AnalyticController&) = delete;

    void Init();
    void Dispose();

    // Each positive number replaces its setting (the third is the step's period); the ban list
    // replaces the old one, where one single empty or missing entry means none.
    void SetOptions(std::int32_t eventsInChunk, std::int32_t maxUnsentMessages,
                    std::int32_t timeSendingTimeout, const std::vector<std::optional<std::string>>& banList);
    void SetUuid(const std::string& uuid, std::int64_t registerTime);
    void SetServerTimeRequest(std::shared_ptr<ServerTimeRequest> request);

    void SendEvent(std::string_view key, BrimbleProperties properties = {});
    void SendStartSession();
    void SendLastSessionTime();
    void IncreaseSessionId();
    void SaveOnExit();
    void SaveSessionLength(double time);

    void SetUserProperty(std::string_view key, std::string value);
    void RemoveUserProperty(std::string_view key);

    std::size_t GetUnsentMessagesCount() const { return m_UnsentMessages.size(); }
    std::size_t GetCachedMessagesCount() const { return m_Events.size(); }
    std::size_t GetSessionTimeEventsCount() const { return m_SessionTimeEvents.size(); }
    const std::vector<BrimbleEvent>& GetLastSessionTimeEvents() const { return m_SessionTimeEvents; }
    const std::deque<QueuedMessage>& GetUnsentMessages() const { return m_UnsentMessages; }
    const std::optional<LocalInfo>& GetLocalData() const { return m_LocalData; }
    RequestSettingsDto GetRequestSettingsDto();
    std::string GetAdvertiserId();
    std::string_view GetPlatform() const { return Platform; }
    const std::string& GetAppVersion() const { return m_Device.AppVersion; }
    const std::string& GetInstallSource() const { return m_Device.InstallSource; }
    const std::string& GetBundleId() const { return m_Device.BundleId; }
    std::int32_t GetEventsInChunk() const { return m_EventsInChunk; }
    std::int32_t GetMaxUnsentMessages() const { return m_MaxUnsentMessages; }
    BrimbleAnalyticsLifeLogic& GetLifeLogic() { return m_LifeLogic; }

private:
    std::optional<BrimbleEvent> CreateEvent(std::string_view key, BrimbleProperties customProperties);
    void SaveSessionTimeEvent(std::string_view key, BrimbleProperties customProperties);
    void SendChunk(std::vector<BrimbleEvent>& events);
    void Overflow();
    void SendFirstUnsent();
    void OnSent(const SendBrimbleResult& result, std::uint64_t serial);
    void Enqueue(BrimbleMessage message);
    static std::int32_t AtLeastTwo(std::int32_t limit);
    std::vector<BrimbleEvent> ReadEvents(std::string_view fileName);

    std::shared_ptr<IBrimbleSender> m_Sender;
    std::shared_ptr<IBrimbleTaskRunner> m_TaskRunner;
    std::shared_ptr<IMessageSerializer> m_Serializer;
    std::shared_ptr<IUidController> m_UidController;
    BrimbleDevice m_Device;
    std::int32_t m_MaxUnsentMessages;
    std::int32_t m_EventsInChunk;

    std::mutex m_IntakeMutex;
    std::vector<BrimbleEvent> m_Events;
    std::vector<BrimbleEvent> m_SessionTimeEvents;
    std::deque<QueuedMessage> m_UnsentMessages;
    std::uint64_t m_NextSerial = 1;
    std::optional<LocalInfo> m_LocalData;
    std::vector<std::string> m_BanEventsList;
    std::string m_AdvertiserId;
    bool m_IsTablet = false;

    LocalTimeRequest m_LocalTimeRequest;
    std::shared_ptr<ServerTimeRequest> m_ServerTimeRequest;
    LastSessionController m_LastSessionController;
    BrimbleAnalyticsLifeLogic m_LifeLogic;
    std::optional<BrimbleAnalyticsLifeLogic::ListenerId> m_SaveListener;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace Common::BrimbleAnalytics
