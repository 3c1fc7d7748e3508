/*
 * Registers the rule that opens the rocket and the sale of stars, with the parts of the shell that
 * show it. One MetaGuard stands behind the navigation interface and both tagged guards, so they
 * cannot disagree. The factories capture nothing and look up what they need when they run.
 */
#include "meta/install/MetaGuardInstaller.h"

#include "core/catalogue/JobLibrary.h"
#include "core/guards/IGuard.h"
#include "core/guards/JobGuardInfo.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "meta/entry/MetaButtonClient.h"
#include "meta/entry/MetaTemplates.h"
#include "meta/entry/MetaTransferBehaviour.h"
#include "meta/guard/MetaGuard.h"
#include "meta/guard/MetaSceneGuard.h"
#include "meta/guard/StarsStoreGuard.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "shell/guards/unlock/JobGuardUnlockInfo.h"
#include "shell/hints/PopUpHintInstaller.h"
#include "shell/navigation/IMetaGuard.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "util/localization/Localization.h"

namespace MetaGame {

void MetaGuardInstaller::InstallBindings(di::Container& container) {
    container.Bind<MetaGuard>().AsSingle();
    container.Bind<GameView::IMetaGuard>().To<MetaGuard>().FromResolve();
    // The scene and the store are separate bindings of the same interface, told apart by their
    // tags.
    container.Bind<GameCore::IGuard>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<GameCore::IGuard> {
            return std::make_shared<MetaSceneGuard>(c.Resolve<MetaGuard>());
        })
        .AsCached();
    container.Bind<GameCore::IGuard>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<GameCore::IGuard> {
            return std::make_shared<StarsStoreGuard>(c.Resolve<MetaGuard>());
        })
        .AsCached();
    // Run on the same container, so the hints are bound wherever the button is.
    GameView::PopUpHintInstaller().InstallBindings(container);
    // Made on first use: "reach the final job".
    container.Bind<GameView::IGuardUnlockInfo>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<GameView::IGuardUnlockInfo> {
            // This describes only one of the three ways in; hard mode and a built spaceport open
            // the scene too. MetaGuard does not read FinalJob but asks ICoreInfo, so both must
            // mean the same job, or the player is sent to a goal that does not open the scene.
            return std::make_shared<GameView::JobGuardUnlockInfo>(
                c.Resolve<LocalizationUtils::Localization>(),
                GameCore::JobGuardInfo(MetaTransferBehaviour::GuardTag, *c.Resolve<CoreItems::JobLibrary>(),
                                       FinalJob));
        })
        .AsCached();
    ProjectUtils::BindTemplates<MetaTemplates>(container);
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<GameView::ISceneOverlayClient> {
            return std::make_shared<MetaButtonClient>(c.Resolve<ProjectUtils::IGameObjectFactory>());
        })
        .AsCached();
}

}  // namespace MetaGame
