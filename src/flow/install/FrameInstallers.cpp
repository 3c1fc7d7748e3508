/*
 * Tells the container how to make the services the game runs on: updates, sessions, saves, scenes,
 * game state, settings keys and languages. The factories resolve what they need from the container
 * when they run, so a binding may name a service that is bound further down. Where a service has
 * several roles, FromResolve points the interfaces at its one instance. Handlers gather under
 * shared interfaces, and small installer objects marked NonLazy hand the collected lists to the
 * dispatchers and the save processor.
 */
#include "flow/install/FrameInstallers.h"

#include <chrono>

#include "core/CharacterState.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/guards/GuardsInstaller.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "flow/GameStarter.h"
#include "flow/install/GameSaveOrder.h"
#include "flow/save/SaveFailureNotice.h"
#include "flow/scenes/SceneTransfer.h"
#include "frame/CoroutineRunner.h"
#include "frame/Worker.h"
#include "frame/game/BequestSettings.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStateSaveHandler.h"
#include "frame/objects/GameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/SaveControllers.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "frame/save/VersionInfo.h"
#include "frame/services/ServiceManager.h"
#include "frame/session/SessionDispatcher.h"
#include "frame/session/SessionHandlersInstaller.h"
#include "frame/session/SessionsStatistics.h"
#include "platform/ApplicationInfo.h"
#include "platform/Clocks.h"
#include "platform/DataFolder.h"
#include "platform/DeviceInfo.h"
#include "platform/culture/LanguagePreference.h"
#include "shell/hints/HintsInstallers.h"
#include "shell/layers/navigation/GameNavigator.h"
#include "shell/scene/GameSceneInstallers.h"
#include "ui/dates/DateFormatter.h"
#include "ui/items/layers/ItemsLayersInstaller.h"
#include "ui/main/GameSceneBuilder.h"
#include "ui/main/GameSceneBuilderInstaller.h"
#include "util/localization/FormattersInstaller.h"
#include "util/localization/LanguageHandlers.h"
#include "util/localization/LanguageManager.h"
#include "util/localization/LanguageSelectBehaviour.h"
#include "util/localization/LanguageSelector.h"
#include "util/localization/LanguageSettings.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizationConfig.h"
#include "util/localization/LocalizationLoader.h"
#include "util/localization/RichTextTagsProcessor.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"
#include "util/time/GameTimeInfo.h"
#include "util/ui/GameObjectsCache.h"
#include "util/ui/GameObjectsCacheInitializer.h"
#include "util/web/URLManager.h"
#include "values/OpenAppStoreManager.h"

namespace ProjectUtils {

// Read at the first call and kept for the rest of the run, so the returned reference stays valid
// and later calls give the same text.
const std::string& VersionHistory::CurrentVersion() {
    static const std::string version = platform::ApplicationInfo::Current().Version;
    return version;
}

// The dispatcher is given raw pointers, so both lists are kept as members to hold the observers
// alive. Dropping these members could leave it with dangling pointers. Plain observers are added
// with 0, priority ones through the overload that takes no number.
UpdateObserversInstaller::UpdateObserversInstaller(
    std::shared_ptr<IUpdateDispatcher> dispatcher,
    std::vector<std::shared_ptr<IUpdateDispatcher::IObserver>> observers,
    std::vector<std::shared_ptr<IUpdateDispatcher::IPriorityObserver>> priorityObservers)
    : m_Observers(std::move(observers)), m_PriorityObservers(std::move(priorityObservers)) {
    for (const auto& observer : m_Observers) {
        dispatcher->AddObserver(observer.get(), 0);
    }
    for (const auto& observer : m_PriorityObservers) {
        dispatcher->AddObserver(observer.get());
    }
}

// Unlike the update observers, the handlers are moved into the processor as shared pointers, so
// this object keeps nothing and its work ends with the constructor. The lists are taken by value,
// which makes moving out of them harmless to the caller. Ordinary handlers are added before the
// post-save ones.
SaveHandlersInstaller::SaveHandlersInstaller(
    std::shared_ptr<SaveSystem::SaveProcessor> processor,
    std::vector<std::shared_ptr<SaveSystem::ISaveHandler>> handlers,
    std::vector<std::shared_ptr<SaveSystem::IPostSaveHandler>> postHandlers) {
    for (auto& handler : handlers) {
        processor->AddHandler(std::move(handler));
    }
    for (auto& handler : postHandlers) {
        processor->AddHandler(std::move(handler));
    }
}

void GameObjectFactoryInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameObjectFactory>().AsSingle();
    // Code asking for the interface and code asking for the class get the same factory.
    container.Bind<IGameObjectFactory>().To<GameObjectFactory>().FromResolve();
    container.Bind<GameObjectsCache>().AsSingle();
    container.Bind<GameObjectsCacheInitializer>().AsSingle();
    // Every feature's templates, before anything is built from them.
    container.Bind<TemplateSourcesInstaller>().AsSingle().NonLazy();
}

