/*
 * Binds the services of the friend invitations and holds the table of tickets by milestone.
 * InvitesManager is the shared centre: the letters handler, the save handler, the task, the reward
 * action and the reports are all given the same single instance, so they work on one set of
 * counts. The factories fetch what they need from the container when they run, not while
 * InstallBindings runs. Required parts come through Resolve; those a receiver can do without come
 * through TryResolve and may be null.
 */
#include "rewards/invite/InviteInstaller.h"

#include <memory>

#include "frame/UpdateDispatcher.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionTask.h"
#include "online/server/PlayerInfo.h"
#include "platform/DeviceInfo.h"
#include "platform/share/ClipboardShareManager.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/invite/ConsumeRewardUserAction.h"
#include "rewards/invite/IInviteGenerator.h"
#include "rewards/invite/InviteDispatcher.h"
#include "rewards/invite/InviteLettersHandler.h"
#include "rewards/invite/InviteTask.h"
#include "rewards/invite/InviteTemplates.h"
#include "rewards/invite/InviteUserAction.h"
#include "rewards/invite/InvitesManager.h"
#include "rewards/invite/ReferrerHandler.h"
#include "rewards/invite/ReferrerInfo.h"
#include "rewards/invite/SaveHandler.h"
#include "rewards/invite/StatisticsInviteHandlers.h"
#include "rewards/mail/SupportInstaller.h"
#include "rewards/model/TicketsReward.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/loading/ILoadIndicator.h"
#include "shell/tasks/ITask.h"

namespace InviteSystem {

namespace {

std::string DeviceID(di::Container& context) {
    // Without a bound DeviceInfo the id is left empty instead of failing the resolve. Both the
    // letters handler and the referrer handler take their device id from here.
    auto device = context.TryResolve<platform::DeviceInfo>();
    return device ? device->DeviceId : std::string();
}

}  // namespace

std::vector<RewardInfo::Milestone> InviteInstaller::Rewards() {
    const auto tickets = [](std::uint32_t count) {
        return std::make_shared<RewardSystem::TicketsReward>(count);
    };
    // Each entry is the number of the first friend it applies to and the tickets per friend until
    // the next entry. Seven friends bring 5 * 5 + 2 * 10 = 45 tickets. Keep the entries ascending,
    // since InviteDialogBehaviour ends a range at the next entry's number minus one. The five
    // entries match InviteTemplates::RowsCount; a sixth would have no row in the dialog.
    return {{1, tickets(5)}, {6, tickets(10)}, {11, tickets(20)}, {21, tickets(30)}, {31, tickets(50)}};
}

void InviteInstaller::InstallBindings(di::Container& container) {
    container.Bind<platform::IShareManager>()
        .FromMethod([] { return std::make_shared<platform::ClipboardShareManager>(); })
        .AsSingle();
    container.Bind<IInviteGenerator>()
        .FromMethod([] { return std::make_shared<InviteGeneratorStub>(); })
        .AsSingle();
    container.Bind<InvitesManager>().FromMethod([] { return std::make_shared<InvitesManager>(); }).AsSingle();
    container.Bind<ReferrerInfo>().FromMethod([] { return std::make_shared<ReferrerInfo>(); }).AsSingle();
    container.Bind<RewardInfo>()
        .FromMethod([] { return std::make_shared<RewardInfo>(Rewards()); })
        .AsSingle();
    container.Bind<InviteDispatcher>()
        .FromMethod([](di::Container& context) {
            // The dispatcher is given a way to find the handlers, not the handlers themselves,
            // because resolving them here would build them while the dispatcher is still being
            // built. The lambda keeps a reference to the container, which must therefore still
            // exist when the first event is sent.
            return std::make_shared<InviteDispatcher>(
                [&context] { return context.ResolveAll<IInviteHandler>(); });
        })
        .AsSingle();
    container.Bind<InviteUserAction>()
        .FromMethod([](di::Container& context) {
            // The load indicator is the only optional part here; the other four must be bound.
            return std::make_shared<InviteUserAction>(
                context.Resolve<SupportSystem::PlayerInfo>(), context.Resolve<IInviteGenerator>(),
                context.Resolve<platform::IShareManager>(), context.TryResolve<GameView::ILoadIndicator>(),
                context.Resolve<InviteDispatcher>());
        })
        .AsSingle();
    container.Bind<SupportSystem::ILettersHandler>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<SupportSystem::ILettersHandler> {
            // The dispatcher passed here is the same instance InviteUserAction gets, so sent and
            // accepted invitations reach the same handlers.
            return std::make_shared<InviteLettersHandler>(
                context.Resolve<InvitesManager>(), context.Resolve<InviteDispatcher>(), DeviceID(context));
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<SaveSystem::ISaveHandler> {
            // The save handler must get the very instances the other services use, or it would
            // work on counts and a referrer that nobody else sees.
            return std::make_shared<SaveHandler>(context.Resolve<InvitesManager>(),
                                                 context.Resolve<ReferrerInfo>());
        })
        .AsSingle();
    container.Bind<GameTasks::ITask>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameTasks::ITask> {
            return std::make_shared<InviteTask>(context.Resolve<InvitesManager>(),
                                                context.Resolve<GameView::DialogManager>());
        })
        .AsSingle();
    container.Bind<ConsumeRewardUserAction>()
        .FromMethod([](di::Container& context) {
            // ConsumeRewardUserAction asserts that the manager and the reward info are not null,
            // while it tests the update dispatcher before posting, so only the latter may be
            // absent.
            return std::make_shared<ConsumeRewardUserAction>(
                context.Resolve<InvitesManager>(), context.Resolve<RewardInfo>(),
                context.Resolve<RewardSystem::RewardConsumer>(),
                context.TryResolve<ProjectUtils::UpdateDispatcher>());
        })
        .AsSingle();
    // The invite handlers in this order: the two reports, then the referral.
    container.Bind<IInviteHandler>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IInviteHandler> {
            // The handler is bound whether or not a reporter exists, so the handler list keeps the
            // same members and order either way.
            return std::make_shared<StatisticsInviteHandler>(context.Resolve<InvitesManager>(),
                                                             context.TryResolve<Statistics::IReporter>());
        })
        .AsSingle();
    container.Bind<IInviteHandler>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IInviteHandler> {
            return std::make_shared<AppsFlyerStatisticsInviteHandler>(
                context.Resolve<InvitesManager>(), context.TryResolve<Statistics::IAppsFlyerReporter>());
        })
        .AsSingle();
    // The same handler hears of invitations and runs as a session task.
    container.Bind<ReferrerHandler, IInviteHandler, ProjectUtils::ISessionTask>()
        .FromMethod([](di::Container& context) {
            // One binding under three types gives one shared object. Separate bindings would
            // create two handlers, and what one learned from an invitation would be unknown to the
            // one run as the session task.
            return std::make_shared<ReferrerHandler>(
                context.Resolve<SupportSystem::PlayerInfo>(), DeviceID(context),
                context.Resolve<ReferrerInfo>(),
                SupportSystem::SupportInstaller::CreateRequestSender(context));
        })
        .AsSingle();
    ProjectUtils::BindTemplates<InviteTemplates>(container);
}

}  // namespace InviteSystem
