/*
 * Registers the bonus with the container and plugs it into the game's tasks, saves, sessions,
 * server time and push planning. Each factory resolves what it needs when it runs, so the order of
 * the bindings here does not matter to them. The single RewardedNotification is the link between
 * the objects: one handler arms it, others settle it, and the task and activator read it.
 */
#include "rewards/notifications/rewarded/RewardedNotificationInstaller.h"

#include "core/payments/PaymentsList.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/notifications/rewarded/RewardedNotification.h"
#include "rewards/notifications/rewarded/RewardedNotificationDialog.h"

namespace RewardedNotificationSystem {

void RewardedNotificationInstaller::InstallBindings(di::Container& container) {
    container.Bind<RewardedNotification>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<RewardedNotification>(context.Resolve<ProjectUtils::IServerTime>());
        })
        .AsSingle();
    container.Bind<GameTasks::ITask>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<Task>(context.Resolve<RewardedNotification>(),
                                          context.Resolve<GameView::DialogManager>());
        })
        .AsSingle();
    container.Bind<RewardCounter>()
        .FromMethod([](di::Container& context) {
            // Payments may be absent, and the weak pointer keeps the reward counter from holding
            // the list alive. The lookup happens once, when the counter is created, so a list
            // bound after that is not picked up.
            std::weak_ptr<PaymentsSystem::PaymentsList> payments =
                context.TryResolve<PaymentsSystem::PaymentsList>();
            return std::make_shared<RewardCounter>([payments](std::string_view category) {
                auto list = payments.lock();
                // A missing or already destroyed list counts as zero income, which leaves the
                // minimum reward. The false asks for income without boosters.
                return list ? list->GetMonthlyIncome(category, false) : ProjectUtils::BigNumber(0);
            });
        })
        .AsSingle();
    container.Bind<Activator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<Activator>(
                context.Resolve<RewardedNotification>(), context.Resolve<RewardSystem::RewardConsumer>(),
                context.Resolve<RewardCounter>(), context.ResolveAll<IActivatorHandler>());
        })
        .AsSingle();
    container.Bind<RewardedNotificationScheduler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<RewardedNotificationScheduler>(
                context.Resolve<ProjectUtils::IServerTime>(),
                context.Resolve<PushNotifications::SchedulerHelper>(), Duration);
        })
        .AsSingle();
    // Exposes the same scheduler to the general push plan, so the reminder comes from the object
    // that also times the save and the pause.
    container.Bind<PushNotifications::IScheduler>().To<RewardedNotificationScheduler>().FromResolve();
    // Bound under the general save interface, as the two handlers below are under theirs, so the
    // save, time and session code need not know the bonus.
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SaveHandler>(context.Resolve<RewardedNotification>(),
                                                 context.Resolve<RewardedNotificationScheduler>());
        })
        .AsSingle();
    container.Bind<TimeUtils::IServerTimeHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ServerTimeHandler>(context.Resolve<RewardedNotification>());
        })
        .AsSingle();
    container.Bind<ProjectUtils::ISessionHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SessionHandler>(context.Resolve<RewardedNotification>(),
                                                    context.Resolve<RewardedNotificationScheduler>());
        })
        .AsSingle();
    ProjectUtils::BindTemplates<RewardedNotificationTemplates>(container);
}

}  // namespace RewardedNotificationSystem
