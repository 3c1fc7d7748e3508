/*
 * Registers the combined analyzer and the four kinds it asks. The kinds share one interface
 * binding, which is how the combined analyzer can take them as a list. Three are bound by type and
 * declare their dependencies themselves; the inventory one is built by a method.
 */
#include "core/analyzers/ItemsActivationAnalyzerInstaller.h"

#include "core/analyzers/CollectionItemAnalyzer.h"
#include "core/analyzers/EducationItemsActivationAnalyzer.h"
#include "core/analyzers/WelfareItemsActivationAnalyzer.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryItemsFactory.h"

namespace GameCore {

void ItemsActivationAnalyzerInstaller::InstallBindings(di::Container& container) {
    // Bound as its own type only: under the shared interface it would count among the analyzers it
    // collects.
    container.Bind<GameView::ItemsActivationAnalyzer>().AsSingle();
    container.Bind<GameView::IItemActivationAnalyzer>()
        .FromMethod(&CreateInventoryItemsActivationAnalyzer)
        .AsSingle();
    container.Bind<GameView::IItemActivationAnalyzer>()
        .To<GameView::EducationItemsActivationAnalyzer>()
        .AsSingle();
    container.Bind<GameView::IItemActivationAnalyzer>()
        .To<GameView::WelfareItemsActivationAnalyzer>()
        .AsSingle();
    container.Bind<GameView::IItemActivationAnalyzer>().To<GameView::CollectionItemAnalyzer>().AsSingle();
}

std::shared_ptr<GameView::InventoryItemsActivationAnalyzer>
ItemsActivationAnalyzerInstaller::CreateInventoryItemsActivationAnalyzer(di::Container& context) {
    // The multiplier is a plain number, not a bound service, so it is passed by hand here.
    return std::make_shared<GameView::InventoryItemsActivationAnalyzer>(
        context.Resolve<PaymentsSystem::LowBalanceDetector>(), context.Resolve<CoreItems::InventoryLibrary>(),
        context.Resolve<Inventory>(), InventoryItemsFactory::ReplacedItemRefoundMultiplier);
}

}  // namespace GameCore