void SaveGameInstaller::InstallBindings(di::Container& container) {
    // The factory names its return type so that the two-file storage is handed over as the
    // interface. Its main and backup paths are constants given next to the data folder, which the
    // container could not supply by type alone.
    container.Bind<SaveSystem::IJsonDataStorage>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<SaveSystem::IJsonDataStorage> {
            // The bug-report paths go to the diagnostics once they exist.
            return std::make_shared<SaveSystem::TwoFilesJsonDataStorage>(
                context.Resolve<platform::DataFolder>()->Path(),
                SaveSystem::TwoFilesJsonDataStorage::SaveFilePath,
                SaveSystem::TwoFilesJsonDataStorage::BackupFilePath, context.Resolve<platform::ILocalClock>());
        })
        .AsSingle();
    // GameSaveOrder gives the order as a plain value; it is wrapped in a shared object here so
    // that it can be injected.
    container.Bind<SaveSystem::SaveOrder>()
        .FromMethod([] { return std::make_shared<SaveSystem::SaveOrder>(GameSaveOrder()); })
        .AsSingle();
    container.Bind<SaveSystem::SaveProcessor>().AsSingle();
    // This object matters for what its constructor does, not as a service to ask for. Without
    // NonLazy it might not be built, and the processor would then have none of the collected
    // handlers.
    container.Bind<SaveHandlersInstaller>().AsSingle().NonLazy();
    container.Bind<ITicker>().To<SaveFailureNotice>().AsSingle();
    container.Bind<ISessionHandler>().To<SaveSystem::SaveController>().AsSingle();
    // Joins the other session tasks under one interface. A factory is needed because the period is
    // a constant, not a bound service.
    container.Bind<ISessionTask>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<ISessionTask> {
            return std::make_shared<SaveSystem::AutoSaveController>(
                context.Resolve<SaveSystem::SaveProcessor>(), SaveSystem::AutoSaveController::AutoSavePeriod);
        })
        .AsSingle();
    container.Bind<SaveSystem::VersionInfo>()
        .FromMethod(
            [] { return std::make_shared<SaveSystem::VersionInfo>(VersionHistory::CurrentVersion()); })
        .AsSingle();
}

// An empty host gives an empty text, not an address without a host. The identifier is escaped
// because it sits in the query, where a character such as "&" would start another parameter. The
// host goes in as it stands, so it must hold a bare host name without scheme or slashes.
std::string ProjectUtilsInstaller::AppStoreUrl(const std::string& host, const std::string& identifier) {
    if (host.empty()) {
        return std::string();
    }
    return "https://" + host + "/store/apps/details?id=" + EscapeUrlText(identifier);
}

