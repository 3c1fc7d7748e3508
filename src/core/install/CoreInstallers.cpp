#include "core/install/CoreInstallers.h"

#include "core/cooldown/ItemsCooldownConfigurator.h"
#include "core/install/CalendarAnimationConfigurator.h"
#include "core/install/CoreItemsFactoryInstaller.h"
#include "core/install/CoreItemsInstaller.h"
#include "core/install/GameInstaller.h"
#include "core/install/GameItemsSettingsLibraryInstaller.h"
#include "core/install/ItemsActivationAnalyzerInstaller.h"
#include "core/install/MainInstaller.h"
#include "core/install/PaymentsListProviderInstaller.h"
#include "core/speedup/SpeedUpTimeInstaller.h"

namespace GameCore {
namespace {

template <class TInstaller>
void InstallOne(di::Container& container) {
    container.Install<TInstaller>();
}

template <class TInstaller>
constexpr CoreInstallerEntry Make(int position, std::string_view name) {
    return {position, name, &InstallOne<TInstaller>};
}

}  // namespace

const std::vector<CoreInstallerEntry>& GetCoreInstallers() {
    static const std::vector<CoreInstallerEntry> installers{
        Make<CoreItemsInstaller>(22, "CoreItemsInstaller"),
        Make<CoreItemsFactoryInstaller>(27, "CoreItemsFactoryInstaller"),
        Make<GameItemsSettingsLibraryInstaller>(30, "GameItemsSettingsLibraryInstaller"),
        Make<GameInstaller>(42, "GameInstaller"),
        Make<CalendarAnimationConfigurator>(49, "CalendarAnimationConfigurator"),
        Make<PaymentsListProviderInstaller>(57, "PaymentsListProviderInstaller"),
        Make<MainInstaller>(60, "MainInstaller"),
        Make<ItemsActivationAnalyzerInstaller>(64, "ItemsActivationAnalyzerInstaller"),
        Make<GameView::SpeedUpTimeInstaller>(75, "SpeedUpTimeInstaller"),
        Make<ItemsCooldown::ItemsCooldownConfigurator>(125, "ItemsCooldownConfigurator"),
    };
    return installers;
}

}  // namespace GameCore
