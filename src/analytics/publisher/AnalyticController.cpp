/*
 * Collects events, groups them into messages and delivers those from a queue that is stored
 * between runs. SendEvent fills m_Events; once m_EventsInChunk is reached, SendChunk queues a
 * message and SendFirstUnsent sends the head of the queue, which OnSent removes on success. A full
 * queue goes through Overflow, which makes room and leaves a marker of the loss. Init restores the
 * stored state and has to come before user properties are set; SaveOnExit writes that state back.
 */
#include "analytics/publisher/AnalyticController.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/publisher/BrimbleEventFromInfoConverter.h"
#include "analytics/publisher/BrimbleEventToInfoConverter.h"
#include "analytics/publisher/BrimbleMessageFromInfoConverter.h"
#include "analytics/publisher/BrimbleMessageToDtoConverter.h"
#include "analytics/publisher/BrimbleMessageToInfoConverter.h"
#include "analytics/publisher/Tools.h"
#include "engine/Log.h"

namespace Common::BrimbleAnalytics {

// Later initialisers read m_Device and m_TaskRunner because the parameters have already been moved
// from, so those two members must be declared before the ones that use them. A chunk size of 0
// becomes 1; with 0, even a refused event would pass the size check in SendEvent and queue an
// empty message.
AnalyticController::AnalyticController(std::shared_ptr<IBrimbleSender> sender,
                                       std::shared_ptr<IBrimbleTaskRunner> taskRunner,
                                       std::shared_ptr<IMessageSerializer> serializer,
                                       std::shared_ptr<IUidController> uidController,
                                       std::int32_t maxUnsentMessages, std::int32_t eventsInChunk,
                                       BrimbleDevice device)
    : m_Sender(std::move(sender)),
      m_TaskRunner(std::move(taskRunner)),
      m_Serializer(std::move(serializer)),
      m_UidController(std::move(uidController)),
      m_Device(std::move(device)),
      m_MaxUnsentMessages(AtLeastTwo(maxUnsentMessages)),
      m_EventsInChunk(std::max(eventsInChunk, 1)),
      m_IsTablet(Tools::IsTablet(m_Device.Screen)),
      m_LocalTimeRequest(m_Device.LocalClock),
      m_LifeLogic(m_TaskRunner, [this] { SendFirstUnsent(); }) {}

AnalyticController::~AnalyticController() {
    Dispose();
}

// Overflow keeps a marker at the head, so a queue needs a second place for real messages. With a
// limit of 1 the marker would fill the queue and the new message would push it past the limit.
std::int32_t AnalyticController::AtLeastTwo(std::int32_t limit) {
    if (limit < MinUnsentMessages) {
        engine::Log::Warning(
            fmt::format("a queue limit of {} leaves the overflow no message to drop: kept at {}", limit,
                        MinUnsentMessages));
        return MinUnsentMessages;
    }
    return limit;
}

// A missing file gives an empty list. Content that fails to convert is logged and also gives an
// empty list, so one unreadable file does not stop Init.
std::vector<BrimbleEvent> AnalyticController::ReadEvents(std::string_view fileName) {
    const auto stored = m_Serializer->Deserialize<std::vector<BrimbleEventInfo>>(fileName);
    if (!stored.IsExist) {
        return {};
    }
    try {
        return BrimbleEventFromInfoConverter::Convert(*stored.Object);
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Serialization >>> {}: {}", fileName, e.what()));
        return {};
    }
}

// Restores the state first and sends afterwards: CreateEvent needs m_LocalData for the session id
// and user properties, and new messages must queue behind the stored ones.
void AnalyticController::Init() {
    m_Serializer->Init();
    m_Events = ReadEvents(EventsFile);
    m_SessionTimeEvents = ReadEvents(SessionEventsFile);
    m_UnsentMessages.clear();
    if (const auto stored = m_Serializer->Deserialize<std::vector<BrimbleMessageInfo>>(UnsentMessagesFile);
        stored.IsExist) {
        try {
            for (auto& message : BrimbleMessageFromInfoConverter::Convert(*stored.Object)) {
                // Serials are not stored, so every restored message gets a fresh one.
                Enqueue(std::move(message));
            }
        } catch (const std::exception& e) {
            engine::Log::Error(fmt::format("Serialization >>> {}: {}", UnsentMessagesFile, e.what()));
            // A failure part way drops the whole stored queue rather than keeping a part of it.
            m_UnsentMessages.clear();
        }
    }
    if (auto local = m_Serializer->Deserialize<LocalInfo>(GeneralDataFile); local.IsExist) {
        m_LocalData = std::move(*local.Object);
        // Each start is a new session: a stored id of 7 makes this run session 8. The session time
        // event stored by the last run still carries 7, because its properties were fixed when it
        // was made.
        ++m_LocalData->SessionId;
    } else {
        m_LocalData = LocalInfo{};
        m_LocalData->FirstLaunchInfo.FirstTimeStamp = m_LocalTimeRequest.GetTime();
    }
    SendLastSessionTime();
    SendStartSession();
    m_LifeLogic.StartSendingRoutine();
    // Subscribed after loading, since a save before that would write empty lists over the stored
    // files.
    m_SaveListener = m_LifeLogic.Subscribe([this] { SaveOnExit(); });
}

// The save callback holds a raw this, so it is unsubscribed before the object goes away. Resetting
// the listener lets the destructor call this again after an explicit Dispose without unsubscribing
// twice.
void AnalyticController::Dispose() {
    if (m_SaveListener) {
        m_LifeLogic.UnSubscribe(*m_SaveListener);
        m_SaveListener.reset();
    }
    m_LifeLogic.Dispose();
}

// A number of 0 or less leaves its current setting alone, whereas the ban list is replaced on
// every call. A smaller chunk size takes effect at the next SendEvent, not here.
void AnalyticController::SetOptions(std::int32_t eventsInChunk, std::int32_t maxUnsentMessages,
                                    std::int32_t timeSendingTimeout,
                                    const std::vector<std::optional<std::string>>& banList) {
    if (eventsInChunk > 0) {
        m_EventsInChunk = eventsInChunk;
    }
    if (maxUnsentMessages > 0) {
        m_MaxUnsentMessages = AtLeastTwo(maxUnsentMessages);
    }
    if (timeSendingTimeout > 0) {
        m_LifeLogic.SetOptions(static_cast<float>(timeSendingTimeout));
    }
    m_BanEventsList.clear();
    // An empty list, or a single entry that is null or empty, means that nothing is banned. In a
    // longer list null entries are skipped, so {null, "a"} bans just "a".
    const bool none = banList.empty() || (banList.size() == 1 && (!banList[0] || banList[0]->empty()));
    if (!none) {
        for (const auto& name : banList) {
            if (name) {
                m_BanEventsList.push_back(*name);
            }
        }
    }
}

// Before Init there is no m_LocalData, so the id reaches the uid controller alone and is not put
// into the data that gets stored.
void AnalyticController::SetUuid(const std::string& uuid, std::int64_t registerTime) {
    m_UidController->SetUserId(uuid);
    if (m_LocalData) {
        m_LocalData->Uuid = uuid;
        m_LocalData->RegistrationUuid = registerTime;
    }
}

void AnalyticController::SetServerTimeRequest(std::shared_ptr<ServerTimeRequest> request) {
    m_ServerTimeRequest = std::move(request);
}

std::string AnalyticController::GetAdvertiserId() {
    // A non-empty id is kept for later calls; an empty answer is not, so the source is asked again
    // next time.
    if (m_AdvertiserId.empty() && m_Device.Advertising) {
        m_AdvertiserId = Tools::GetAdvertiserId(*m_Device.Advertising);
    }
    return m_AdvertiserId;
}

RequestSettingsDto AnalyticController::GetRequestSettingsDto() {
    // An unset uuid is an empty string here, while CreateEvent marks the same case with an empty
    // variant value.
    const std::string uuid = m_LocalData && m_LocalData->Uuid ? *m_LocalData->Uuid : std::string();
    return {uuid,
            m_UidController->GetDeviceId(),
            m_Device.BundleId,
            GetAdvertiserId(),
            std::string(Platform),
            m_Device.AppVersion,
            m_Device.InstallSource};
}

// Builds an event with a snapshot of the device, session and user data. It returns nothing for a
// key with an upper-case letter, without logging, or for a banned key, so each caller has to
// handle a missing event.
std::optional<BrimbleEvent> AnalyticController::CreateEvent(std::string_view key,
                                                            BrimbleProperties customProperties) {
    if (Tools::IsKeyHasUpperCase(key)) {
        return std::nullopt;
    }
    if (std::find(m_BanEventsList.begin(), m_BanEventsList.end(), key) != m_BanEventsList.end()) {
        engine::Log::Info(fmt::format("{} cannot be sent, cause this event is ban from server", key));
        return std::nullopt;
    }
    BrimbleEvent event;
    event.Key = std::string(key);
    event.CustomProperties = std::move(customProperties);
    auto& required = event.RequiredProperties;
    required.Emplace("event_local_timestamp", m_LocalTimeRequest.GetTime());
    if (m_ServerTimeRequest) {
        required.Emplace("event_server_timestamp", m_ServerTimeRequest->GetTime());
    } else {
        // Zero stands for "no server time" until SetServerTimeRequest has supplied a source.
        required.Emplace("event_server_timestamp", std::int32_t{0});
    }
    required.Emplace("device_id", m_UidController->GetDeviceId());
    if (m_LocalData && m_LocalData->Uuid) {
        required.Emplace("uuid", *m_LocalData->Uuid);
    } else {
        // The key stays present without a value, so the set of required properties is the same
        // with and without a uuid.
        required.Emplace("uuid", std::monostate{});
    }
    required.Emplace("id_session", m_LocalData ? m_LocalData->SessionId : std::int64_t{0});
    required.Emplace("idfa", GetAdvertiserId());
    required.Emplace("platform", std::string(Platform));
    required.Emplace("app_version", m_Device.AppVersion);
    required.Emplace("install_source", m_Device.InstallSource);
    required.Emplace("bundle_id", m_Device.BundleId);
    required.Emplace("registration_uuid", m_LocalData ? m_LocalData->RegistrationUuid : std::int64_t{0});
    required.Emplace("device_category", std::string(m_IsTablet ? "Tablet" : "Phone"));
    required.Emplace("device_model_name", m_Device.DeviceModel);
    // By name, so the stored and the sent form agree.
    required.Emplace("device_language", m_Device.Language);
    required.Emplace("device_system_version", m_Device.SystemVersion);
    // A copy: the event keeps the properties of the moment it was made.
    if (m_LocalData) {
        for (const auto& [name, value] : m_LocalData->UserProperties) {
            event.UserProperties.Emplace(name, value);
        }
    }
    return event;
}

// These events go to a list of their own that is not sent in this run: it is saved on exit and
// handed to m_LastSessionController by the next Init.
void AnalyticController::SaveSessionTimeEvent(std::string_view key, BrimbleProperties customProperties) {
    if (auto event = CreateEvent(key, std::move(customProperties))) {
        m_SessionTimeEvents.push_back(std::move(*event));
    }
}

void AnalyticController::SendEvent(std::string_view key, BrimbleProperties properties) {
    engine::Log::Info(fmt::format("Analytics >>> Send event: {}", key));
    // Held while the chunk is sent as well. Overflow builds its marker through CreateEvent instead
    // of calling back here, so the lock is not taken twice.
    std::lock_guard lock(m_IntakeMutex);
    if (auto event = CreateEvent(key, std::move(properties))) {
        m_Events.push_back(std::move(*event));
    }
    // Restored events count too: with a chunk size of 10 and 9 stored events, the start event of
    // the new session completes the chunk.
    if (static_cast<std::int64_t>(m_Events.size()) >= m_EventsInChunk) {
        SendChunk(m_Events);
    }
}

void AnalyticController::Enqueue(BrimbleMessage message) {
    // The serial identifies this entry even after its position in the queue changes, which OnSent
    // relies on.
    m_UnsentMessages.push_back({std::move(message), m_NextSerial++});
}

// Empties the caller's list through the reference once its events are in a message. What is sent
// next is the head of the queue, which is the new message only if nothing older is waiting.
void AnalyticController::SendChunk(std::vector<BrimbleEvent>& events) {
    BrimbleMessage message(events);
    if (static_cast<std::int64_t>(m_UnsentMessages.size()) >= m_MaxUnsentMessages) {
        engine::Log::Error("MessagesCountOverflow");
        Overflow();
    }
    Enqueue(std::move(message));
    events.clear();
    SendFirstUnsent();
}

// Makes room by keeping a marker at the head and erasing the entry behind it. With a limit of 3,
// the queue A, B, C becomes marker, C, and the new message then fills the third place. On the next
// overflow the marker is updated in place and C goes.
void AnalyticController::Overflow() {
    if (m_UnsentMessages.empty()) {
        return;
    }
    auto& head = m_UnsentMessages.front();
    const std::int64_t localNow = m_LocalTimeRequest.GetTime();
    bool hasMarker = false;
    // A marker is recognised by its form: a message with exactly one event under this key. That
    // also finds one restored from the stored queue.
    if (head.Message.Messages.size() == 1 && head.Message.Messages[0].Key == MessagesFailedEvent) {
        auto& custom = head.Message.Messages[0].CustomProperties;
        custom.InsertOrAssign("end_date_local", localNow);
        if (m_ServerTimeRequest) {
            custom.InsertOrAssign("end_date_server", m_ServerTimeRequest->GetTime());
        }
        // The count starts as a 32-bit value and is written back as 64-bit after the first update,
        // so both types are read. For example, 1 becomes 2, then 3; a missing count or another
        // type starts from 0.
        std::int64_t lost = 0;
        if (auto it = custom.Find("messages_lost"); it != custom.end()) {
            if (const auto* v32 = std::get_if<std::int32_t>(&it->second)) {
                lost = *v32;
            } else if (const auto* v64 = std::get_if<std::int64_t>(&it->second)) {
                lost = *v64;
            }
        }
        custom.InsertOrAssign("messages_lost", lost + 1);
        hasMarker = true;
    } else {
        BrimbleProperties custom;
        custom.Emplace("end_date_local", localNow);
        if (m_ServerTimeRequest) {
            custom.Emplace("end_date_server", m_ServerTimeRequest->GetTime());
        }
        // Start dates are written just here; later overflows move the end dates, so the marker
        // spans the time from the first to the latest overflow.
        custom.Emplace("start_date_local", localNow);
        if (m_ServerTimeRequest) {
            custom.Emplace("start_date_server", m_ServerTimeRequest->GetTime());
        }
        custom.Emplace("messages_lost", std::int32_t{1});
        if (auto marker = CreateEvent(MessagesFailedEvent, std::move(custom))) {
            // The new serial matters when the old head is still being delivered: its reply then
            // finds no match and cannot remove the marker.
            head = {BrimbleMessage({std::move(*marker)}), m_NextSerial++};
            hasMarker = true;
        }
    }
    if (!hasMarker) {
        // A refused marker: the oldest message simply gives way.
        m_UnsentMessages.pop_front();
        return;
    }
    // A queue with the marker alone has nothing behind it to drop.
    if (m_UnsentMessages.size() >= 2) {
        m_UnsentMessages.erase(m_UnsentMessages.begin() + 1);
    }
}

// Sends the head without removing it; the message stays queued until a successful reply, so a
// failed delivery can be tried again by the next chunk or by m_LifeLogic.
void AnalyticController::SendFirstUnsent() {
    if (m_UnsentMessages.empty()) {
        return;
    }
    const auto& head = m_UnsentMessages.front();
    // The reply may come after this object is destroyed. The weak pointer has expired by then, so
    // the callback returns without touching this.
    std::weak_ptr<int> alive = m_Alive;
    const std::uint64_t serial = head.Serial;
    m_Sender->Send(BrimbleMessageToDtoConverter::Convert(head.Message),
                   [this, alive, serial](const SendBrimbleResult& result) {
                       if (!alive.expired()) {
                           OnSent(result, serial);
                       }
                   });
}

// A success removes one message and does not send the next; that waits for another SendFirstUnsent
// call. If the same head was sent twice, the second reply finds its serial gone and changes
// nothing.
void AnalyticController::OnSent(const SendBrimbleResult& result, std::uint64_t serial) {
    if (!result.IsSuccess) {
        engine::Log::Info(fmt::format("added to unsent {}", m_UnsentMessages.size()));
        return;
    }
    // Only the message this delivery carried: a late reply must not take another one with it.
    const auto it = std::find_if(m_UnsentMessages.begin(), m_UnsentMessages.end(),
                                 [serial](const QueuedMessage& queued) { return queued.Serial == serial; });
    if (it != m_UnsentMessages.end()) {
        m_UnsentMessages.erase(it);
    }
}

void AnalyticController::SaveSessionLength(double time) {
    BrimbleProperties custom;
    custom.Emplace("time", time);
    SaveSessionTimeEvent(SessionTimeEvent, std::move(custom));
}

// Adds the session time event before writing, so that it is part of the stored list. Messages are
// copied out of the queue, which leaves it intact if the program goes on running, and their
// serials are left behind. Each save adds another session time event.
void AnalyticController::SaveOnExit() {
    SaveSessionLength(m_Device.RealClock ? m_Device.RealClock->Now() : 0.0);
    std::vector<BrimbleMessage> queue;
    queue.reserve(m_UnsentMessages.size());
    for (const auto& queued : m_UnsentMessages) {
        queue.push_back(queued.Message);
    }
    m_Serializer->Serialize(BrimbleMessageToInfoConverter::Convert(queue), "unsent messages",
                            UnsentMessagesFile);
    m_Serializer->Serialize(BrimbleEventToInfoConverter::Convert(m_Events), "events", EventsFile);
    m_Serializer->Serialize(BrimbleEventToInfoConverter::Convert(m_SessionTimeEvents), "session events",
                            SessionEventsFile);
    if (m_LocalData) {
        m_Serializer->Serialize(*m_LocalData, "LocalInfo", GeneralDataFile);
    } else {
        m_Serializer->SerializeJson(nullptr, "LocalInfo", GeneralDataFile);
    }
}

void AnalyticController::SendLastSessionTime() {
    if (auto last = m_LastSessionController.GetLastSessionTimeAndRemoveAll(m_SessionTimeEvents)) {
        // Goes through a local list, so it becomes a message of its own at once, without waiting
        // for m_EventsInChunk or mixing with m_Events.
        std::vector<BrimbleEvent> chunk{std::move(*last)};
        SendChunk(chunk);
    }
}

void AnalyticController::SendStartSession() {
    BrimbleProperties custom;
    custom.Emplace("id_session", m_LocalData ? m_LocalData->SessionId : std::int64_t{0});
    // Takes the normal path, so with a chunk size above 1 the start event may wait in m_Events for
    // others.
    SendEvent(StartSessionEvent, std::move(custom));
}

void AnalyticController::IncreaseSessionId() {
    if (m_LocalData) {
        // Affects events made from now on; those already collected keep the old id.
        ++m_LocalData->SessionId;
    }
}

void AnalyticController::SetUserProperty(std::string_view key, std::string value) {
    if (!m_LocalData) {
        engine::Log::Error(
            "u try add user property too early. User Properties must be loaded. Init AnalyticController "
            "firstly");
        return;
    }
    // Replaces an existing value. Events already made hold their own copy and do not change.
    m_LocalData->UserProperties.InsertOrAssign(key, std::move(value));
}

void AnalyticController::RemoveUserProperty(std::string_view key) {
    if (!m_LocalData) {
        engine::Log::Error(
            "u try remove user property too early. User Properties must be loaded. Init AnalyticController "
            "firstly");
        return;
    }
    auto& properties = m_LocalData->UserProperties;
    const auto it = properties.Find(key);
    // Removing an unknown key is logged and leaves the properties as they are.
    if (it == properties.end()) {
        engine::Log::Error(fmt::format("u haven't property with name {}", key));
        return;
    }
    // OrderedMap has no erase: rebuild without the key, keeping the order.
    Statistics::OrderedMap<std::string> kept;
    for (const auto& [name, value] : properties) {
        if (name != key) {
            kept.Emplace(name, value);
        }
    }
    properties = std::move(kept);
}

}  // namespace Common::BrimbleAnalytics