void ProjectUtilsInstaller::InstallBindings(di::Container& container) {
    container.Bind<UpdateDispatcher>().AsSingle();
    // Without FromResolve the interface would get a dispatcher of its own, and observers added to
    // one would miss the updates of the other.
    container.Bind<IUpdateDispatcher>().To<UpdateDispatcher>().FromResolve();
    // Built by hand because the longest suspend duration is a constant passed along with the
    // clock.
    container.Bind<SessionDispatcher>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SessionDispatcher>(context.Resolve<platform::ILocalClock>(),
                                                       SessionDispatcher::MaxSuspendDuration);
        })
        .AsSingle();
    container.Bind<UpdateObserversInstaller>().AsSingle().NonLazy();
    container.Bind<SessionHandlersInstaller>().AsSingle().NonLazy();
    container.Bind<SessionsStatistics>().AsSingle();
    // One controller is a save handler, a session handler and a source of user properties. The
    // three bindings below resolve to it, so the statistics that sessions change are the same ones
    // that get saved and reported.
    container.Bind<SessionsStatisticsController>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SessionsStatisticsController>().FromResolve();
    container.Bind<ISessionHandler>().To<SessionsStatisticsController>().FromResolve();
    container.Bind<Statistics::IUserPropsSource>().To<SessionsStatisticsController>().FromResolve();
    // Here the roles are split: the time info itself follows the sessions, while saving and
    // reporting are done by two classes of their own.
    container.Bind<GameTimeInfo>().AsSingle();
    container.Bind<ISessionHandler>().To<GameTimeInfo>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<GameTimeSaveHandler>().AsSingle();
    container.Bind<Statistics::IUserPropsSource>().To<GameTimeReporter>().AsSingle();
    // Created on the engine, so an engine must be bound by the time this is first resolved.
    container.Bind<Worker>()
        .FromMethod([](di::Container& context) { return Worker::Create(*context.Resolve<engine::Engine>()); })
        .AsSingle();
    container.Bind<ServiceManager>().AsSingle();
    // NonLazy creates the runner up front, even if no service has asked for it yet.
    container.Bind<ICoroutineRunner>()
        .FromMethod([](di::Container& context) {
            return CoroutineRunner::Create(*context.Resolve<engine::Engine>());
        })
        .AsSingle()
        .NonLazy();
    // The address is put together once, when the manager is first made, from the host in the
    // settings and the application's identifier. A host changed in the settings afterwards does
    // not reach it.
    container.Bind<OpenAppStoreManager>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<OpenAppStoreManager>(
                context.Resolve<IUrlOpener>(),
                AppStoreUrl(context.Resolve<platform::ISettings>()->GetString(AppStoreHostSetting),
                            context.Resolve<platform::ApplicationInfo>()->Identifier));
        })
        .AsSingle();
    // The guard registry with the job guards, then the main game interface's share: the location
    // guards with the unlock texts, the layers and the game scene.
    container.Install<GameCore::GuardsInstaller>();
    container.Install<GameView::LocationGuardsInstaller>();
    container.Install<GameView::GameLayersInstaller>();
    container.Install<GameView::GameSceneBuilderInstaller>();
    container.Install<GameView::ItemsLayersInstaller>();
    container.Install<GameView::GameNavigatorInstaller>();
}

void GameStateInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameState>().AsSingle();
    container.Bind<GameView::CharacterState>().AsSingle();
    // Another entry in the list of save handlers that SaveHandlersInstaller receives. The factory
    // is there to pass the system's random source beside the game state.
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<SaveSystem::ISaveHandler> {
            return std::make_shared<GameStateSaveHandler>(context.Resolve<GameState>(),
                                                          platform::SystemRandomSource());
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<GameView::CharacterStateSaveHandler>().AsSingle();
}

void GameManagementInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameStarter>().AsSingle();
    container.Bind<SceneLoader>().AsSingle();
    container.Bind<SceneTransfer::Settings>().FromMethod(&SceneTransfer::Settings::CreateDefault).AsSingle();
    container.Bind<SceneTransfer::IGameInfo>().To<SceneTransferGameInfo>().AsSingle();
    // The transfer is a single object; the two interfaces bound below lead to it, so reopening for
    // a language and opening from a feature go through the same state.
    container.Bind<SceneTransfer>().AsSingle();
    // The language list reopens the scene through the transfer.
    container.Bind<LocalizationUtils::LanguageManager::ISceneReopener>().To<SceneTransfer>().FromResolve();
    // Features below the flow open scenes through its interface.
    container.Bind<ISceneTransfer>().To<SceneTransfer>().FromResolve();
    container.Bind<BequestSettings>()
        .FromMethod([] { return std::make_shared<BequestSettings>(); })
        .AsSingle();
}

