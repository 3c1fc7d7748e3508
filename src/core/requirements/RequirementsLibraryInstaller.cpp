/*
 * Wires the requirement system into the dependency container. InstallBindings ties the interfaces
 * to their implementations, and the three Create methods assemble the composite ones from models
 * and catalogues resolved out of the same container. The convertor and the payment factory are
 * both lookup structures keyed by name, filled partly from CategoryTable, so a change to that
 * table alters which conditions and prices are handled here. The types the Create methods resolve
 * must be bound by the time those methods run.
 */
#include "core/requirements/RequirementsLibraryInstaller.h"

#include <string>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/settings/Requirement.h"
#include "core/experience/Experience.h"
#include "core/items/CategoryInfo.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "core/items/ItemsCategory.h"
#include "core/money/Balance.h"
#include "core/quit/Refound.h"
#include "core/requirements/ICarsCollection.h"
#include "core/requirements/Library.h"
#include "core/requirements/convertors/AgeRequirementConvertor.h"
#include "core/requirements/convertors/GameCollectionRequirementConvertor.h"
#include "core/requirements/convertors/IRequirementConvertor.h"
#include "core/requirements/convertors/InventoryRequirementConvertor.h"
#include "core/requirements/convertors/ItemRequirementConvertor.h"
#include "core/requirements/convertors/WelfareRequirementConvertor.h"
#include "core/requirements/factories/CooldownRequirementFactory.h"
#include "core/requirements/factories/ICooldownRequirementFactory.h"
#include "core/requirements/factories/IPaymentRequirementFactory.h"
#include "core/requirements/factories/PaymentRequirementFactory.h"
#include "core/requirements/factories/RefoundPaymentRequirementFactory.h"
#include "core/requirements/libraries/EducationItemsLibrary.h"
#include "core/requirements/libraries/IItemsLibrary.h"
#include "core/requirements/libraries/InventoryItemsLibrary.h"
#include "core/requirements/libraries/ItemsLibrary.h"
#include "core/requirements/libraries/JobItemsLibrary.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"

namespace ItemsRequirements {

using ItemsDefinition::ItemsCategory;

void RequirementsLibraryInstaller::InstallBindings(di::Container& container) {
    container.Bind<Library>().AsSingle();
    container.Bind<IItemsLibrary>().FromMethod(&CreateItemsLibrary).AsSingle();
    container.Bind<IRequirementConvertor>().FromMethod(&CreateConvertor).AsSingle();
    container.Bind<IPaymentRequirementFactory>().FromMethod(&CreatePaymentFactory).AsSingle();
    container.Bind<ICooldownRequirementFactory>().To<CooldownRequirementFactory>().AsSingle();
}

// Joins three catalogues behind one library. The education and job adapters are each given one
// fixed category name, while the inventory adapter takes none.
std::shared_ptr<ItemsLibrary> RequirementsLibraryInstaller::CreateItemsLibrary(di::Container& context) {
    auto library = std::make_shared<ItemsLibrary>();
    library->AddLibrary(
        std::make_shared<InventoryItemsLibrary>(context.Resolve<CoreItems::InventoryLibrary>()));
    library->AddLibrary(std::make_shared<EducationItemsLibrary>(
        context.Resolve<CoreItems::EducationLibrary>(), std::string(ItemsCategory::Education)));
    library->AddLibrary(std::make_shared<JobItemsLibrary>(context.Resolve<CoreItems::JobLibrary>(),
                                                          std::string(ItemsCategory::Job)));
    return library;
}

std::shared_ptr<AggregateRequirementConvertor> RequirementsLibraryInstaller::CreateConvertor(
    di::Container& context) {
    const std::shared_ptr<GameCore::InventoryGroup> group = context.Resolve<GameCore::InventoryGroup>();
    // The conditions read the items in force, not the courses in progress.
    const std::shared_ptr<const GameCore::Inventory> main(group, &group->Main);
    const auto itemConvertor =
        std::make_shared<ItemRequirementConvertor>(main, context.Resolve<GameCore::Experience>());
    auto convertor = std::make_shared<AggregateRequirementConvertor>(itemConvertor);

    // One instance is registered under many category names.
    const auto inventoryConvertor = std::make_shared<InventoryRequirementConvertor>(main);
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        // Rows of other kinds get no entry from this loop. A new Inventory or Education row in the
        // table is picked up without a change here.
        if (info.Kind == ItemsDefinition::CategoryKind::Inventory ||
            info.Kind == ItemsDefinition::CategoryKind::Education) {
            convertor->SetConvertor(std::string(info.Name), inventoryConvertor);
        }
    }
    convertor->SetConvertor(std::string(GameItemsSettings::Requirement::Age),
                            std::make_shared<AgeRequirementConvertor>(context.Resolve<GameCore::LifeTime>()));
    // The group is dereferenced at once to take its happiness part, so this condition compares
    // happiness and no other welfare value.
    convertor->SetConvertor(std::string(GameItemsSettings::Requirement::Happiness),
                            std::make_shared<WelfareRequirementConvertor>(
                                context.Resolve<GameCore::WelfareGroup>()->Happiness()));
    // TryResolve is used where the other models use Resolve, because the collection is optional.
    // GameCollectionRequirement copes with a null pointer by reporting itself unmet.
    convertor->SetConvertor(std::string(GameItemsSettings::Requirement::Collection),
                            std::make_shared<GameCollectionRequirementConvertor>(
                                context.TryResolve<GameCollection::ICarsCollection>()));
    return convertor;
}

std::shared_ptr<AggregatePaymentRequirementFactory> RequirementsLibraryInstaller::CreatePaymentFactory(
    di::Container& context) {
    const std::shared_ptr<GameCore::Balance> balance = context.Resolve<GameCore::Balance>();
    // The plain factory goes in through the constructor, not under a category name. The same
    // balance object is shared by this factory and the two created below.
    auto factory = std::make_shared<AggregatePaymentRequirementFactory>(
        std::make_shared<PaymentRequirementFactory>(balance, 0));
    const auto refound =
        std::make_shared<RefoundPaymentRequirementFactory>(balance, 0, context.Resolve<GameCore::Refound>());
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        // Only categories marked Newest have the refund taken into account in their price; a row
        // with another payment kind is left out of this loop.
        if (info.Payment == ItemsDefinition::CategoryPayment::Newest) {
            factory->SetFactory(std::string(info.Name), refound);
        }
    }
    // Job categories come from their own list instead of CategoryTable. Their factory is given no
    // refund source, so the price is checked against the balance alone.
    const auto jobs = std::make_shared<PaymentRequirementFactory>(balance, 0);
    for (const std::string& category : ItemsCategory::GetJobCategories()) {
        factory->SetFactory(category, jobs);
    }
    return factory;
}

}  // namespace ItemsRequirements
