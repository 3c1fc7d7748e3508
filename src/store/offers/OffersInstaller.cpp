#include "store/offers/OffersInstaller.h"

#include "frame/save/ISaveHandler.h"
#include "rewards/seams/IMainTutorialGuard.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "store/offers/MainTutorialGuard.h"
#include "store/offers/MainTutorialGuardSaveHandler.h"
#include "store/offers/OffersOnLoadActivator.h"

namespace OffersSystem {

void OffersInstaller::InstallBindings(di::Container& container) {
    container.Bind<StoreView::MainTutorialGuard, RewardSystem::IMainTutorialGuard>()
        .FromMethod([](di::Container& context) {
            // The container outlives the gate it holds.
            return std::make_shared<StoreView::MainTutorialGuard>(
                [&context] { return context.TryResolve<Tutorial::ITutorialProgress>(); });
        })
        .AsCached();
    container.Bind<SaveSystem::ISaveHandler>().To<StoreView::MainTutorialGuardSaveHandler>().AsSingle();
    container.Bind<SaveSystem::IPostSaveHandler>().To<OffersOnLoadActivator>().AsSingle();
}

}  // namespace OffersSystem
