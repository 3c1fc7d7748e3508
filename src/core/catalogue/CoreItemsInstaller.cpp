/*
 * Registers the catalogue services with the container and holds the factory methods that build
 * them. A factory resolves BalanceLoader, loads one table as CSV, runs the matching reader over it
 * and wraps the result in a library or a balance component. The base job table becomes the
 * JobLibrary, while the job variants stay in modifier tables, one for each component. The remote
 * validators are bound by file name, using the same BalanceConfigurator names that the factories
 * load.
 */
#include "core/catalogue/CoreItemsInstaller.h"

#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/catalogue/EducationItemsReader.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/jobs/IJobBalanceComponent.h"
#include "core/catalogue/jobs/JobBalanceDispatcher.h"
#include "core/catalogue/jobs/JobBalanceManager.h"
#include "core/catalogue/jobs/JobItemsModifiersReader.h"
#include "core/catalogue/jobs/JobLibraryReloadHandler.h"
#include "core/catalogue/validation/RemoteBalanceValidators.h"
#include "core/items/ItemsSections.h"
#include "frame/game/GameState.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

using ProjectUtils::BalanceConfigurator;
using ProjectUtils::BalanceLoader;

void CoreItemsInstaller::InstallBindings(di::Container& container) {
    container.Bind<CoreItems::JobLibrary>().FromMethod(&CreateJobLibrary).AsSingle();
    container.Bind<CoreItems::InventoryLibrary>().FromMethod(&CreateInventoryLibrary).AsSingle();
    container.Bind<CoreItems::EducationLibrary>().FromMethod(&CreateEducationLibrary).AsCached();
    container.Bind<SaveSystem::ISaveHandler>().To<CoreItems::JobLibraryReloadHandler>().AsSingle();
    container.Bind<CoreItems::JobBalanceManager>().AsSingle();
    // Bindings of one interface add up here instead of replacing each other, and ResolveAll gives
    // all three components. Their order is the order of the variant steps, so moving one of these
    // blocks reorders the steps.
    container.Bind<CoreItems::IJobBalanceComponent>()
        .FromMethod(&CreateRemoteEditsJobBalanceComponent)
        .AsCached();
    container.Bind<CoreItems::IJobBalanceComponent>()
        .FromMethod(&CreateHardModeJobBalanceComponent)
        .AsCached();
    container.Bind<CoreItems::IJobBalanceComponent>()
        .FromMethod(&CreateTutorialJobBalanceComponent)
        .AsCached();
    container.Bind<CoreItems::JobBalanceDispatcher>().AsSingle();
    // A downloaded copy of each table is checked by the reader that reads the built-in one.
    using Validator = RemoteResourcesSystem::IRemoteBalanceValidator;
    // The validator type appears only in the lambda's body, so it cannot be deduced from the
    // arguments and is given through an explicit operator() call.
    const auto validator = [&container]<class T>(std::string_view fileName) {
        // The factory is stored in the container and outlives this call, so it owns a std::string
        // copy of the name instead of the view it was given. The container reference is captured
        // by the outer lambda alone, which is used only inside this method.
        container.Bind<Validator>()
            .FromMethod([name = std::string(fileName)](di::Container&) { return std::make_shared<T>(name); })
            .AsCached();
    };
    validator.operator()<CoreItems::JobRemoteBalanceValidator>(BalanceConfigurator::Job);
    validator.operator()<CoreItems::InventoryRemoteBalanceValidator>(BalanceConfigurator::Inventory);
    validator.operator()<CoreItems::EducationRemoteBalanceValidator>(BalanceConfigurator::Education);
    // The three modifier tables share one format and so one validator type. The file name alone
    // tells these bindings apart.
    validator.operator()<CoreItems::JobModifiersRemoteBalanceValidator>(BalanceConfigurator::JobRemoteEdits);
    validator.operator()<CoreItems::JobModifiersRemoteBalanceValidator>(BalanceConfigurator::JobTutorial);
    validator.operator()<CoreItems::JobModifiersRemoteBalanceValidator>(BalanceConfigurator::JobHardMode);
}

std::shared_ptr<CoreItems::JobLibrary> CoreItemsInstaller::CreateJobLibrary(di::Container& context) {
    // The library is given the naming of levels as a function, which leaves the choice of
    // ItemsSections::Job to this installer.
    return std::make_shared<CoreItems::JobLibrary>(ReadJobItems(context), [](std::uint32_t level) {
        return ItemsDefinition::ItemsSections::Job(level);
    });
}

// Gives the base job records without a library around them. Each call asks the loader for the
// table and runs a new reader, independent of the bound JobLibrary.
std::vector<CoreItems::JobItemPtr> CoreItemsInstaller::ReadJobItems(di::Container& context) {
    return CoreItems::JobItemsReader(context.Resolve<BalanceLoader>()->LoadCSV(BalanceConfigurator::Job))
        .Read();
}

std::shared_ptr<CoreItems::InventoryLibrary> CoreItemsInstaller::CreateInventoryLibrary(
    di::Container& context) {
    return std::make_shared<CoreItems::InventoryLibrary>(
        CoreItems::InventoryItemsReader(
            context.Resolve<BalanceLoader>()->LoadCSV(BalanceConfigurator::Inventory))
            .Read());
}

std::shared_ptr<CoreItems::EducationLibrary> CoreItemsInstaller::CreateEducationLibrary(
    di::Container& context) {
    return std::make_shared<CoreItems::EducationLibrary>(
        CoreItems::EducationItemsReader(
            context.Resolve<BalanceLoader>()->LoadCSV(BalanceConfigurator::Education))
            .Read());
}

// The common step of the three component factories, which differ in the file name they pass. The
// table is held through a pointer to const, so a component can read the edits but not alter them.
std::shared_ptr<const CoreItems::JobItemsModifiersTable> CoreItemsInstaller::CreateJobItemsModifier(
    di::Container& context, std::string_view fileName) {
    return std::make_shared<const CoreItems::JobItemsModifiersTable>(
        CoreItems::JobItemsModifiersReader(context.Resolve<BalanceLoader>()->LoadCSV(fileName)).Read());
}

// Gets no GameState, unlike the two factories below: nothing passed in here ties the remote edits
// to the kind of life being played.
std::shared_ptr<CoreItems::RemoteEditsJobBalanceComponent>
CoreItemsInstaller::CreateRemoteEditsJobBalanceComponent(di::Container& context) {
    return std::make_shared<CoreItems::RemoteEditsJobBalanceComponent>(
        CreateJobItemsModifier(context, BalanceConfigurator::JobRemoteEdits));
}

std::shared_ptr<CoreItems::HardModeJobBalanceComponent> CoreItemsInstaller::CreateHardModeJobBalanceComponent(
    di::Container& context) {
    // The component is handed the GameState object, not a flag read at this moment. One component
    // may have to serve a hard mode life and then a normal one loaded after it, as when Job2.1
    // goes from 150 back to 200 in the installer test.
    return std::make_shared<CoreItems::HardModeJobBalanceComponent>(
        CreateJobItemsModifier(context, BalanceConfigurator::JobHardMode),
        context.Resolve<ProjectUtils::GameState>());
}

std::shared_ptr<CoreItems::TutorialJobBalanceComponent> CoreItemsInstaller::CreateTutorialJobBalanceComponent(
    di::Container& context) {
    return std::make_shared<CoreItems::TutorialJobBalanceComponent>(
        CreateJobItemsModifier(context, BalanceConfigurator::JobTutorial),
        context.Resolve<ProjectUtils::GameState>());
}

}  // namespace GameCore
