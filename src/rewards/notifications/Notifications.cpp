/*
 * Turns reminder requests into calls to the platform's notification service and restores the saved
 * permission record. AndroidNotifications takes the title and text from NotificationsText at each
 * scheduling call and passes them on with a local fire time; a delay is first turned into such a
 * time through ToLocalSeconds and FromLocalSeconds. StateNotificationsDecorator answers permission
 * questions from a shared State, the record that SaveHandler loads and saves. These three classes
 * throw std::invalid_argument on a null dependency, while NotificationsText also works without a
 * localization.
 */
#include "rewards/notifications/Notifications.h"

#include <stdexcept>
#include <utility>

#include "util/time/StoredTime.h"

namespace PushNotifications {

std::int64_t ToLocalSeconds(const platform::LocalDateTime& time) {
    using namespace std::chrono;
    // Whole days since 1970-01-01, with the clock fields added on top: 1970-01-02 01:00:00 gives
    // 86400 + 3600 = 90000.
    const sys_days day = year{time.Year} / month{static_cast<unsigned>(time.Month)} /
                         std::chrono::day{static_cast<unsigned>(time.Day)};
    return duration_cast<seconds>(day.time_since_epoch()).count() + time.Hour * 3600LL + time.Minute * 60LL +
           time.Second;
}

platform::LocalDateTime FromLocalSeconds(std::int64_t seconds) {
    using namespace std::chrono;
    const sys_seconds moment{std::chrono::seconds(seconds)};
    // floor rounds towards the past, so the clock part stays between 0 and 86399 even before 1970:
    // -1 becomes 1969-12-31 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss clock{moment - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

NotificationsText::NotificationsText(std::shared_ptr<const LocalizationUtils::Localization> localization,
                                     std::string androidChannelName)
    : m_Localization(std::move(localization)), m_AndroidChannelName(std::move(androidChannelName)) {}

std::string NotificationsText::GetNotificationTitle(std::string_view pushID) const {
    if (m_Localization) {
        // For "DailyNotification" the key is "PushNotifications/DailyNotification.Title"; the text
        // is looked up under the same key without the suffix.
        if (auto title = m_Localization->Translate(std::string(KeyPrefix) + std::string(pushID) +
                                                   std::string(TitleSuffix))) {
            return *title;
        }
    }
    return m_AndroidChannelName;
}

std::string NotificationsText::GetNotificationText(std::string_view pushID) const {
    if (!m_Localization) {
        return {};
    }
    return m_Localization->Translate(std::string(KeyPrefix) + std::string(pushID)).value_or(std::string());
}

AndroidNotifications::AndroidNotifications(std::shared_ptr<platform::INotificationService> service,
                                           std::shared_ptr<const NotificationsText> texts,
                                           std::shared_ptr<const platform::ILocalClock> localClock)
    : m_Service(std::move(service)), m_Texts(std::move(texts)), m_LocalClock(std::move(localClock)) {
    if (!m_Service || !m_Texts || !m_LocalClock) {
        throw std::invalid_argument(
            "AndroidNotifications: the service, the texts and the clock are required");
    }
    m_Service->RegisterChannel({std::string(NotificationsNames::ChannelId), m_Texts->GetAndroidChannelName(),
                                m_Texts->GetAndroidChannelDescription(), 3});
    // Drops whatever an earlier run left scheduled, so a newly built object starts from an empty
    // plan.
    m_Service->CancelAll();
}

bool AndroidNotifications::IsAuthorized() const {
    return m_Service->GetPermission() != platform::NotificationPermission::NotRequested;
}

bool AndroidNotifications::IsEnabled() const {
    return m_Service->GetPermission() == platform::NotificationPermission::Allowed;
}

void AndroidNotifications::Authorize() {
    m_Service->RequestPermission();
}

void AndroidNotifications::UnscheduleAll() {
    m_Service->CancelAll();
}

void AndroidNotifications::ScheduleOnceAfter(std::string_view pushID, std::chrono::seconds afterDuration) {
    // The sum is made in seconds so that it carries into the date: 10 January 18:00 plus 43200
    // seconds is 11 January 06:00.
    ScheduleOnceAt(pushID, FromLocalSeconds(ToLocalSeconds(m_LocalClock->Now()) + afterDuration.count()));
}

void AndroidNotifications::ScheduleOnceAt(std::string_view pushID, const platform::LocalDateTime& atTime) {
    m_Service->Schedule({std::string(NotificationsNames::ChannelId), m_Texts->GetNotificationTitle(pushID),
                         m_Texts->GetNotificationText(pushID), std::string(SmallIcon), std::string(LargeIcon),
                         atTime});
}

StateNotificationsDecorator::StateNotificationsDecorator(std::shared_ptr<INotifications> inner,
                                                         std::shared_ptr<State> state)
    : m_Inner(std::move(inner)), m_State(std::move(state)) {
    if (!m_Inner || !m_State) {
        throw std::invalid_argument("StateNotificationsDecorator: the service and the state are required");
    }
}

SaveHandler::SaveHandler(std::shared_ptr<State> state) : m_State(std::move(state)) {
    if (!m_State) {
        throw std::invalid_argument("SaveHandler: the state is required");
    }
}
// Assigns into the shared State instead of replacing the pointer, so the other holders of that
// object see the loaded values, or the defaults when there is no record.
void SaveHandler::SetState(const std::optional<State>& state) {
    *m_State = state.value_or(State{});
    // Must follow the assignment: a saved number can be any 64-bit value, and subtracting an
    // extreme one from the present time could overflow.
    m_State->LastRequestTimeStamp = ProjectUtils::HoldTimeStamp(m_State->LastRequestTimeStamp);
}

}  // namespace PushNotifications
