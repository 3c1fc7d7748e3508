/*
 * Binds the path by which downloaded bundles reach the game. A manifest loader built from the
 * configured host, a validator, a worker and a disk cache are shared by two loaders, one filling
 * the balance tables and one filling the art. Each loader is driven by a session task of its own.
 * The two holders are bound by concrete type as well as by their common base, because the loaders,
 * the art and the guard each need a particular one. The factories resolve what they need when they
 * run, so other installers may add their balance checks to the same container.
 */
#include "flow/install/frame/RemoteResourcesInstaller.h"

#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "flow/bundles/RemoteArt.h"
#include "flow/bundles/RemoteResourcesGuard.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/objects/TemplateSource.h"
#include "frame/session/ISessionTask.h"
#include "online/bundles/AssetBundleLoadTask.h"
#include "online/bundles/AssetBundleServerManifestLoader.h"
#include "online/bundles/AssetBundleValidator.h"
#include "online/bundles/IAssetBundleValidator.h"
#include "online/bundles/RemoteBalanceValidator.h"
#include "online/bundles/RemoteHolders.h"
#include "online/bundles/ServerAssetBundleLoader.h"
#include "platform/ApplicationInfo.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "platform/bundles/BundleCache.h"
#include "platform/web/ServerHost.h"
#include "platform/web/WebTransport.h"
#include "shell/dialogs/DialogManager.h"
#include "util/bundles/IRemoteBalanceValidator.h"
#include "util/web/WebRequestSender.h"

