/*
 * Binds the objects that plan the reminders and ask for permission to post them. Most factories
 * resolve their dependencies from the container when they run; INotifications comes out either
 * plain or wrapped, depending on the device's API level. Three IScheduler bindings, each with its
 * own offsets, are gathered into one Scheduler, and SchedulerTask is bound as the session handler
 * that reacts to pause and resume. The second installer adds the repeated permission request and
 * relies on the State and INotifications bound by the first.
 */
#include "rewards/notifications/PushNotificationsInstaller.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"
#include "platform/ApplicationInfo.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "platform/notifications/NotificationService.h"
#include "rewards/notifications/Authorization.h"
#include "rewards/notifications/AuthorizeDialog.h"
#include "rewards/notifications/IMetaQuestsCount.h"
#include "rewards/notifications/Notifications.h"
#include "rewards/notifications/Scheduler.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"
#include "util/localization/Localization.h"

namespace PushNotifications {

namespace {

// The device's level; a failure to read it is logged and taken as a level with run-time permission.
int ApiLevel(const platform::INotificationService& service) {
    // Only exceptions derived from std::exception are caught. The fallback of 33 sends the
    // permission request to the operating system instead of to the game's own flag.
    try {
        return service.ReadApiLevel();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Notifications: ") + e.what() + "; taken as level " +
                             std::to_string(PushNotificationsInstaller::RuntimePermissionApiLevel));
        return PushNotificationsInstaller::RuntimePermissionApiLevel;
    }
}

}  // namespace

void PushNotificationsInstaller::InstallBindings(di::Container& container) {
    // One shared instance: SaveHandler loads into it, and the decorator and the authorization
    // classes work on it. With separate copies, a consent given in the dialog would never reach
    // the save.
    container.Bind<State>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<NotificationsText>()
        .FromMethod([](di::Container& context) {
            // Both lookups may find nothing. Without a localization every title falls back to the
            // channel name, which is the product name or its default.
            auto application = context.TryResolve<platform::ApplicationInfo>();
            return std::make_shared<NotificationsText>(
                context.TryResolve<LocalizationUtils::Localization>(),
                application ? application->ProductName
                            : std::string(platform::ApplicationInfo::DefaultProductName));
        })
        .AsSingle();
    container.Bind<AuthorizeReporter>().AsSingle();
    container.Bind<platform::INotificationService>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<platform::DesktopNotifications>(
                context.Resolve<platform::DataFolder>()->Path(), context.Resolve<platform::ISettings>());
        })
        .AsSingle();
    // The lambda names its return type because its two return statements give pointers to
    // different classes.
    container.Bind<INotifications>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<INotifications> {
            auto service = context.Resolve<platform::INotificationService>();
            auto notifications = std::make_shared<AndroidNotifications>(
                service, context.Resolve<NotificationsText>(), context.Resolve<platform::ILocalClock>());
            // Decided once, when the single instance is built: level 32 gets the decorator, level
            // 33 and above the plain service. The Android object is built first in both cases, so
            // its channel is registered and old plans are cancelled either way.
            if (ApiLevel(*service) < RuntimePermissionApiLevel) {
                return std::make_shared<StateNotificationsDecorator>(notifications, context.Resolve<State>());
            }
            return notifications;
        })
        .AsSingle();
    container.Bind<SchedulerHelper>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SchedulerHelper>(context.Resolve<platform::ILocalClock>(),
                                                     NotificationDayTime);
        })
        .AsSingle();
    container.Bind<IScheduler>()
        .FromMethod([](di::Container& context) {
            // The scheduler doesn't keep the quests alive. If they are not bound, or are gone by
            // the time of planning, lock gives null and the condition below is false, so there is
            // no meta reminder.
            std::weak_ptr<IMetaQuestsCount> quests = context.TryResolve<IMetaQuestsCount>();
            return std::make_shared<OffsetsScheduler>(
                std::string(NotificationsNames::Meta), 1, context.Resolve<SchedulerHelper>(),
                std::vector<std::chrono::seconds>{MetaOffset}, [quests] {
                    auto count = quests.lock();
                    return count && count->GetCompletedQuestsCount() != 0;
                });
        })
        .AsCached();
    // The bound is the first long-away offset, 72 hours, which gives daily reminders at 0, 24 and
    // 48 hours. Changing LongAwayOffsets[0] therefore changes the daily series too.
    container.Bind<IScheduler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<OffsetsScheduler>(std::string(NotificationsNames::Daily), 0,
                                                      context.Resolve<SchedulerHelper>(),
                                                      OffsetsScheduler::DailyOffsets(LongAwayOffsets[0]));
        })
        .AsCached();
    container.Bind<IScheduler>()
        .FromMethod([](di::Container& context) {
            // Copies the whole array, so an offset added in the header is planned without a change
            // here.
            return std::make_shared<OffsetsScheduler>(
                std::string(NotificationsNames::LongAway), 0, context.Resolve<SchedulerHelper>(),
                std::vector<std::chrono::seconds>(std::begin(LongAwayOffsets), std::end(LongAwayOffsets)));
        })
        .AsCached();
    container.Bind<Scheduler>()
        .FromMethod([](di::Container& context) {
            // ResolveAll collects the three schedulers above; a new kind of reminder needs only
            // another IScheduler binding.
            return std::make_shared<Scheduler>(context.Resolve<INotifications>(),
                                               context.ResolveAll<IScheduler>());
        })
        .AsSingle();
    // Ties planning to the session: a pause writes the plan once notifications are enabled, and a
    // resume empties it.
    container.Bind<ProjectUtils::ISessionHandler>().To<SchedulerTask>().AsSingle();
    ProjectUtils::BindTemplates<NotificationsTemplates>(container);
}

void NotificationAuthorizationInstaller::InstallBindings(di::Container& container) {
    container.Bind<IAuthorizationRequestPresenter>()
        .FromMethod([](di::Container& context) {
            // Takes the same State as the status below, so the dialogs and the check for the next
            // request work on one record.
            return std::make_shared<AuthorizationRequestPresenter>(context.Resolve<GameView::DialogManager>(),
                                                                   context.Resolve<State>(),
                                                                   context.Resolve<platform::ILocalClock>());
        })
        .AsSingle();
    container.Bind<IAuthorizationRequestStatus>()
        .FromMethod([](di::Container& context) {
            // RepeatInterval is 72 hours and has to be exceeded: a request made at second 1000000
            // may return from second 1259201.
            return std::make_shared<RepeatedAuthorizationRequestStatus>(
                context.Resolve<INotifications>(), context.Resolve<State>(),
                context.Resolve<platform::ILocalClock>(), RepeatInterval);
        })
        .AsSingle();
    container.Bind<GameTasks::ITask>().To<PushNotificationsTask>().AsSingle();
}

}  // namespace PushNotifications