SdkKeys SdkKeys::Read(const platform::ISettings& settings) {
    SdkKeys keys;
    keys.BannerAdUnitId = settings.GetString(BannerAdUnitIdSetting);
    keys.AmplitudeApiKey = settings.GetString(AmplitudeApiKeySetting);
    keys.AdjustAppToken = settings.GetString(AdjustAppTokenSetting);
    keys.AppLovinSdkKey = settings.GetString(AppLovinSdkKeySetting);
    return keys;
}

void SDKInstaller::InstallBindings(di::Container& container) {
    // The settings are read once, at the first resolve, and whoever needs a key shares the
    // resulting object.
    container.Bind<SdkKeys>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SdkKeys>(SdkKeys::Read(*context.Resolve<platform::ISettings>()));
        })
        .AsSingle();
}

// Despite the name, what is bound here is the balance loader, which works on the engine's own
// resources.
void RemoteResourcesInstaller::InstallBindings(di::Container& container) {
    container.Bind<BalanceLoader>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BalanceLoader>(context.Resolve<engine::Resources>());
        })
        .AsSingle();
}

}  // namespace ProjectUtils

namespace ProjectConfig {

void FormatContextInstaller::InstallBindings(di::Container& container) {
    using namespace LocalizationUtils;
    ProjectUtils::BindTemplates<LanguageSelectTemplates>(container);
    // The table is shared: the localization loader below is handed this same instance.
    container.Bind<TranslationTable>().AsSingle();
    // The selector is built from the list of available languages and the platform's language
    // preference, so the preference must be bound before the selector is first resolved.
    container.Bind<LanguageSelector>()
        .FromMethod([](di::Container& context) {
            std::vector<std::string> available = LocalizationConfig::GetAvailableLanguages();
            return std::make_shared<LanguageSelector>(available,
                                                      *context.Resolve<platform::ILanguagePreference>());
        })
        .AsSingle();
    // The context is bound by its class and, below, by its interface. Both give one object, so a
    // change made through the class is seen by code that holds the interface.
    container.Bind<TextUtils::FormatContext>()
        .FromMethod([] { return std::make_shared<TextUtils::FormatContext>(); })
        .AsSingle();
    container.Bind<TextUtils::IFormatContext>().To<TextUtils::FormatContext>().FromResolve();
    container.Bind<Localization>().AsSingle();
    // One entry of a list: a further tag processor is added by another binding of this interface,
    // with no change to the code that collects them.
    container.Bind<IRichTextTagProcessor>()
        .FromMethod([]() -> std::shared_ptr<IRichTextTagProcessor> {
            return StyleRichTextTagProcessor::CreateDefault();
        })
        .AsSingle();
    // ResolveAll takes the processors bound at the moment this is first built. One bound after
    // that would not be in the list.
    container.Bind<RichTextTagsProcessor>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<RichTextTagsProcessor>(context.ResolveAll<IRichTextTagProcessor>());
        })
        .AsSingle();
    container.Bind<LocalizationLoader>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<LocalizationLoader>(
                context.Resolve<RichTextTagsProcessor>(), context.Resolve<TranslationTable>(),
                context.Resolve<engine::Resources>(), std::string(LocalizationLoader::DefaultResourcesPath));
        })
        .AsSingle();
    container.Bind<LanguageManager>().AsSingle();
    // Goes into the same handler list as the game state's handlers, so this binding has to exist
    // before SaveHandlersInstaller is built.
    container.Bind<SaveSystem::ISaveHandler>().To<LanguageSaveHandler>().AsSingle();
    // NonLazy has it built without being asked for, like the other installer objects.
    container.Bind<FormattersInstaller>().AsSingle().NonLazy();
    container.Bind<LanguageDispatcher>().AsSingle();
    container.Bind<ILanguageHandler>().To<FormatContextLanguageHandler>().AsSingle();
    container.Bind<ILanguageHandler>().To<LocalizationLoaderLanguageHandler>().AsSingle();
    // Bound by its own type first, then as a language handler through FromResolve. The formatter
    // that screens use is therefore the very one told about a language change; a separate handler
    // instance would leave theirs on the old language.
    container.Bind<GameView::DateFormatter>()
        .FromMethod([] { return std::make_shared<GameView::DateFormatter>(); })
        .AsSingle();
    container.Bind<ILanguageHandler>().To<GameView::DateFormatter>().FromResolve();
}

}  // namespace ProjectConfig
