#include "flow/install/frame/SaveGameInstaller.h"

#include "devtools/diagnostics/DiagnosticCenterController.h"
#include "flow/install/GameSaveOrder.h"
#include "flow/install/frame/SaveHandlersInstaller.h"
#include "flow/install/frame/VersionHistory.h"
#include "flow/save/SaveFailureNotice.h"
#include "frame/ITicker.h"
#include "frame/save/SaveControllers.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "frame/save/VersionInfo.h"
#include "platform/Clocks.h"
#include "platform/DataFolder.h"

namespace ProjectUtils {

void SaveGameInstaller::InstallBindings(di::Container& container) {
    container.Bind<SaveSystem::IJsonDataStorage>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<SaveSystem::IJsonDataStorage> {
            auto storage = std::make_shared<SaveSystem::TwoFilesJsonDataStorage>(
                context.Resolve<platform::DataFolder>()->Path(),
                SaveSystem::TwoFilesJsonDataStorage::SaveFilePath,
                SaveSystem::TwoFilesJsonDataStorage::BackupFilePath,
                context.Resolve<platform::ILocalClock>());
            // The bug reports attach the save files; they are looked up when a report goes.
            if (auto diagnostics = context.TryResolve<Diagnostics::DiagnosticCenterController>()) {
                diagnostics->SetSaveFilesPaths(storage->GetSaveFilesPaths());
            }
            return storage;
        })
        .AsSingle();
    container.Bind<SaveSystem::SaveOrder>()
        .FromMethod([] { return std::make_shared<SaveSystem::SaveOrder>(GameSaveOrder()); })
        .AsSingle();
    container.Bind<SaveSystem::SaveProcessor>().AsSingle();
    container.Bind<SaveHandlersInstaller>().AsSingle().NonLazy();
    container.Bind<ITicker>().To<SaveFailureNotice>().AsSingle();
    container.Bind<ISessionHandler>().To<SaveSystem::SaveController>().AsSingle();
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

}  // namespace ProjectUtils
