/*
 * Tests the bindings that two installers make, by resolving from a real container and checking
 * what the objects do. The first test needs no other bindings, while the fixture first binds by
 * hand what the main installer's objects depend on. Days are then driven through the resolved
 * ticker, and the item split through a post of the dispatcher, both seen in objects the fixture
 * holds itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "core/items/InventoryUpdator.h"
#include "core/items/ItemsFactory.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/loop/Calendar.h"
#include "core/loop/CalendarAnimationConfigurator.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/CalendarReporter.h"
#include "core/loop/GameLoop.h"
#include "core/loop/MainInstaller.h"
#include "core/loop/Ticker.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"

namespace GameCore {
namespace {

TEST(CalendarAnimationConfiguratorTest, TheReporterScreensFollowIsTheOneThatRunsEachDay) {
    di::Container container;
    container.Install<CalendarAnimationConfigurator>();
    const auto components = container.ResolveAll<GameLoop::IComponent>();
    ASSERT_EQ(components.size(), 1u);
    // Compares addresses: a second reporter would run each day without the listeners that screens
    // add to the one they resolve. The cast gives both sides the same pointer type.
    EXPECT_EQ(components[0].get(),
              static_cast<GameLoop::IComponent*>(container.Resolve<CalendarReporter>().get()));
}

// Keeps the loop running, so that only the clock decides how many days pass.
class NeverOver final : public GameLoop::IGameOver {
public:
    bool IsGameFinished() const override { return false; }
};

// What the core's game installer binds, made by hand.
class MainInstallerTest : public testing::Test {
protected:
    MainInstallerTest() {
        m_Calendar->Set(std::chrono::year{2024} / 1 / 30, std::chrono::year{2024} / 1 / 30);
        m_Loop->AddComponent(std::make_shared<CalendarComponent>());
        m_Container.Bind<Calendar>().FromInstance(m_Calendar);
        m_Container.Bind<GameLoop>().FromInstance(m_Loop);
        m_Container.Bind<Inventory>().FromInstance(m_Held);
        m_Container.Bind<InventoryGroup>().FromInstance(m_Group);
        m_Container.Bind<IExperience>().FromInstance(m_Experience);
        m_Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(m_Dispatcher);
        m_Container.Install<MainInstaller>();
    }

    std::shared_ptr<Calendar> m_Calendar = std::make_shared<Calendar>();
    std::shared_ptr<GameLoop> m_Loop = std::make_shared<GameLoop>(m_Calendar, std::make_shared<NeverOver>());
    std::shared_ptr<Inventory> m_Held = std::make_shared<Inventory>();
    std::shared_ptr<InventoryGroup> m_Group = std::make_shared<InventoryGroup>();
    std::shared_ptr<Testing::FakeExperience> m_Experience = std::make_shared<Testing::FakeExperience>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    di::Container m_Container;
};

TEST_F(MainInstallerTest, TheTickerRunsOneGameDayPerSecond) {
    const auto ticker = m_Container.Resolve<GameView::Ticker>();
    // 2.5 seconds make two days, 30 January to 1 February, and the half day stays collected.
    ticker->Update(2.5);
    EXPECT_EQ(m_Calendar->GetCurrentDate(), std::chrono::year{2024} / 2 / 1);
    // One shared executor: with two, pauses and collected time of one would not reach the other.
    EXPECT_EQ(m_Container.Resolve<GameLoopExecutor>().get(), m_Container.Resolve<GameLoopExecutor>().get());
}

TEST_F(MainInstallerTest, TheHeldItemsAreSplitBeforeTheScreensRefresh) {
    Testing::SmallCatalogue catalogue;
    const auto factory =
        ItemsFactory::CreateDefault(catalogue.Inventory, catalogue.Jobs, catalogue.Education);
    m_Held->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(factory->Create("Education1")));
    m_Held->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(factory->Create("Food1")));

    const auto observers = m_Container.ResolveAll<ProjectUtils::IUpdateDispatcher::IPriorityObserver>();
    ASSERT_EQ(observers.size(), 1u);
    EXPECT_EQ(observers[0]->Priority(), -100);
    // The split is already made before any post: the education item is held as temporal.
    EXPECT_EQ(m_Group->Temporal.GetAllItemsNames(), (std::vector<std::string>{"Education1"}));

    m_Dispatcher->AddObserver(observers[0].get());
    // With six periods recorded, the post below moves the education item from the temporal group
    // to the main one.
    m_Experience->Periods["Education1"] = 6;
    m_Dispatcher->Post();
    EXPECT_EQ(m_Group->Main.GetAllItemsNames(), (std::vector<std::string>{"Education1", "Food1"}));
}

}  // namespace
}  // namespace GameCore
