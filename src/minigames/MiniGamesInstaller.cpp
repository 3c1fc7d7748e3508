/*
 * Registers the mini-games hub in the container. Each game's unlock rule has its own static
 * factory, which pairs the game name with a start level and goes through Rule to add the job
 * library. InstallBindings then binds those factories beside the hub's state, save handling,
 * unlocker, navigation, button, templates and tutorial handler. Several bindings give one class
 * under different contracts, so the lifetime chosen for each one matters.
 */
#include "minigames/MiniGamesInstaller.h"

#include <string>

#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "minigames/hub/GamesNames.h"
#include "minigames/hub/JobMiniGamesUnlocker.h"
#include "minigames/hub/MiniGamesTemplates.h"
#include "minigames/hub/SlotsLayerNavigator.h"
#include "minigames/hub/State.h"
#include "minigames/hub/StateSaver.h"
#include "minigames/hub/UnlockMessageFormatter.h"
#include "minigames/hub/UpdateVideoButtonTutorialHandler.h"
#include "platform/DeviceInfo.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "shell/tutorial/ITutorialHandler.h"
#include "util/random/Random.h"

namespace ProjectConfig {

using MiniGames::GamesNames;
using MiniGames::UnlockByJobLevelInfo;

namespace {

// The job library is looked up when a factory runs, not when InstallBindings takes its address, so
// it has to be bound by the time a rule is first built. The names are copied into strings that the
// rule can own.
std::shared_ptr<UnlockByJobLevelInfo> Rule(di::Container& context, std::string_view game,
                                           std::string_view job) {
    return std::make_shared<UnlockByJobLevelInfo>(std::string(game), std::string(job),
                                                  *context.Resolve<CoreItems::JobLibrary>());
}

}  // namespace

std::shared_ptr<UnlockByJobLevelInfo> MiniGamesInstaller::CreateSlotsInfo(di::Container& context) {
    return Rule(context, GamesNames::Slots, SlotsStartLevel);
}
// Tickets open at Job2.2, one step after the coins variant of the same game at Job2.1.
std::shared_ptr<UnlockByJobLevelInfo> MiniGamesInstaller::CreateTwoCardsTicketsInfo(di::Container& context) {
    return Rule(context, GamesNames::TwoCardsTickets, TwoCardsTicketsStartLevel);
}
std::shared_ptr<UnlockByJobLevelInfo> MiniGamesInstaller::CreateTwoCardsCoinsInfo(di::Container& context) {
    return Rule(context, GamesNames::TwoCardsCoins, TwoCardsCoinsStartLevel);
}
std::shared_ptr<UnlockByJobLevelInfo> MiniGamesInstaller::CreateTwoCardsStarsInfo(di::Container& context) {
    // The stars variants of both card games share the level "Job7.9", written out here and in
    // CreateGuessCardStarsInfo; to move both, change both.
    return Rule(context, GamesNames::TwoCardsStars, "Job7.9");
}
std::shared_ptr<UnlockByJobLevelInfo> MiniGamesInstaller::CreateGuessCardCoinsInfo(di::Container& context) {
    return Rule(context, GamesNames::GuessCardCoins, GuessCardCoinsStartLevel);
}
// As with the other card game, tickets (Job3.2) come one step after coins (Job3.1).
std::shared_ptr<UnlockByJobLevelInfo> MiniGamesInstaller::CreateGuessCardTicketsInfo(di::Container& context) {
    return Rule(context, GamesNames::GuessCardTickets, GuessCardTicketsStartLevel);
}
std::shared_ptr<UnlockByJobLevelInfo> MiniGamesInstaller::CreateGuessCardStarsInfo(di::Container& context) {
    return Rule(context, GamesNames::GuessCardStars, "Job7.9");
}

void MiniGamesInstaller::InstallBindings(di::Container& container) {
    // The system source is called once, and its value goes to the constructor of the generator.
    container.Bind<ProjectUtils::IRandom>()
        .FromMethod([] { return std::make_shared<ProjectUtils::Random>(platform::SystemRandomSource()()); })
        .AsSingle();
    container.Bind<MiniGames::State>().AsSingle();
    // Seven bindings of one contract type, one for each game name. A new game needs a factory and
    // a binding of its own here.
    container.Bind<UnlockByJobLevelInfo>().FromMethod(&CreateSlotsInfo).AsCached();
    container.Bind<UnlockByJobLevelInfo>().FromMethod(&CreateTwoCardsTicketsInfo).AsCached();
    container.Bind<UnlockByJobLevelInfo>().FromMethod(&CreateTwoCardsCoinsInfo).AsCached();
    container.Bind<UnlockByJobLevelInfo>().FromMethod(&CreateTwoCardsStarsInfo).AsCached();
    container.Bind<UnlockByJobLevelInfo>().FromMethod(&CreateGuessCardCoinsInfo).AsCached();
    container.Bind<UnlockByJobLevelInfo>().FromMethod(&CreateGuessCardTicketsInfo).AsCached();
    container.Bind<UnlockByJobLevelInfo>().FromMethod(&CreateGuessCardStarsInfo).AsCached();
    container.Bind<MiniGames::UnlockMessageFormatter>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<MiniGames::StateSaver>().AsSingle();
    // Bound once as itself, then offered under two more contracts through FromResolve. The item
    // processor and the post-save handler are thus meant to be the same unlocker, sharing its
    // state; separate AsSingle or AsCached bindings could split it.
    container.Bind<MiniGames::JobMiniGamesUnlocker>().AsSingle();
    container.Bind<GameCore::ICategoryItemsProcessor>().To<MiniGames::JobMiniGamesUnlocker>().FromResolve();
    container.Bind<SaveSystem::IPostSaveHandler>().To<MiniGames::JobMiniGamesUnlocker>().FromResolve();
    container.Bind<GameView::IGameLayerNavigator>().To<MiniGames::SlotsLayerNavigator>().AsSingle();
    // Made by hand because the constructor needs a template path, a plain string the container
    // could not pick by type.
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(),
                MiniGames::MiniGamesTemplates::ButtonPath);
        })
        .AsCached();
    ProjectUtils::BindTemplates<MiniGames::MiniGamesTemplates>(container);
    container.Bind<Tutorial::ITutorialHandler>().To<MiniGames::UpdateVideoButtonTutorialHandler>().AsSingle();
}

}  // namespace ProjectConfig
