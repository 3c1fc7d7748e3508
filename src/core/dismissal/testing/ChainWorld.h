/*
 * Builds a small item world for tests: catalogues read from tables, a factory over them, and the
 * core processor chain running on fake coins, date and experience. Names given to Take go through
 * the name processor to Root, whose parts change the shared inventory and dependency set. Tests
 * then read those members directly or build further objects on them, so all of them see the same
 * state.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/catalogue/EducationItemsReader.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/JobLibrary.h"
#include "core/dismissal/DependencySet.h"
#include "core/items/CoreItemsChainParts.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/ItemsSections.h"
#include "core/items/SelectiveItemsProcessor.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "core/items/processors/ItemsNameProcessor.h"
#include "core/items/testing/FakeCoreParts.h"
#include "engine/resources/Resources.h"

namespace GameCore::Testing {

// The three catalogues, from table texts or from the game's built-in tables.
struct Catalogue {
    std::shared_ptr<CoreItems::InventoryLibrary> Inventory;
    std::shared_ptr<CoreItems::JobLibrary> Jobs;
    std::shared_ptr<CoreItems::EducationLibrary> Education;

    // The three tables have the same type, so swapping two arguments would still compile; the
    // order is inventory, jobs, education.
    static Catalogue FromTables(const std::shared_ptr<const ProjectUtils::CSVTable>& inventory,
                                const std::shared_ptr<const ProjectUtils::CSVTable>& jobs,
                                const std::shared_ptr<const ProjectUtils::CSVTable>& education) {
        return Catalogue{
            std::make_shared<CoreItems::InventoryLibrary>(CoreItems::InventoryItemsReader(inventory).Read()),
            std::make_shared<CoreItems::JobLibrary>(
                CoreItems::JobItemsReader(jobs).Read(),
                [](std::uint32_t level) { return ItemsDefinition::ItemsSections::Job(level); }),
            std::make_shared<CoreItems::EducationLibrary>(CoreItems::EducationItemsReader(education).Read())};
    }

    // Needs LIFESIM_DATA_DIR to be defined by the build. The tables are loaded on each call, so
    // worlds made with the default argument share no libraries.
    static Catalogue BuiltIn() {
        const ProjectUtils::BalanceLoader loader(
            std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)));
        using ProjectUtils::BalanceConfigurator;
        return FromTables(loader.LoadCSV(BalanceConfigurator::Inventory),
                          loader.LoadCSV(BalanceConfigurator::Job),
                          loader.LoadCSV(BalanceConfigurator::Education));
    }
};

// The core item chain over a catalogue with the real dependency set: what the character takes
// is paid, dated and registered as in play.
struct ChainWorld {
    explicit ChainWorld(Catalogue catalogue = Catalogue::BuiltIn(), double balance = 1e9)
        : Items(std::move(catalogue)),
          Factory(ItemsFactory::CreateDefault(Items.Inventory, Items.Jobs, Items.Education)),
          Coins(std::make_shared<FakeBalance>(balance)) {
        // Runs in the constructor body, when all members exist. Names already points to this Root,
        // so the parts added here also serve the items it activates.
        AddCoreItemsProcessors(Root, CoreItemsChainParts{MainInventory, Coins, Experience, Dependencies,
                                                         Times, PrevPayments, nullptr});
    }

    // Order matters: Food2 followed by Food1 leaves Food1 held.
    void Take(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            Names->Activate(name);
        }
    }
    // A course taken with its months already done, so it is held completed.
    void TakeFinished(const std::string& course) {
        // The months are set before the activation, so the course is already done when the chain
        // takes it.
        Experience->ResetItem(course, 1000);
        Names->Activate(course);
    }
    std::vector<std::string> Held() const { return MainInventory->GetAllItemsNames(); }

    // Members are initialised in the order declared: Items feeds Factory, MainInventory feeds
    // Dependencies, Date feeds Times and PrevPayments, and Names needs Factory and Root. Moving
    // one above what it uses would hand it a pointer not yet set.
    Catalogue Items;
    std::shared_ptr<ItemsFactory> Factory;
    std::shared_ptr<FakeBalance> Coins;
    std::shared_ptr<Inventory> MainInventory = std::make_shared<Inventory>();
    std::shared_ptr<FakeExperience> Experience = std::make_shared<FakeExperience>();
    std::shared_ptr<DependencySet> Dependencies = std::make_shared<DependencySet>(MainInventory);
    std::shared_ptr<FakeDate> Date = std::make_shared<FakeDate>();
    std::shared_ptr<ActivationTime> Times = std::make_shared<ActivationTime>(Date);
    std::shared_ptr<PrevPaymentInfo> PrevPayments = std::make_shared<PrevPaymentInfo>(Date);
    std::shared_ptr<SelectiveItemsProcessor> Root = std::make_shared<SelectiveItemsProcessor>();
    std::shared_ptr<ItemsNameProcessor> Names = std::make_shared<ItemsNameProcessor>(Factory, Root);
};

}  // namespace GameCore::Testing
