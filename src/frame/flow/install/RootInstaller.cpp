/*
 * Fills a container with the game's bindings by running a fixed table of installers. Each table
 * entry holds a position, a name and a pointer to a function that installs one type, so installers
 * of unrelated types fit in one vector. The same table serves a synchronous pass and a coroutine
 * that reports progress between installers; RootMonoInstaller adds a check that skips the
 * synchronous pass when the container is already filled.
 */
#include "frame/flow/install/RootInstaller.h"

#include "core/install/CalendarAnimationConfigurator.h"
#include "core/install/CoreItemsFactoryInstaller.h"
#include "core/install/CoreItemsInstaller.h"
#include "core/install/GameItemsSettingsLibraryInstaller.h"
#include "frame/flow/install/FrameInstallers.h"
#include "frame/flow/newgame/NewGameInstallers.h"
#include "frame/save/SaveProcessor.h"
#include "util/components/SoundInstaller.h"
#include "util/web/WebInstallers.h"

namespace ProjectUtils {

namespace {

template <class TInstaller>
void InstallOne(di::Container& container) {
    container.Install<TInstaller>();
}

// Taking the address of InstallOne<TInstaller> instantiates it, which turns the type into a plain
// function pointer.
template <class TInstaller>
constexpr RootInstaller::Entry Make(int position, std::string_view name) {
    return {position, name, &InstallOne<TInstaller>};
}

}  // namespace

// Both passes follow the order of the list and do not read the position, so a new entry must be
// put in the right place as well as numbered.
const std::vector<RootInstaller::Entry>& RootInstaller::InstallersTypes() {
    // A feature's installer goes in at its position; the positions are those of the whole game.
    static const std::vector<Entry> installers{
        Make<ProjectConfig::FormatContextInstaller>(4, "FormatContextInstaller"),
        Make<GameObjectFactoryInstaller>(7, "GameObjectFactoryInstaller"),
        Make<SaveGameInstaller>(8, "SaveGameInstaller"),
        Make<ProjectUtilsInstaller>(9, "ProjectUtilsInstaller"),
        Make<URLManagerInstaller>(11, "URLManagerInstaller"),
        Make<GameStateInstaller>(16, "GameStateInstaller"),
        Make<GameCore::CoreItemsInstaller>(22, "CoreItemsInstaller"),
        Make<SDKInstaller>(25, "SDKInstaller"),
        Make<GameCore::CoreItemsFactoryInstaller>(27, "CoreItemsFactoryInstaller"),
        Make<GameCore::GameItemsSettingsLibraryInstaller>(30, "GameItemsSettingsLibraryInstaller"),
        Make<Quenby::Audio::SoundInstaller>(34, "SoundInstaller"),
        Make<GameManagementInstaller>(37, "GameManagementInstaller"),
        Make<GameCore::CalendarAnimationConfigurator>(49, "CalendarAnimationConfigurator"),
        Make<NewGame::NewGameControllerInstaller>(67, "NewGameControllerInstaller"),
        Make<NewGame::NameFieldInstaller>(68, "NameFieldInstaller"),
        Make<RemoteResourcesInstaller>(145, "RemoteResourcesInstaller"),
    };
    return installers;
}

void RootInstaller::InstallBindings() {
    for (const Entry& entry : InstallersTypes()) {
        entry.Install(m_Container);
    }
}

engine::Routine RootInstaller::InstallBindingsAsync() {
    const std::vector<Entry>& installers = InstallersTypes();
    const float count = static_cast<float>(installers.size());
    for (std::size_t i = 0; i < installers.size(); ++i) {
        installers[i].Install(m_Container);
        // Yields after the installer has run, so the fraction counts finished work: with 16
        // entries it goes from 0.0625 to exactly 1.
        co_yield engine::Progress{static_cast<float>(i + 1) / count};
    }
}

bool RootMonoInstaller::IsInstalled() {
    // The save processor's binding serves as the sign that the container has been filled.
    return m_Container.TryResolve<SaveSystem::SaveProcessor>() != nullptr;
}

bool RootMonoInstaller::InstallBindings() {
    if (IsInstalled()) {
        return false;
    }
    RootInstaller(m_Container).InstallBindings();
    return true;
}

}  // namespace ProjectUtils
