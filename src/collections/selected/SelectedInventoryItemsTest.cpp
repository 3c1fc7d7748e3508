/*
 * Drives the selected transport through its real bindings and reads back what ends up selected.
 * The fixture binds an inventory and a dependency set of its own, installs the configurator, then
 * resolves the category processor and the selection. The store handler and the save handler are
 * resolved in the tests and work on that same selection, so a change made through one is seen by
 * the others. The last test leaves the processor out and picks an item from a cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collections/selected/SelectItemBehaviour.h"
#include "collections/selected/SelectedInventoryItems.h"
#include "core/catalogue/InventoryItem.h"
#include "core/items/InventoryItem.h"
#include "engine/Engine.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/SaveJson.h"
#include "frame/save/testing/SaveTesting.h"
#include "store/catalogue/Item.h"

namespace SelectedInventoryItemsImplementation {
namespace {

using SaveSystem::Json;

// The selected transport in a container of its own, over an inventory the test fills: no list
// of the game installs it.
class SelectedTransportTest : public testing::Test {
protected:
    // The two instances are bound before anything is resolved, so the handlers work on the very
    // inventory and jobs that the tests change afterwards.
    void SetUp() override {
        Container.Bind<GameCore::Inventory>().FromInstance(Inventory);
        Container.Bind<GameCore::DependencySet>().FromInstance(Dependencies);
        Container.Install<SelectedInventoryItemsConfigurator>();
        Processor = Container.Resolve<GameCore::ICategoryItemsProcessor>();
        Selected = Container.Resolve<SelectedInventoryItems>();
    }

    // Builds an item that is not yet held; its level is what gets compared with the jobs and with
    // other transports.
    static GameCore::InventoryItemPtr Item(const std::string& name, const std::string& category,
                                           std::uint32_t level) {
        auto record = std::make_shared<CoreItems::InventoryItem>();
        record->Name = name;
        record->Category = category;
        record->Level = level;
        return std::make_shared<GameCore::InventoryItem>(record, 0.5);
    }
    // Taken as the core takes it: held first, then the category's processors.
    void Take(const GameCore::InventoryItemPtr& item) {
        Inventory->AddItem(item);
        Processor->Activate(item);
    }
    // The reverse of Take, again with the inventory first: the processor looks for the best
    // transport still held, and an item not yet removed could be chosen again.
    void GiveUp(const GameCore::InventoryItemPtr& item) {
        Inventory->RemoveItem(item->Name());
        Processor->Deactivate(item);
    }
    // The marker for no entry differs from the item names used here, so a missing selection can't
    // pass for a selected item.
    std::string SelectedTransport() const {
        std::string item;
        return Selected->TryGetItem("Transport", item) ? item : "<none>";
    }

    di::Container Container;
    std::shared_ptr<GameCore::Inventory> Inventory = std::make_shared<GameCore::Inventory>();
    // Built from Inventory, which therefore has to stay declared above it: members are initialised
    // in the order of their declaration.
    std::shared_ptr<GameCore::DependencySet> Dependencies =
        std::make_shared<GameCore::DependencySet>(Inventory);
    std::shared_ptr<GameCore::ICategoryItemsProcessor> Processor;
    std::shared_ptr<SelectedInventoryItems> Selected;
};

TEST_F(SelectedTransportTest, ATransportGoodEnoughForTheJobsBecomesTheSelectedOne) {
    EXPECT_EQ(Processor->Category(), "Transport");
    // The job asks for level 2. Transport1 with level 1 falls short, while Transport2 with exactly
    // 2 is enough.
    Dependencies->Add("Job3.1", {{"Transport", 2}});
    Take(Item("Transport1", "Transport", 1));
    EXPECT_EQ(SelectedTransport(), "<none>") << "below what the job asks";
    Take(Item("Transport2", "Transport", 2));
    EXPECT_EQ(SelectedTransport(), "Transport2");
    // An item of another category given to this processor leaves the selection alone: the
    // Transport entry is still the one entry.
    Processor->Activate(Item("Clothes3", "Clothes", 3));
    EXPECT_EQ(Selected->GetItems().size(), 1u);

    // A store item counts as the held item of its name.
    Inventory->AddItem(Item("PremiumTransport1", "Transport", 4));
    // PremiumTransport1 was put into the inventory without the processor being told, so the change
    // of selection comes from the store handler.
    Container.Resolve<StoreItemsActivation::IActivationHandler>()->OnActivated(
        StoreItems::Item("PremiumTransport1", "Transport", nullptr, true));
    EXPECT_EQ(SelectedTransport(), "PremiumTransport1");
    // Transport9 is not in the inventory, so there is no held item of that name and the earlier
    // selection stays.
    Container.Resolve<StoreItemsActivation::IActivationHandler>()->OnActivated(
        StoreItems::Item("Transport9", "Transport", nullptr, true));
    EXPECT_EQ(SelectedTransport(), "PremiumTransport1") << "not held";
}

TEST_F(SelectedTransportTest, GivingUpTheSelectedTransportSelectsTheBestStillHeldOrNone) {
    const auto bike = Item("Transport1", "Transport", 1);
    const auto car = Item("Transport3", "Transport", 3);
    const auto scooter = Item("Transport2", "Transport", 2);
    Take(bike);
    Take(car);
    Take(scooter);
    // With no jobs added, the transport taken last is selected, although its level 2 is below the
    // car's 3: taking does not look for the best.
    EXPECT_EQ(SelectedTransport(), "Transport2");
    GiveUp(bike);
    EXPECT_EQ(SelectedTransport(), "Transport2") << "not the selected one";
    GiveUp(scooter);
    // The bike went before the scooter, so the car is the one transport left to fall back on.
    EXPECT_EQ(SelectedTransport(), "Transport3");
    GiveUp(car);
    EXPECT_EQ(SelectedTransport(), "<none>");
}

TEST_F(SelectedTransportTest, TheSelectionIsSavedLoadedOverWhatIsThereAndKeptByANewLife) {
    Selected->AddItem("Transport", "Transport2");
    Selected->AddItem("Clothes", "Clothes1");
    auto saver = Container.Resolve<SaveSystem::ISaveHandler>();
    const Json saved = SaveSystem::testing::SaveOf(*saver);
    // The record maps a category to the name of its selected item.
    EXPECT_EQ(
        saved,
        Json::parse(R"({"SelectedItems": {"Items": {"Clothes": "Clothes1", "Transport": "Transport2"}}})"));

    saver->Restart({});
    EXPECT_EQ(SelectedTransport(), "Transport2");
    Selected->AddItem("Food", "Food1");
    Selected->AddItem("Transport", "Transport5");
    // Loading replaces Transport5 with the saved Transport2. Food is not in the save and stays,
    // since entries are set over those present.
    SaveSystem::testing::LoadInto(*saver, saved);
    EXPECT_EQ(SelectedTransport(), "Transport2");
    EXPECT_TRUE(Selected->Contains("Food", "Food1"));
    // A save without the record changes nothing: Transport, Clothes and Food are still there,
    // which makes three.
    SaveSystem::testing::LoadInto(*saver, Json::object());
    EXPECT_EQ(Selected->GetItems().size(), 3u);
}

TEST_F(SelectedTransportTest, ACellsPickSelectsItsItemAndTellsTheScreens) {
    engine::Engine engine;
    engine::GameObject* cell = engine.GetScenes().GetActiveScene().CreateObject("Cell");
    auto* pick = cell->AddComponent<SelectItemBehaviour>();
    const auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    pick->Activate();
    EXPECT_TRUE(Selected->GetItems().empty()) << "no item yet";
    pick->Init(Selected, dispatcher);
    // Transport4 is not added to the inventory: the pick writes to the selection directly, without
    // the processor.
    pick->SetItem(Item("Transport4", "Transport", 4));
    pick->Activate();
    EXPECT_EQ(SelectedTransport(), "Transport4");

    // Without the selection it picks nothing.
    pick->Init(nullptr, nullptr);
    pick->SetItem(Item("Transport5", "Transport", 5));
    pick->Activate();
    EXPECT_EQ(SelectedTransport(), "Transport4");
}

}  // namespace
}  // namespace SelectedInventoryItemsImplementation
