/*
 * Checks how dates are formatted and how the provider behaviours turn the game's models into
 * values, events and visibility. Most tests create one behaviour on a fresh object, let a frame
 * pass for its first report, then change the model and post the dispatcher for the next one.
 * Models are bound in the world's container before the behaviour that reads them is created;
 * leaving one out tests the behaviour without it. The date label runs under a real day loop
 * instead, and the bequest installer is tested on a bare container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/items/GameDate.h"
#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "core/loop/Calendar.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/GameDates.h"
#include "core/loop/GameLoop.h"
#include "core/loop/GameLoopExecutor.h"
#include "core/loop/Ticker.h"
#include "core/loop/TickerBehaviour.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "ui/providers/BequestInstaller.h"
#include "ui/providers/DateFormatter.h"
#include "ui/providers/ValueProviders.h"
#include "ui/providers/testing/FormattedWorld.h"

namespace GameView {
namespace {

using GameView::Testing::FormattedWorld;

// The result is used unchecked, so only dates that exist may be passed.
GameCore::GameDate Date(int y, int m, int d) {
    return *GameCore::GameDates::FromYmd(y, m, d);
}

TEST(DateFormatterTest, ArabicPrintsEnglishDigitsDayMonthYear) {
    DateFormatter formatter;
    // Arabic is first in the list, yet the culture and digits are English; only the fixed order of
    // day, month and year sets it apart from the English format.
    formatter.OnLoaded({"ar", "en"});
    EXPECT_EQ(formatter.GetCulture().Name(), "en");
    EXPECT_EQ(formatter.GetFormat(), "dd/MM/yyyy");
    EXPECT_EQ(formatter.Print(Date(2024, 5, 7)), "07/05/2024");
}

TEST(DateFormatterTest, ThaiUsesTheGamesMonthNames) {
    DateFormatter formatter;
    formatter.OnChanged({"th"});
    const std::string printed = formatter.Print(Date(2024, 5, 7));
    // MMMM stands for the month's full name, so this checks the pattern and the next line the name
    // put in its place.
    EXPECT_NE(formatter.GetFormat().find("MMMM"), std::string::npos) << formatter.GetFormat();
    EXPECT_NE(printed.find("พฤษภาคม"), std::string::npos) << printed;
}

TEST(DateFormatterTest, EnglishPrintsTheLongDateWithoutAWeekday) {
    DateFormatter formatter;
    // The format before any language has been loaded.
    EXPECT_EQ(formatter.GetFormat(), "d MMM, yyyy");
    formatter.OnLoaded({"en"});
    const std::string printed = formatter.Print(Date(2024, 5, 7));
    EXPECT_NE(printed.find("May"), std::string::npos) << printed;
    EXPECT_NE(printed.find("2024"), std::string::npos) << printed;
    // 7 May 2024 is a Tuesday, so a weekday left in the pattern would show up as this word.
    EXPECT_EQ(printed.find("Tuesday"), std::string::npos) << printed;
    // No language keeps the format shown.
    formatter.OnChanged({});
    EXPECT_EQ(formatter.Print(Date(2024, 5, 7)), printed);
}

TEST(DateFormatterTest, ChoosesTheFirstPatternWithoutAWeekdayPreferringAFullYear) {
    struct Case {
        std::vector<std::string> Patterns;
        std::string Expected;
    };
    // In the first case every pattern has a weekday, so the default is used, as it is for the
    // empty list. In the second the only pattern with a year and no weekday wins, though its year
    // is short. In the third the short year is passed over for the first full one, and the later
    // full one doesn't replace it.
    const Case cases[] = {
        {{"dddd, d MMMM yyyy", "ddd d MMM yyyy"}, "d MMM, yyyy"},
        {{"dddd d", "d MMMM yy", "MMMM d"}, "d MMMM yy"},
        {{"dddd, yyyy", "d MMMM yy", "d MMMM yyyy", "yyyy MMMM d"}, "d MMMM yyyy"},
        {{}, "d MMM, yyyy"},
    };
    for (const Case& c : cases) {
        // The lists hold 2, 3, 4 and 0 patterns, so the count printed on a failure tells which
        // case it was.
        EXPECT_EQ(DateFormatter::ChooseFormat(c.Patterns), c.Expected) << c.Patterns.size();
    }
}

// Lets the day loop run on for as long as the test ticks it.
class NeverOver final : public GameCore::GameLoop::IGameOver {
public:
    bool IsGameFinished() const override { return false; }
};

// The date label under a running day loop: one game day per second.
TEST(DateLabelTest, TheDateTextAdvancesADayASecond) {
    FormattedWorld world;
    auto calendar = std::make_shared<GameCore::Calendar>();
    calendar->Set(Date(2024, 5, 30), Date(2024, 5, 30));
    auto loop = std::make_shared<GameCore::GameLoop>(calendar, std::make_shared<NeverOver>());
    loop->AddComponent(std::make_shared<GameCore::CalendarComponent>());
    // The 1.0 is the length of a game day in seconds, which the tick lengths below are chosen
    // around.
    auto ticker = std::make_shared<Ticker>(std::make_shared<GameCore::GameLoopExecutor>(loop, 1.0), calendar,
                                           world.Dispatcher);
    world.Container.Bind<GameCore::Calendar>().FromInstance(calendar);
    world.Engine->GetTemplates().Register("Prefabs/TestDate", [](engine::GameObject& root) {
        root.AddComponent<TickerBehaviour>();
        // Both parts sit on one object, so the test can read the label from the object it created.
        root.AddComponent<DateFormatterBehaviour>()->m_Label = root.AddComponent<engine::widgets::Text>();
    });
    engine::GameObject* label = world.Create("Prefabs/TestDate");
    // The ticker is handed over by the test, before the first frame runs.
    label->GetComponent<TickerBehaviour>()->Init(ticker);
    auto text = [&] { return label->GetComponent<engine::widgets::Text>()->GetText(); };

    world.TickSeconds(FormattedWorld::Frame);
    EXPECT_EQ(text(), world.Dates->Print(Date(2024, 5, 30)));
    // The time so far is 0.9 seconds and one frame, still short of a full day.
    world.TickSeconds(0.9f);
    EXPECT_EQ(text(), world.Dates->Print(Date(2024, 5, 30)));
    // Now just past one second, so the first day has gone by.
    world.TickSeconds(0.15f);
    EXPECT_EQ(text(), world.Dates->Print(Date(2024, 5, 31)));
    // The time left over from the last day is kept, so one more second gives exactly one more day,
    // here across the end of May.
    world.TickSeconds(1.0f);
    EXPECT_EQ(text(), world.Dates->Print(Date(2024, 6, 1)));
    // A change of language shows at the next day.
    world.Dates->UpdateFormat("ar");
    // About 2.55 seconds in all: the third day isn't over, and the label still has the old format.
    world.TickSeconds(0.5f);
    EXPECT_NE(text(), "01/06/2024");
    // About 3.15 seconds in all: the day changes and the label is printed in the new format.
    world.TickSeconds(0.6f);
    EXPECT_EQ(text(), "02/06/2024");
}

// The providers on one object, wired to what the test reads.
class ProvidersTest : public testing::Test {
protected:
    // Each call registers the same path again for its own type and creates the object at once, so
    // the object gets the type just asked for. The world owns the component returned. Listeners
    // added before the next tick catch its first report.
    template <class T>
    T* Create() {
        world.Engine->GetTemplates().Register("Prefabs/TestProvider",
                                              [](engine::GameObject& root) { root.AddComponent<T>(); });
        return world.Create("Prefabs/TestProvider")->GetComponent<T>();
    }

    FormattedWorld world;
};

// Nothing is bound here beyond what the world itself brings, so the providers have to do without
// their models.
TEST_F(ProvidersTest, WithoutTheirModelsProvidersGiveZeros) {
    std::vector<std::pair<float, bool>> health;
    auto* welfare = Create<WelfareProviderBehaviour>();
    welfare->m_OnHealthChanged.AddListener([&](float v, bool a) { health.emplace_back(v, a); });
    auto* stars = Create<MetaBalanceProviderBehaviour>();
    auto* coins = Create<BalanceProviderBehaviour>();
    auto* bequest = Create<BequestProviderBehaviour>();
    world.TickSeconds(FormattedWorld::Frame);
    world.Dispatcher->Post();
    EXPECT_EQ(stars->GetValue(), 0u);
    EXPECT_EQ(coins->GetValue(), ProjectUtils::BigNumber());
    EXPECT_EQ(bequest->GetValue(), ProjectUtils::BigNumber());
    // One report comes with the first frame and one with the post, although the value is zero both
    // times; the flag is false only for the first.
    ASSERT_EQ(health.size(), 2u);
    EXPECT_EQ(health[0], std::make_pair(0.0f, false));
    EXPECT_EQ(health[1], std::make_pair(0.0f, true));
}

TEST_F(ProvidersTest, WelfareGivesHealthThenHappinessAsFractions) {
    auto group = std::make_shared<GameCore::WelfareGroup>();
    // Levels run in percent: 25 is reported as 0.25 and 90 as 0.9.
    group->Health()->Set(25);
    group->Happiness()->Set(90);
    world.Container.Bind<GameCore::WelfareGroup>().FromInstance(group);
    std::vector<std::string> calls;
    auto* welfare = Create<WelfareProviderBehaviour>();
    welfare->m_OnHealthChanged.AddListener(
        [&](float v, bool a) { calls.push_back("health " + std::to_string(v)); });
    welfare->m_OnHappinessChanged.AddListener(
        [&](float v, bool a) { calls.push_back("happiness " + std::to_string(v)); });
    world.TickSeconds(FormattedWorld::Frame);
    // Comparing the whole list checks the order and also that each value is reported just once;
    // std::to_string prints six decimals.
    EXPECT_EQ(calls, (std::vector<std::string>{"health 0.250000", "happiness 0.900000"}));
}

// An item with a fixed name, category and level, enough to be held in an inventory.
class HeldItem final : public GameCore::IInventoryItem {
public:
    HeldItem(std::string name, std::string category, std::uint32_t level)
        : m_Name(std::move(name)), m_Category(std::move(category)), m_Level(level) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return m_Level; }

private:
    std::string m_Name;
    std::string m_Category;
    std::uint32_t m_Level;
};

// A bequest whose value the test chooses.
class FixedBequest final : public BequestProviderBehaviour::IBequest {
public:
    explicit FixedBequest(double value) : m_Value(value) {}
    ProjectUtils::BigNumber Value() const override { return m_Value; }
    ProjectUtils::BigNumber m_Value;
};

TEST_F(ProvidersTest, TheBequestShowsOnlyWhenThereIsOne) {
    // Created while no bequest is bound, which must hide the object just as a value of zero does
    // below.
    auto* hidden = Create<BequestVisibilityBehaviour>();
    world.TickSeconds(FormattedWorld::Frame);
    EXPECT_FALSE(hidden->GetGameObject().IsActiveSelf());

    world.Container.Bind<BequestProviderBehaviour::IBequest>().FromInstance(
        std::make_shared<FixedBequest>(0.0));
    // A second object is needed, created after the binding, to see the zero value.
    auto* zero = Create<BequestVisibilityBehaviour>();
    world.TickSeconds(FormattedWorld::Frame);
    EXPECT_FALSE(zero->GetGameObject().IsActiveSelf());
}

TEST_F(ProvidersTest, APositiveBequestIsShown) {
    // The fixture is new for each test, so this binding doesn't meet the zero one above.
    world.Container.Bind<BequestProviderBehaviour::IBequest>().FromInstance(
        std::make_shared<FixedBequest>(10.0));
    auto* shown = Create<BequestVisibilityBehaviour>();
    world.TickSeconds(FormattedWorld::Frame);
    EXPECT_TRUE(shown->GetGameObject().IsActiveSelf());
}

TEST_F(ProvidersTest, BestHeldItemsAreReportedOnceAndThenOnlyWhenTheyChange) {
    auto inventory = std::make_shared<GameCore::Inventory>();
    world.Container.Bind<GameCore::Inventory>().FromInstance(inventory);
    std::vector<std::string> reports;
    auto* provider = Create<CharacterInventoryProviderBehaviour>();
    // The nodes are added before the first frame, and the first reports come in the same order.
    for (const char* category : {"Clothes", "Transport"}) {
        provider->AddNode(category).OnItemChanged.AddListener(
            [&](const std::string& c, const std::string& name) { reports.push_back(c + "=" + name); });
    }
    world.TickSeconds(FormattedWorld::Frame);
    // Each category is reported once at the start even with nothing held, with no name after the
    // equals sign, so a view can show its empty state.
    EXPECT_EQ(reports, (std::vector<std::string>{"Clothes=", "Transport="}));
    // A post with no change in the inventory adds no report.
    world.Dispatcher->Post();
    EXPECT_EQ(reports.size(), 2u);

    inventory->AddItem(std::make_shared<HeldItem>("Bike", "Transport", 1));
    world.Dispatcher->Post();
    EXPECT_EQ(reports, (std::vector<std::string>{"Clothes=", "Transport=", "Transport=Bike"}));
    // Two changes before one post give a single report of the outcome; the moment when both were
    // held isn't told.
    inventory->AddItem(std::make_shared<HeldItem>("Car", "Transport", 2));
    inventory->RemoveItem("Bike");
    world.Dispatcher->Post();
    // Losing the last item of a category is a change too and is reported without a name.
    inventory->RemoveItem("Car");
    world.Dispatcher->Post();
    EXPECT_EQ(reports, (std::vector<std::string>{"Clothes=", "Transport=", "Transport=Bike", "Transport=Car",
                                                 "Transport="}));
}

}  // namespace
}  // namespace GameView

namespace ProjectConfig {
namespace {

TEST(BequestInstallerTest, TheBequestIsTheBalanceTimesTheMultiplierAndHiddenInTheGame) {
    di::Container container;
    auto balance = std::make_shared<GameCore::Balance>();
    balance->Set(ProjectUtils::BigNumber(1001));
    container.Bind<GameCore::Balance>().FromInstance(balance);
    // Settings made without a multiplier give a bequest of zero despite the balance of 1001, and
    // zero is what keeps it hidden.
    container.Bind<ProjectUtils::BequestSettings>().FromInstance(
        std::make_shared<ProjectUtils::BequestSettings>());
    container.Install<BequestInstaller>();
    EXPECT_EQ(container.Resolve<GameView::BequestProviderBehaviour::IBequest>()->Value(),
              ProjectUtils::BigNumber());

    // Made directly, with a multiplier of its own: 1001 * 0.5 is 500.5, and the fraction is
    // dropped. The odd balance is what makes the rounding visible.
    BequestInstaller::Bequest half(balance, std::make_shared<ProjectUtils::BequestSettings>(0.5));
    EXPECT_EQ(half.Value(), ProjectUtils::BigNumber(500));
}

}  // namespace
}  // namespace ProjectConfig
