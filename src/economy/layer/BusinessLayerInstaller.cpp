#include "economy/layer/BusinessLayerInstaller.h"

#include <memory>
#include <string>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobLibrary.h"
#include "core/guards/IGuard.h"
#include "core/guards/JobGuard.h"
#include "core/guards/JobGuardInfo.h"
#include "core/items/Inventory.h"
#include "core/payments/IBusinessManager.h"
#include "economy/layer/BusinessLayer.h"
#include "economy/layer/BusinessLayerTemplates.h"
#include "economy/layer/ManagerDialogs.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "shell/guards/unlock/JobGuardUnlockInfo.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "util/localization/Localization.h"

namespace BusinessSystem::UI {

namespace {

GameCore::JobGuardInfo GuardInfo(di::Container& context) {
    return GameCore::JobGuardInfo(std::string(BusinessLayerTemplates::GuardTag),
                                  *context.Resolve<CoreItems::JobLibrary>(),
                                  std::string(BusinessLayerInstaller::RequiredJobName));
}

}  // namespace

void BusinessLayerInstaller::InstallBindings(di::Container& container) {
    container.Bind<OpenManagerDialogUserAction>().AsSingle();
    container.Bind<PurchaseManagerUserAction>().AsSingle();
    container.Bind<GameView::IGameLayerNavigator>().To<BusinessLayerNavigator>().AsSingle();
    ProjectUtils::BindTemplates<BusinessLayerTemplates>(container);

    // Bound after the boosters' guards, so this one answers for "Business".
    container.Bind<GameCore::IGuard>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameCore::IGuard> {
            return std::make_shared<GameCore::JobGuard>(
                GuardInfo(context), context.Resolve<GameCore::BestJobInfo>(),
                context.Resolve<GameCore::Inventory>(),
                context.TryResolve<PaymentsSystem::IBusinessManager>());
        })
        .AsCached();
    container.Bind<GameView::IGuardUnlockInfo>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::IGuardUnlockInfo> {
            return std::make_shared<GameView::JobGuardUnlockInfo>(
                context.Resolve<LocalizationUtils::Localization>(), GuardInfo(context));
        })
        .AsCached();
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::ISceneOverlayClient> {
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), BusinessLayerTemplates::ButtonPath);
        })
        .AsCached();
}

}  // namespace BusinessSystem::UI
