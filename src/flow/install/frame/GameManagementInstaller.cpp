#include "flow/install/frame/GameManagementInstaller.h"

#include "flow/GameStarter.h"
#include "flow/scenes/MetaSceneOpener.h"
#include "flow/scenes/SceneLoader.h"
#include "flow/scenes/SceneTransfer.h"
#include "flow/scenes/SceneTransferGameInfo.h"
#include "frame/game/BequestSettings.h"
#include "frame/game/IHardModeStarter.h"
#include "util/localization/LanguageManager.h"

namespace ProjectUtils {

void GameManagementInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameStarter>().AsSingle();
    // The restart panels start a hard-mode life through its interface.
    container.Bind<IHardModeStarter>().To<GameStarter>().FromResolve();
    container.Bind<SceneLoader>().AsSingle();
    container.Bind<SceneTransfer::Settings>().FromMethod(&SceneTransfer::Settings::CreateDefault).AsSingle();
    container.Bind<SceneTransfer::IGameInfo>().To<SceneTransferGameInfo>().AsSingle();
    container.Bind<SceneTransfer>().AsSingle();
    // The language list reopens the scene through the transfer.
    container.Bind<LocalizationUtils::LanguageManager::ISceneReopener>().To<SceneTransfer>().FromResolve();
    // Features below the flow open scenes through its interface.
    container.Bind<ISceneTransfer>().To<SceneTransfer>().FromResolve();
    container.Bind<MetaGame::IMetaSceneOpener>().To<MetaSceneOpener>().AsSingle();
    container.Bind<BequestSettings>()
        .FromMethod([] { return std::make_shared<BequestSettings>(); })
        .AsSingle();
}

}  // namespace ProjectUtils