namespace ProjectUtils {

namespace {

using namespace RemoteResourcesSystem;

// Makes the loader for one bundle. Only the holder differs between calls; manifest, validator,
// worker and cache are resolved from the same bindings each time. The holder is taken by value and
// moved on, so the loader shares its ownership.
std::shared_ptr<IAssetBundleLoader> MakeLoader(di::Container& context,
                                               std::shared_ptr<AssetBundleHolder> holder) {
    return std::make_shared<ServerAssetBundleLoader>(
        context.Resolve<AssetBundleServerManifestLoader>(), context.Resolve<AssetBundleValidator>(),
        std::move(holder), context.Resolve<Worker>(), context.Resolve<platform::BundleCache>());
}

}  // namespace

void RemoteResourcesInstaller::InstallBindings(di::Container& container) {
    // The cache lives in its own folder under the data folder, so both the data folder and a web
    // transport must be bound before it is first resolved.
    container.Bind<platform::BundleCache>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<platform::BundleCache>(context.Resolve<platform::DataFolder>()->Path() /
                                                               std::string(platform::BundleCache::FolderName),
                                                           context.Resolve<platform::IWebTransport>());
        })
        .AsSingle();
    // The slash is added because the resources path is passed as a prefix for table names. The set
    // names the tables kept out of remote replacement; its transparent comparison lets a lookup
    // use a string_view without building a string.
    container.Bind<RemoteBalance>()
        .FromMethod([](di::Container& context) {
            // The investments catalogue reads only its built-in table.
            return std::make_shared<RemoteBalance>(
                context.Resolve<engine::Resources>(), std::string(BalanceConfigurator::ResourcesPath) + "/",
                std::set<std::string, std::less<>>{std::string(BalanceConfigurator::Investments)});
        })
        .AsSingle();
    container.Bind<RemoteResources>().AsSingle();
    // Code that asks for the base type gets the same two holders the loaders fill, balance first.
    container.Bind<AssetBundleHolder>().To<RemoteBalance>().FromResolve();
    container.Bind<AssetBundleHolder>().To<RemoteResources>().FromResolve();

    container.Bind<AssetBundleServerManifestLoader>()
        .FromMethod([](di::Container& context) {
            // The address is put together once from the host setting, the application's identifier
            // and its version, so another version of the application asks for its own manifest.
            // Changing the setting later has no effect on a loader already made.
            auto settings = context.Resolve<platform::ISettings>();
            auto application = context.Resolve<platform::ApplicationInfo>();
            const std::string base =
                platform::ServerBaseUrl(ServerURLSetting, settings->GetString(ServerURLSetting));
            // A sender of its own, without a time-out of its own: each request names one.
            return std::make_shared<AssetBundleServerManifestLoader>(
                std::make_unique<WebRequestSender>(context.Resolve<platform::IWebTransport>()),
                AssetBundleServerManifestLoader::MakeManifestURL(base, application->Identifier,
                                                                 application->Version));
        })
        .AsSingle();
    // Keeping both loaders in one struct gives each a name, which the plain interface list cannot
    // do. The initializer follows the field order, so swapping the two lines would send balance
    // data to the art holder's place and the reverse.
    container.Bind<Loaders>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<Loaders>(
                Loaders{MakeLoader(context, context.Resolve<RemoteBalance>()),
                        MakeLoader(context, context.Resolve<RemoteResources>())});
        })
        .AsSingle();
    // The two interface bindings hand out the loaders already held in Loaders and create none. A
    // separate loader here would not be the one the session task runs.
    container.Bind<IAssetBundleLoader>()
        .FromMethod([](di::Container& context) { return context.Resolve<Loaders>()->RemoteBalance; })
        .AsCached();
    container.Bind<IAssetBundleLoader>()
        .FromMethod([](di::Container& context) { return context.Resolve<Loaders>()->RemoteResources; })
        .AsCached();
    // The loop picks a field of Loaders by member pointer: the first pass binds the balance task,
    // the second the art task. The pointer is captured by value because the factory runs after the
    // loop variable is gone. The plain get() is needed since shared_ptr has no ->* operator. Both
    // tasks get the same 60.0f cooldown.
    for (auto pick : {&Loaders::RemoteBalance, &Loaders::RemoteResources}) {
        container.Bind<ISessionTask>()
            .FromMethod([pick](di::Container& context) {
                return std::make_shared<AssetBundleLoadTask>(context.Resolve<UpdateDispatcher>(),
                                                             context.Resolve<Loaders>().get()->*pick,
                                                             ResourcesLoadCooldown);
            })
            .AsCached();
    }

    // One RemoteArt answers to all four types, so the character view and the art templates work
    // from the same object and the same bundle holder.
    container
        .Bind<RemoteArt, CharacterView::IRemoteResources, CharacterView::ICharacterViewInfo,
              GameCollection::IArtTemplates>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<RemoteArt>(context.Resolve<RemoteResources>(),
                                               context.Resolve<engine::Engine>());
        })
        .AsSingle();
    // The window binds its sprite table before the game starts.
    container.Bind<RemoteArtSprites>()
        .FromMethod([](di::Container& context) {
            // The sprite table is looked up with TryResolve, so this binding does not demand one.
            return std::make_shared<RemoteArtSprites>(context.Resolve<RemoteResources>(),
                                                      context.TryResolve<engine::Sprites>());
        })
        .AsSingle()
        .NonLazy();

    container.Bind<RemoteResourcesGuard>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<RemoteResourcesGuard>(context.Resolve<RemoteResources>(),
                                                          context.Resolve<GameView::DialogManager>());
        })
        .AsSingle();
    BindTemplates<RemoteResourcesTemplates>(container);

    // The loader reads through the engine's resources, the same service RemoteBalance is given.
    container.Bind<BalanceLoader>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BalanceLoader>(context.Resolve<engine::Resources>());
        })
        .AsSingle();
    // A downloaded bundle is used only once these pass; the tables' own checks come from the
    // installers of the features that read them.
    container.Bind<AssetBundleValidator>().AsSingle();
    container.Bind<IAssetBundleValidator>()
        .FromMethod([](di::Container& context) {
            // ResolveAll gathers the features' checks at the moment this validator is built, so a
            // check bound after that is not in its list. The bundle name ties the checks to the
            // balance bundle.
            return std::make_shared<RemoteBalanceValidator>(
                context.ResolveAll<IRemoteBalanceValidator>(),
                std::string(RemoteBalanceValidator::RemoteBalanceBundleName));
        })
        .AsSingle();
}

}  // namespace ProjectUtils
