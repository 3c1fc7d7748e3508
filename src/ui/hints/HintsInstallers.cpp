/*
 * Tells the dependency container how to supply the location guard, the unlock information and the
 * pop-up hints. Only the coins store's guard is created during installation.
 */
#include "ui/hints/HintsInstallers.h"

#include "ui/hints/LocationGuards.h"
#include "ui/hints/PopUpHint.h"

namespace GameView {

namespace {

// Makes one unlock info per job guard, all sharing one localization.
std::vector<std::shared_ptr<JobGuardUnlockInfo>> CreateJobUnlockInfos(di::Container& container) {
    std::vector<std::shared_ptr<JobGuardUnlockInfo>> infos;
    const auto guards = container.ResolveAll<GameCore::JobGuardInfo>();
    // Leaving early means a container without job guards needs no localization.
    if (guards.empty()) {
        return infos;
    }
    const auto localization = container.Resolve<LocalizationUtils::Localization>();
    for (const auto& guard : guards) {
        infos.push_back(std::make_shared<JobGuardUnlockInfo>(localization, *guard));
    }
    return infos;
}

}  // namespace

void LocationGuardsInstaller::InstallBindings(di::Container& container) {
    container.Bind<LocationGuard>().FromInstance(
        std::make_shared<LocationGuard>(LocationGuard::CoinsStore, true));
    // Resolves to the instance bound above, so both types give the same guard.
    container.Bind<GameCore::IGuard>().To<LocationGuard>().FromResolve();
    // The method returns the whole list at once, and caching keeps it from being rebuilt.
    container.Bind<IGuardUnlockInfo>().FromMethodMultiple(&CreateJobUnlockInfos).AsCached();
    container.Bind<GuardUnlockInfo>().AsSingle();
    container.Bind<UnlockDialogManager>()
        .FromMethod([](di::Container& context) {
            // The info dialog manager is optional here, the unlock info is required.
            return std::make_shared<UnlockDialogManager>(context.TryResolve<IInfoDialogManager>(),
                                                         context.Resolve<GuardUnlockInfo>(),
                                                         UnlockDialogManager::DefaultDialogName);
        })
        .AsSingle();
}

void PopUpHintInstaller::InstallBindings(di::Container& container) {
    container.BindInterfacesAndSelfTo<PopUpHintManager>().AsSingle();
    container.Bind<HintHideDialogHandler>().AsSingle();
}

}  // namespace GameView
