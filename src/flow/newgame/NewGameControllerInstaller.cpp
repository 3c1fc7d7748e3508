#include "flow/newgame/NewGameControllerInstaller.h"

#include "flow/newgame/ControllerDelegate.h"
#include "flow/newgame/names/CsvNamesLoader.h"
#include "flow/newgame/names/LanguageHandler.h"
#include "util/localization/ILanguageHandler.h"

namespace NewGame {

void NewGameControllerInstaller::InstallBindings(di::Container& container) {
    container.Bind<Controller::IDelegate>().FromMethod(&CreateDelegate).AsSingle();
    container.Bind<NameGenerator>().FromMethod([] { return std::make_shared<NameGenerator>(); }).AsSingle();
    container.Bind<CsvNamesLoader>().AsSingle().WithArguments(std::string(CsvNamesLoader::ResourcesPath));
    container.Bind<LocalizationUtils::ILanguageHandler>().To<LanguageHandler>().AsSingle();
}

std::shared_ptr<Controller::IDelegate> NewGameControllerInstaller::CreateDelegate(di::Container& container) {
    // The analytics decorators wrap this once the analytics feature exists.
    return container.Instantiate<ControllerDelegate>();
}

}  // namespace NewGame
