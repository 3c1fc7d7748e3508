/*
 * Wires the identity, the save pieces, the reward holders and the mail task into the container.
 * MailManager works with the LettersReader, which is given the bound letters handlers, among them
 * the RewardHolder; SupportMailTask and SaveHandler then resolve that same holder. This sharing
 * rests on the AsSingle calls: with separate instances the task would watch a holder that no
 * letter had reached.
 */
#include "rewards/mail/SupportInstaller.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/Worker.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/IJsonDataStorage.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionTask.h"
#include "online/server/GameServerUrls.h"
#include "online/server/JsonDataStorageDecorator.h"
#include "online/server/PlayerInfo.h"
#include "online/server/SaveUploader.h"
#include "online/server/SavedStateInfo.h"
#include "platform/Settings.h"
#include "platform/web/WebTransport.h"
#include "rewards/mail/CoinsRewardHolder.h"
#include "rewards/mail/LettersReader.h"
#include "rewards/mail/MailManager.h"
#include "rewards/mail/PurchasesRewardHolder.h"
#include "rewards/mail/RewardHolder.h"
#include "rewards/mail/SaveHandler.h"
#include "rewards/mail/StarsRewardHolder.h"
#include "rewards/mail/SupportMailTask.h"
#include "rewards/mail/SupportRewardDialogTemplate.h"
#include "rewards/mail/TicketsRewardHolder.h"
#include "rewards/seams/IStoreItemRewards.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"
#include "util/web/IPlayerIdentity.h"

namespace SupportSystem {

std::unique_ptr<RequestSender> SupportInstaller::CreateRequestSender(di::Container& context) {
    // Settings may be absent; the host is then left empty and still goes through ForHost. The
    // transport has no such fallback.
    auto settings = context.TryResolve<platform::ISettings>();
    const std::string host = settings ? settings->GetString(GameServerUrls::HostSetting) : std::string();
    return std::make_unique<RequestSender>(context.Resolve<platform::IWebTransport>(),
                                           GameServerUrls::ForHost(host));
}

void SupportInstaller::InstallBindings(di::Container& container) {
    // One object answers for both types, so code that asks for IPlayerIdentity sees the identity
    // that SaveHandler restores into PlayerInfo.
    container.Bind<PlayerInfo, ProjectUtils::IPlayerIdentity>()
        .FromMethod([] { return std::make_shared<PlayerInfo>(); })
        .AsSingle();

    container.Bind<SavedStateInfo>()
        .FromMethod([](di::Container& context) {
            auto info = std::make_shared<SavedStateInfo>(context.TryResolve<ProjectUtils::IServerTime>());
            info->SendToServer = false;  // saves are stamped and kept on the device only
            return info;
        })
        .AsSingle();
    // Resolves the single SavedStateInfo bound above and so sees the flag set there. ISaveHandler
    // gets two bindings in this method, this one and the SaveHandler further down.
    container.Bind<SaveUploader, SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SaveUploader>(context.Resolve<engine::Engine>(),
                                                  CreateRequestSender(context), context.Resolve<PlayerInfo>(),
                                                  context.Resolve<SavedStateInfo>());
        })
        .AsSingle();
    // Decorates and does not bind, so it relies on an IJsonDataStorage binding made outside this
    // method.
    container.Decorate<SaveSystem::IJsonDataStorage>().With<JsonDataStorageDecorator>();

    container.Bind<RewardHolder, ILettersHandler>()
        .FromMethod([](di::Container& context) {
            // TryResolve can give null, as the settings check above allows for; the result is
            // handed on to PurchasesRewardHolder as it is.
            auto store = context.TryResolve<RewardSystem::IStoreItemRewards>();
            // The order of this list is the order in which GetReward merges the holders' rewards,
            // and so it guides the rows of the dialog: coins, stars, tickets, store items.
            return std::make_shared<RewardHolder>(std::vector<std::shared_ptr<IRewardHolder>>{
                std::make_shared<CoinsRewardHolder>(), std::make_shared<StarsRewardHolder>(),
                std::make_shared<TicketsRewardHolder>(), std::make_shared<PurchasesRewardHolder>(store)});
        })
        .AsSingle();
    container.Bind<LettersReader>()
        .FromMethod([](di::Container& context) {
            // A new handler needs only a binding to ILettersHandler to be passed to the reader;
            // nothing changes here.
            return std::make_shared<LettersReader>(context.ResolveAll<ILettersHandler>());
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<SaveSystem::ISaveHandler> {
            return std::make_shared<SaveHandler>(context.Resolve<LettersReader>(),
                                                 context.Resolve<RewardHolder>(),
                                                 context.Resolve<PlayerInfo>());
        })
        .AsSingle();
    container.Bind<ProjectUtils::ISessionTask>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<ProjectUtils::ISessionTask> {
            return std::make_shared<MailManager>(CreateRequestSender(context),
                                                 context.Resolve<LettersReader>(),
                                                 context.Resolve<PlayerInfo>());
        })
        .AsSingle();
    container.Bind<GameTasks::ITask>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameTasks::ITask> {
            return std::make_shared<SupportMailTask>(context.Resolve<RewardHolder>(),
                                                     context.Resolve<GameView::DialogManager>());
        })
        .AsSingle();
    // The template's Name and SupportMailTask::DialogName are both "SupportReward" and have to
    // stay equal for the task to open this dialog.
    ProjectUtils::BindTemplates<SupportRewardDialogTemplate>(container);
}

}  // namespace SupportSystem
