/*
 * Checks the welfare info cell and the components that show a service's cost, effect, cooldown and
 * availability. One fixture holds the core with its localization and builds info cells by hand;
 * the other runs a bare engine with an empty scene and small fakes in place of the activator, the
 * service and the timer. The tests set up widgets and listeners first, then hand over an item, and
 * tick the engine where a component reacts to time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/life/testing/CoreLife.h"
#include "engine/Behaviour.h"
#include "ui/items/activation/IActivator.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/items/model/Item.h"
#include "ui/items/testing/ItemsCore.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/views/ITimerComponent.h"
#include "ui/items/welfare/WelfareInfoFormatter.h"
#include "ui/items/welfare/WelfareInfoItem.h"
#include "ui/items/welfare/WelfareInfoItemBehaviour.h"
#include "ui/items/welfare/WelfareInfoSpriteAtlas.h"
#include "ui/items/welfare/services/CostFormatterBehaviour.h"
#include "ui/items/welfare/services/CostProviderBehaviour.h"
#include "ui/items/welfare/services/CostVisibilityBehaviour.h"
#include "ui/items/welfare/services/DailyUpdateActivatorBehaviour.h"
#include "ui/items/welfare/services/DailyUpdateTimerItemBehaviour.h"
#include "ui/items/welfare/services/EffectFormatterBehaviour.h"
#include "ui/items/welfare/services/EffectIconBehaviour.h"
#include "ui/items/welfare/services/EffectProviderBehaviour.h"
#include "ui/items/welfare/services/WelfareEffect.h"
#include "ui/items/welfare/services/WelfareItem.h"

namespace ItemsView {
namespace {

using GameCore::WelfareType;

// One row of the table: the monthly change that goes in, and the value text and icon path expected
// out. Name becomes part of the test's name, so it must be unique and made of letters and digits.
struct DynamicCase {
    const char* Name;
    WelfareType Type;
    double PerMonth;
    const char* Value;
    const char* Icon;
};

// The English texts of the game, a welfare dynamic of fixed monthly changes and the info cell.
class WelfareInfoTest : public ::testing::TestWithParam<DynamicCase> {
protected:
    // The list holds a single source and no boosters, so the given type changes by perMonth and
    // the other types read 0. The 0.8 is the critical level that the info text shows as 80%.
    std::shared_ptr<GameCore::WelfareDynamic> Dynamic(WelfareType type, double perMonth) {
        return std::make_shared<GameCore::WelfareDynamic>(
            std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{
                std::make_shared<GameCore::Testing::FixedWelfareDynamic>(type, perMonth)},
            std::vector<std::shared_ptr<GameCore::IWelfareBooster>>{}, 0.8);
    }

    // Builds a cell without a prefab: the widgets are attached before Init, and the formatter
    // shares the cell's dynamic. Nothing is written yet on return; a test must set an item or tick
    // the engine so that Start runs.
    WelfareInfoItemBehaviour* Cell(std::shared_ptr<GameCore::WelfareDynamic> dynamic) {
        engine::GameObject* object = Core.Engine.GetScenes().GetActiveScene().CreateObject("Info");
        auto* cell = object->AddComponent<WelfareInfoItemBehaviour>();
        cell->m_InfoLabel = object->CreateChild("Info")->AddComponent<engine::widgets::Text>();
        cell->m_ValueLabel = object->CreateChild("Value")->AddComponent<engine::widgets::Text>();
        cell->m_Icon = object->CreateChild("Icon")->AddComponent<engine::widgets::Image>();
        cell->Init(std::make_shared<WelfareInfoFormatter>(Core.Localization, dynamic),
                   std::make_shared<WelfareInfoSpriteAtlas>(std::string(WelfareInfoSpriteAtlas::DefaultPath)),
                   dynamic);
        return cell;
    }

    // The test framework creates a new fixture for each test, so scenes and bindings don't carry
    // over.
    ItemsViewIntegration::Testing::ItemsCore Core;
};

TEST_P(WelfareInfoTest, TheCellShowsTheMonthlyChangeAndItsIcon) {
    const DynamicCase& c = GetParam();
    WelfareInfoItemBehaviour* cell = Cell(Dynamic(c.Type, c.PerMonth));
    // Setting the item redraws at once, so no tick is needed before reading the widgets.
    cell->SetItem(std::make_shared<WelfareInfoItem>(c.Type));
    EXPECT_EQ(cell->m_ValueLabel->GetText(), c.Value);
    EXPECT_EQ(cell->m_Icon->GetSprite(), c.Icon);
}

// -2.24 is 22.4 tenths and rounds down to 2.2, while -0.25 is exactly 2.5 tenths, a tie that goes
// away from zero to 0.3. Zero takes the plus sign and the normal icon. Life time is multiplied by
// 12, so -0.5 a month reads -6, without a decimal, and its icon stays the same although the value
// falls.
INSTANTIATE_TEST_SUITE_P(Values, WelfareInfoTest,
                         ::testing::Values(DynamicCase{"FallingHealth", WelfareType::Health, -2.24,
                                                       "-2.2 per month", "Icons/Welfare/HealthLow"},
                                           DynamicCase{"SteadyHealth", WelfareType::Health, 0.0,
                                                       "+0 per month", "Icons/Welfare/Health"},
                                           DynamicCase{"RisingHappiness", WelfareType::Happiness, 1.5,
                                                       "+1.5 per month", "Icons/Welfare/Happiness"},
                                           DynamicCase{"RoundedAwayFromZero", WelfareType::Happiness, -0.25,
                                                       "-0.3 per month", "Icons/Welfare/HappinessLow"},
                                           DynamicCase{"LifeTimePerYear", WelfareType::LifeTime, -0.5,
                                                       "-6 months per year", "Icons/Welfare/LifeTime"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Runs without a parameter although the fixture is parameterized, so GetParam must not be called
// here.
TEST_F(WelfareInfoTest, TheInfoTextNamesTheCriticalLevelOfTheCore) {
    // This dynamic comes from the core's own bindings, not from the fixture's helper, so the 80%
    // checks the level that is really bound.
    auto bound = Core.Get<GameCore::WelfareDynamic>();
    WelfareInfoFormatter formatter(Core.Localization, bound);
    EXPECT_EQ(formatter.GetInfo(WelfareType::Health),
              "Health changes every month. Below 80% it becomes critical.");
    EXPECT_EQ(formatter.GetInfo(WelfareType::Happiness),
              "Happiness changes every month. Below 80% it becomes critical.");

    // Only happiness has a change in this dynamic; health therefore reads 0 at the end of the
    // test.
    WelfareInfoItemBehaviour* cell = Cell(Dynamic(WelfareType::Happiness, -1.0));
    // Writing the field directly skips the redraw that SetWelfareType would do, which leaves the
    // first text to Start.
    cell->m_WelfareType = WelfareType::Happiness;
    // The first tick starts the cell. Start fills the info label and leaves the value label empty,
    // which the check after the food item relies on.
    Core.Engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(cell->m_InfoLabel->GetText(), "Happiness changes every month. Below 80% it becomes critical.")
        << "written when the cell starts";
    cell->SetItem(std::make_shared<Item>("Food1", "Food"));
    EXPECT_EQ(cell->m_ValueLabel->GetText(), "") << "another item changes nothing";
    cell->SetItem(std::make_shared<WelfareInfoItem>(WelfareType::Health));
    EXPECT_EQ(cell->m_InfoLabel->GetText(), "Health changes every month. Below 80% it becomes critical.");
    EXPECT_EQ(cell->m_ValueLabel->GetText(), "+0 per month");
}

// The icon follows the raw sign, not the rounded text: -0.01 is shown as "-0" but still selects
// the low variant. Life time ignores the sign.
TEST(WelfareInfoItemTest, NamesAndIconPaths) {
    EXPECT_EQ(WelfareInfoItem(WelfareType::Health).Name(), "HealthInfo");
    EXPECT_EQ(WelfareInfoItem(WelfareType::Happiness).Category(), "WelfareInfo");
    const WelfareInfoSpriteAtlas atlas("Folder");
    EXPECT_EQ(atlas.GetResourcesPath(WelfareType::LifeTime, -3.0), "Folder/LifeTime");
    EXPECT_EQ(atlas.GetResourcesPath(WelfareType::Happiness, -0.01), "Folder/HappinessLow");
}

// An activator whose answer the test flips by hand and which records the names of the items it was
// asked to activate.
class Availability final : public IActivator {
public:
    bool IsAvailable(const ItemPtr&) const override { return Available; }
    void Activate(const ItemPtr& item) override { Activated.push_back(item->Name()); }
    bool Available = false;
    std::vector<std::string> Activated;
};

// A service whose cooldown is null until a test assigns Timer; cost and effect stay those of the
// base class.
class Service final : public WelfareItem {
public:
    Service() : WelfareItem("Doctor1", "Health") {}
    std::shared_ptr<TimerView::ITimer> Cooldown() const override { return Timer; }
    std::shared_ptr<TimerView::ITimer> Timer;
};

// Changing Days alters the time left while the timer object stays the same, which lets a test tell
// a changed value from a changed pointer.
class Countdown final : public TimerView::ITimer {
public:
    bool IsActive() const override { return Days > 0; }
    ProjectUtils::Duration PeriodsRemain() const override { return ProjectUtils::Duration::Days(Days); }
    std::uint32_t Days = 3;
};

// Keeps every delivery, null and repeated timers included, so the length of Seen tells how often
// the view was told.
class SeenTimer final : public engine::Behaviour, public TimerView::ITimerComponent {
public:
    void SetTimer(std::shared_ptr<TimerView::ITimer> timer) override { Seen.push_back(timer); }
    std::vector<std::shared_ptr<TimerView::ITimer>> Seen;
};

// Needs no core, localization or bindings; the components get what they need from the test itself.
class WelfareItemComponentsTest : public ::testing::Test {
protected:
    WelfareItemComponentsTest() {
        // The scene has to be registered before it can be loaded by name, and Object needs an
        // active scene to create into.
        m_Engine.GetScenes().Register("Main", [](engine::Scene&) {});
        m_Engine.GetScenes().Load("Main");
    }
    engine::GameObject* Object(const char* name) {
        return m_Engine.GetScenes().GetActiveScene().CreateObject(name);
    }
    engine::Engine m_Engine;
};

TEST_F(WelfareItemComponentsTest, AvailabilityIsRaisedOnceAndThenOnlyWhenItFlips) {
    auto activator = std::make_shared<Availability>();
    auto* component = Object("Cell")->AddComponent<DailyUpdateActivatorBehaviour>();
    component->Init(std::shared_ptr<IActivator>(activator));
    std::vector<bool> raised;
    // Listening starts before the item is set, so the initial value can't be missed.
    component->m_OnValueChanged.AddListener([&](bool value) { raised.push_back(value); });
    component->SetItem(std::make_shared<Service>());
    m_Engine.Tick(0.1f);
    m_Engine.Tick(0.1f);
    // Two ticks with the same answer give a single false: the first value is announced even though
    // it is false, and the repeat is silent.
    EXPECT_EQ(raised, std::vector<bool>{false});
    activator->Available = true;
    m_Engine.Tick(0.1f);
    m_Engine.Tick(0.1f);
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
    // Activation passes on the item set earlier, as the recorded name shows.
    component->Activate();
    EXPECT_EQ(activator->Activated, std::vector<std::string>{"Doctor1"});
}

TEST_F(WelfareItemComponentsTest, TheCooldownGoesToTheTimerViewsWhenItChanges) {
    engine::GameObject* cell = Object("Cell");
    auto* component = cell->AddComponent<DailyUpdateTimerItemBehaviour>();
    engine::GameObject* hidden = cell->CreateChild("Timer");
    auto* view = hidden->AddComponent<SeenTimer>();
    // The view's object is switched off to show that delivery doesn't depend on it being active.
    hidden->SetActive(false);
    auto item = std::make_shared<Service>();
    auto timer = std::make_shared<Countdown>();
    item->Timer = timer;
    component->SetItem(item);
    m_Engine.Tick(0.1f);
    ASSERT_EQ(view->Seen.size(), 1u) << "inactive views are told too, once while nothing changes";
    EXPECT_EQ(view->Seen[0], timer);
    // Same timer object, one day less: the change in remaining time alone causes a second
    // delivery.
    timer->Days = 2;
    m_Engine.Tick(0.1f);
    EXPECT_EQ(view->Seen.size(), 2u);
    // An item that is no service has no cooldown. The views get null straight away, without a
    // tick, so that the previous timer doesn't stay on show.
    component->SetItem(std::make_shared<Item>("HealthInfo", "WelfareInfo"));
    ASSERT_EQ(view->Seen.size(), 3u);
    EXPECT_EQ(view->Seen[2], nullptr);
}

TEST_F(WelfareItemComponentsTest, CostAndEffectViews) {
    auto* cost = Object("Cost")->AddComponent<CostVisibilityBehaviour>();
    // The component switches its own object off for a zero cost and must be able to switch it on
    // again for a later one.
    cost->SetCost(ProjectUtils::BigNumber::Zero);
    EXPECT_FALSE(cost->GetGameObject().IsActiveSelf());
    cost->SetCost(ProjectUtils::BigNumber(50.0));
    EXPECT_TRUE(cost->GetGameObject().IsActiveSelf());

    auto* icon = Object("Effect")->AddComponent<EffectIconBehaviour>();
    icon->m_Target = icon->GetGameObject().CreateChild("Icon")->AddComponent<engine::widgets::Image>();
    // Icons are looked up by the effect's type name; life time is left out on purpose for the
    // check below.
    icon->m_Icons = {{"Health", "heart"}, {"Happiness", "smile"}};
    icon->SetEffect({"Happiness", 5.0});
    EXPECT_EQ(icon->m_Target->GetSprite(), "smile");
    EXPECT_TRUE(icon->m_Target->GetGameObject().IsActiveSelf());
    // Without a matching icon the sprite is cleared and the target hidden, so the smile of the
    // previous effect doesn't remain.
    icon->SetEffect({"LifeTime", 5.0});
    EXPECT_EQ(icon->m_Target->GetSprite(), "");
    EXPECT_FALSE(icon->m_Target->GetGameObject().IsActiveSelf());
    // By default the effect takes the service's category as its type, with an amount of 0.
    EXPECT_EQ(Service().GetEffect(), (WelfareEffect{"Health", 0.0}));
}

// A service with a cost chosen by the test, where 0 means free, and a fixed effect with a decimal.
class PricedService final : public WelfareItem {
public:
    explicit PricedService(double cost) : WelfareItem("Doctor2", "Health"), m_Cost(cost) {}
    ProjectUtils::BigNumber Cost() const override { return ProjectUtils::BigNumber(m_Cost); }
    WelfareEffect GetEffect() const override { return {"Health", 12.5}; }

private:
    double m_Cost;
};

// Wires two chains by hand: a provider reads the item and raises a value, a formatter turns it
// into text, and a listener stores that text. Setting the item on the cell reaches both providers.
TEST_F(WelfareInfoTest, CostAndEffectOfAServiceAsTextsAndIcons) {
    engine::GameObject* cell = Core.Engine.GetScenes().GetActiveScene().CreateObject("Service");
    auto* cost = cell->AddComponent<CostProviderBehaviour>();
    auto* costText = cell->AddComponent<CostFormatterBehaviour>();
    auto* effect = cell->AddComponent<EffectProviderBehaviour>();
    auto* effectText = cell->AddComponent<EffectFormatterBehaviour>();
    costText->Init(Core.Context, Core.Localization);
    // The placeholder is a localization key that reads "OK" in English, whereas the two formats
    // are given as plain patterns.
    costText->m_FreePlaceholder.m_LocalizationPattern = "GUI/Ok";
    costText->m_Format.m_LocalizationPattern = "{0} coins";
    effectText->Init(Core.Context, Core.Localization);
    effectText->m_Format.m_LocalizationPattern = "+{0}";
    // A start value that no formatter produces here, so a chain that never fires fails the checks.
    std::string costShown = "<none>";
    std::string effectShown = "<none>";
    // The listeners must be in place before the first SetItem, since the texts are expected right
    // after it.
    cost->m_OnValueChanged.AddListener(
        [&](const ProjectUtils::BigNumber& amount) { costText->UpdateText(amount); });
    costText->m_OnValueChanged.AddListener([&](const std::string& text) { costShown = text; });
    effect->m_OnValueChanged.AddListener([&](const WelfareEffect& value) { effectText->SetEffect(value); });
    effectText->m_OnValueChanged.AddListener([&](const std::string& text) { effectShown = text; });

    BaseItemsView::ItemsHelper::SetItem(*cell, ItemPtr(std::make_shared<PricedService>(40.0)));
    EXPECT_EQ(costShown, "40 coins");
    EXPECT_EQ(effectShown, "+12.5");
    BaseItemsView::ItemsHelper::SetItem(*cell, ItemPtr(std::make_shared<PricedService>(0.0)));
    EXPECT_EQ(costShown, "OK") << "a free service shows the placeholder";
    // The info item has neither cost nor effect: the cost text still reads as free, and the effect
    // goes from 12.5 back to 0.
    BaseItemsView::ItemsHelper::SetItem(*cell, ItemPtr(std::make_shared<Item>("HealthInfo", "WelfareInfo")));
    EXPECT_EQ(costShown, "OK");
    EXPECT_EQ(effectShown, "+0") << "no service: no effect";
}

}  // namespace
}  // namespace ItemsView
