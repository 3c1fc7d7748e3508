/*
 * Registers the services of the new-game screen and builds the controller's delegate. With a game
 * state in the container the delegate is wrapped in two statistics layers, otherwise it is used
 * plain.
 */
#include "flow/newgame/NewGameControllerInstaller.h"

#include "flow/newgame/ControllerDelegate.h"
#include "flow/newgame/GameOverStatisticsControllerDelegateDecorator.h"
#include "flow/newgame/StatisticsControllerDelegateDecorator.h"
#include "flow/newgame/names/CsvNamesLoader.h"
#include "flow/newgame/names/LanguageHandler.h"
#include "util/localization/ILanguageHandler.h"

namespace NewGame {

void NewGameControllerInstaller::InstallBindings(di::Container& container) {
    container.Bind<Controller::IDelegate>().FromMethod(&CreateDelegate).AsSingle();
    // The factory picks the clock-seeded constructor. As a single instance, the generator that
    // gets a new table is the same one that others resolve.
    container.Bind<NameGenerator>().FromMethod([] { return std::make_shared<NameGenerator>(); }).AsSingle();
    // The path fills the di::Arg string in the loader's Inject list.
    container.Bind<CsvNamesLoader>().AsSingle().WithArguments(std::string(CsvNamesLoader::ResourcesPath));
    container.Bind<LocalizationUtils::ILanguageHandler>().To<LanguageHandler>().AsSingle();
}

std::shared_ptr<Controller::IDelegate> NewGameControllerInstaller::CreateDelegate(di::Container& container) {
    // The game-over report of an abandoned life comes first, the new character's after the start.
    auto gameState = container.TryResolve<ProjectUtils::GameState>();
    if (!gameState) {
        return container.Instantiate<ControllerDelegate>();
    }
    auto statistics = std::make_shared<StatisticsControllerDelegateDecorator>(
        container.Instantiate<ControllerDelegate>(), container.TryResolve<Statistics::IReporter>(),
        gameState);
    // The outermost layer receives each controller call first, so the nesting order decides the
    // order of the reports.
    return std::make_shared<GameOverStatisticsControllerDelegateDecorator>(
        std::move(statistics), container.TryResolve<Statistics::GameOverReporter>(), std::move(gameState));
}

}  // namespace NewGame
