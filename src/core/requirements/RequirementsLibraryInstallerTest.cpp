/*
 * Runs the cooldown and requirements installers over one container and checks the objects they
 * yield through their behaviour. The fixture keeps its own pointers to the balance, the inventory
 * group and the processors that it binds, so a test can change state directly and then read the
 * effect through resolved objects, or the other way round. Requirements are fetched once and asked
 * again after each change, which shows that they answer from current state. A last test builds a
 * cooldown by hand, without the container.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/settings/Library.h"
#include "core/catalogue/settings/Requirement.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/cooldown/IDurationInfo.h"
#include "core/cooldown/ItemsCooldownConfigurator.h"
#include "core/experience/Experience.h"
#include "core/items/CompletedEducationItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "core/items/ItemsFactory.h"
#include "core/items/SelectiveItemsProcessor.h"
#include "core/items/processors/InventoryItemsProcessor.h"
#include "core/items/processors/OneTimePaidItemsProcessor.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/money/Balance.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/NextJobDetector.h"
#include "core/queries/PremiumItemsInfo.h"
#include "core/quit/IQuitJobHandler.h"
#include "core/quit/Refound.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/Library.h"
#include "core/requirements/RequirementsLibraryInstaller.h"
#include "core/requirements/kinds/BalanceRequirement.h"
#include "core/requirements/kinds/RefoundPaymentRequirement.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/save/ISaveHandler.h"
#include "util/time/IServerTime.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ItemsRequirements {
namespace {

using ProjectUtils::BigNumber;

// The two installers over the core objects they need, bound as the game binds them.
class InstallersTest : public testing::Test {
protected:
    // The scene has to be registered before it can be loaded by name, and both steps come before
    // the Worker is created from the same engine. The processors get the same inventory and
    // balance objects that are bound below, so a price taken during a start shows up in the
    // balance the tests read.
    InstallersTest() {
        engine.GetScenes().Register("Main", [](engine::Scene&) {});
        engine.GetScenes().Load("Main");
        root->AddProcessor(std::make_shared<GameCore::InventoryItemsProcessor>(inventory));
        root->AddProcessor(std::make_shared<GameCore::OneTimePaidItemsProcessor>(balance));

        container.Bind<CoreItems::InventoryLibrary>().FromInstance(catalogue.Inventory);
        container.Bind<CoreItems::JobLibrary>().FromInstance(catalogue.Jobs);
        container.Bind<CoreItems::EducationLibrary>().FromInstance(catalogue.Education);
        container.Bind<GameItemsSettings::Library>().FromInstance(
            GameItemsSettings::CreateLibrary(*catalogue.Inventory, *catalogue.Education, *catalogue.Jobs));
        container.Bind<GameCore::Balance>().FromInstance(balance);
        container.Bind<GameCore::LifeTime>().AsSingle();
        container.Bind<GameCore::Inventory>().FromInstance(inventory);
        // Bound under its interfaces as well as its own type, so that months reported through
        // Experience reach code that asks only for an interface of it.
        container.BindInterfacesAndSelfTo<GameCore::Experience>().AsSingle();
        container.Bind<GameCore::Refound>().AsSingle();
        container.Bind<GameCore::WelfareGroup>().AsSingle();
        container.Bind<GameCore::IItemsProcessor>().FromInstance(root);
        // A separate object from the Inventory bound above: the library test puts its held item
        // into group->Main, not into inventory.
        container.Bind<GameCore::InventoryGroup>().FromInstance(group);
        container.Bind<GameCore::IItemsFactory>().FromInstance(
            GameCore::ItemsFactory::CreateDefault(catalogue.Inventory, catalogue.Jobs, catalogue.Education));
        container.Bind<GameCore::PremiumItemsInfo>().AsSingle();
        container.Bind<GameCore::NextJobDetector>().AsSingle();
        container.Bind<GameCore::ItemsStateResolver>().AsSingle();
        container.Bind<ProjectUtils::UpdateDispatcher>().AsSingle();
        container.Bind<ProjectUtils::Worker>().FromInstance(ProjectUtils::Worker::Create(engine));
        // No test moves this clock, so the first test ends its cooldown through the quit handler.
        container.Bind<ProjectUtils::IServerTime>().FromInstance(clock);

        // CooldownInfo and Cooldown, which the requirements library needs, are not bound by the
        // fixture itself and come from this installer. The optional cars collection stays unbound,
        // and the second test relies on that.
        container.Install<ItemsCooldown::ItemsCooldownConfigurator>();
        container.Install<RequirementsLibraryInstaller>();
    }

    GameCore::Testing::SmallCatalogue catalogue;
    engine::Engine engine;
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<GameCore::Balance> balance = std::make_shared<GameCore::Balance>();
    std::shared_ptr<GameCore::Inventory> inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<GameCore::InventoryGroup> group = std::make_shared<GameCore::InventoryGroup>();
    std::shared_ptr<GameCore::SelectiveItemsProcessor> root =
        std::make_shared<GameCore::SelectiveItemsProcessor>();
    // Declared last, so it is destroyed first, while the engine and the other members are still
    // alive.
    di::Container container;
};

// Follows one cooldown from start to quit, with the balance and a Food1 requirement as witnesses.
TEST_F(InstallersTest, TheCooldownIsOneObjectForEveryoneAndBlocksTheItems) {
    const auto controller = container.Resolve<ItemsCooldown::CooldownController>();
    const auto cooldown = container.Resolve<ItemsCooldown::Cooldown>();
    const auto library = container.Resolve<Library>();
    EXPECT_EQ(container.Resolve<Library>(), library);
    // Exactly one of each handler: a second registration of the same cooldown would save its state
    // or handle a quit twice.
    EXPECT_EQ(container.ResolveAll<SaveSystem::IPostSaveHandler>().size(), 1u);
    EXPECT_EQ(container.ResolveAll<SaveSystem::ISaveHandler>().size(), 1u);
    EXPECT_EQ(container.ResolveAll<GameCore::IQuitJobHandler>().size(), 1u);
    EXPECT_EQ(container.Resolve<ItemsCooldown::IDurationInfo>()->GetCooldownDuration("Food2"), 10u);
    EXPECT_TRUE(container.Resolve<ItemsCooldown::CooldownInfo>()->HasCooldownForItem("Transport2"));

    balance->Set(BigNumber(1000));
    const auto food = library->GetAggregateRequirement("Food1");
    EXPECT_TRUE(food->IsFullFilled());
    // The start takes 100 from the balance: 1000 before, 900 after.
    controller->Start("Transport1", 5);
    EXPECT_EQ(cooldown->GetItemName(), "Transport1");
    EXPECT_EQ(balance->Value(), BigNumber(900));
    // The requirement was fetched before the start and has now changed its answer, so a caller may
    // keep it and ask again.
    EXPECT_FALSE(food->IsFullFilled());

    // A quit of the job gives the held price back.
    container.ResolveAll<GameCore::IQuitJobHandler>().front()->OnQuit("Job1.1");
    // The quit names Job1.1, not the transport, yet the 100 comes back: 900 + 100 = 1000.
    EXPECT_EQ(balance->Value(), BigNumber(1000));
    EXPECT_TRUE(food->IsFullFilled());
}

// Checks which sources the library reads, then which kind of requirement it builds for a category.
TEST_F(InstallersTest, TheLibraryReadsTheHeldItemsInForceAndTheTransportRule) {
    const auto library = container.Resolve<Library>();
    // Job2.1 asks Education 1, three months in the row before it, and its fee.
    const auto job = library->GetAggregateRequirement("Job2.1");
    // The money and the education are in place before the first check, so the three missing months
    // are all that keeps the job closed. Once they are reported, nothing else changes and the job
    // opens.
    balance->Set(BigNumber(30));
    group->Main.AddItem(std::make_shared<GameCore::CompletedEducationItem>(
        catalogue.Education->GetItem("Education1"), "Education"));
    EXPECT_FALSE(job->IsFullFilled());
    container.Resolve<GameCore::Experience>()->ReportItem("AdditionalJob1.1", 3);
    EXPECT_TRUE(job->IsFullFilled());

    // Transport gets the refound kind of payment while food gets the plain balance one. The named
    // pointer keeps the requirement alive while it is cast.
    const RequirementPtr transport = library->GetBalanceRequirement("Transport2");
    EXPECT_NE(dynamic_cast<const RefoundPaymentRequirement*>(transport.get()), nullptr);
    EXPECT_NE(dynamic_cast<const BalanceRequirement*>(library->GetBalanceRequirement("Food2").get()),
              nullptr);
    // No collection in this game: a car entry is never met, 0 asks nothing.
    EXPECT_FALSE(library->GetRequirement(GameItemsSettings::Requirement{"Collection", 1})->IsFullFilled());
    // Value 1 becomes index 0 and yields a requirement, while value 0 yields null, so code that
    // uses the result must allow for null.
    EXPECT_EQ(library->GetRequirement(GameItemsSettings::Requirement{"Collection", 0}), nullptr);
}

// With a null clock the cooldown is neither available nor finished, so one answer can't be taken
// as the opposite of the other.
TEST(CooldownWithoutClockTest, WithoutAServerClockNothingStarts) {
    const ItemsCooldown::Cooldown cooldown(nullptr);
    EXPECT_FALSE(cooldown.IsAvailable());
    EXPECT_FALSE(cooldown.IsFinished());
}

}  // namespace
}  // namespace ItemsRequirements
