/*
 * Holds the ordered table through which the core's installers are run. A template turns each
 * installer type into a plain function pointer, so unrelated types fit in one vector and are
 * started by the same call.
 */
#include "core/install/CoreInstallers.h"

#include "core/cooldown/ItemsCooldownConfigurator.h"
#include "core/info/ItemsInfoInstaller.h"
#include "core/install/BestRecordsInstaller.h"
#include "core/install/CalendarAnimationConfigurator.h"
#include "core/install/CoreItemsFactoryInstaller.h"
#include "core/install/CoreItemsInstaller.h"
#include "core/install/GameInstaller.h"
#include "core/install/GameItemsSettingsLibraryInstaller.h"
#include "core/install/ItemsActivationAnalyzerInstaller.h"
#include "core/install/MainInstaller.h"
#include "core/install/PaymentsListProviderInstaller.h"
#include "core/requirements/RequirementsLibraryInstaller.h"
#include "core/speedup/SpeedUpTimeInstaller.h"

namespace GameCore {
namespace {

// Instantiated once for each installer type; the address of that instance is what an entry's
// Install field holds.
template <class TInstaller>
void InstallOne(di::Container& container) {
    container.Install<TInstaller>();
}

// The name is kept as a view, so it must be text that outlives the table, as string literals do.
template <class TInstaller>
constexpr CoreInstallerEntry Make(int position, std::string_view name) {
    return {position, name, &InstallOne<TInstaller>};
}

}  // namespace

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid. Positions rise down the list with gaps (22, 27, 30); a new entry belongs where it keeps
// them rising, since nothing sorts them here.
const std::vector<CoreInstallerEntry>& GetCoreInstallers() {
    static const std::vector<CoreInstallerEntry> installers{
        Make<CoreItemsInstaller>(22, "CoreItemsInstaller"),
        Make<CoreItemsFactoryInstaller>(27, "CoreItemsFactoryInstaller"),
        Make<GameItemsSettingsLibraryInstaller>(30, "GameItemsSettingsLibraryInstaller"),
        // In the place of the statistics installer, which binds the best records.
        Make<BestRecordsInstaller>(32, "BestRecordsInstaller"),
        Make<GameInstaller>(42, "GameInstaller"),
        Make<CalendarAnimationConfigurator>(49, "CalendarAnimationConfigurator"),
        Make<ItemsInfoInstaller>(56, "ItemsInfoInstaller"),
        Make<PaymentsListProviderInstaller>(57, "PaymentsListProviderInstaller"),
        Make<MainInstaller>(60, "MainInstaller"),
        Make<ItemsRequirements::RequirementsLibraryInstaller>(63, "RequirementsLibraryInstaller"),
        Make<ItemsActivationAnalyzerInstaller>(64, "ItemsActivationAnalyzerInstaller"),
        Make<GameView::SpeedUpTimeInstaller>(75, "SpeedUpTimeInstaller"),
        Make<ItemsCooldown::ItemsCooldownConfigurator>(125, "ItemsCooldownConfigurator"),
    };
    return installers;
}

}  // namespace GameCore
