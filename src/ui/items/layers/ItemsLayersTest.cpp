/*
 * Tests which items the list layers show, which row they scroll to and how their cells are
 * recycled, by reading the object tree rather than drawn pixels. The fixture joins the layers'
 * navigator, list builders and templates to the game core, with a counting cell factory and stub
 * guards. A test usually changes the core with Core.Take, opens a location through Open, which
 * also runs one tick, and then reads the rows back by name or index. Where a nameless delimiter
 * leads the list it takes row 0, so the first item stands at row 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/jobs/JobBalanceDispatcher.h"
#include "core/guards/GuardStub.h"
#include "core/guards/GuardsInstaller.h"
#include "core/items/ItemsCategory.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "frame/objects/IInjectable.h"
#include "frame/objects/Injectable.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/navigation/InventorySection.h"
#include "shell/navigation/ToggleGroupInstaller.h"
#include "shell/scene/layers/WelfareLayerFactory.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/layers/BottomNavigationTemplate.h"
#include "ui/items/layers/InventoryLayerNavigator.h"
#include "ui/items/layers/ItemsLayerTemplates.h"
#include "ui/items/layers/ItemsLayersInstaller.h"
#include "ui/items/lists/DelimiterItem.h"
#include "ui/items/lists/ItemsListBehaviour.h"
#include "ui/items/lists/ItemsListBuilderBehaviour.h"
#include "ui/items/lists/ItemsListSectionsBuilderBehaviour.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/builders/IItemsListSectionsResolver.h"
#include "ui/items/lists/builders/ItemsListBuilderFactory.h"
#include "ui/items/lists/builders/ItemsListSectionsResolver.h"
#include "ui/items/lists/focus/ItemsListFocusInstaller.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"
#include "ui/items/model/Payment.h"
#include "ui/items/testing/ItemsCore.h"
#include "ui/items/welfare/WelfareInfoItem.h"

namespace GameView {
namespace {

using ItemsListView::ItemsLazyList;
using ItemsView::InventoryItem;
using State = ItemsView::InventoryItem::State;

// Plain cells of one height, counted, so that the test sees what the list creates and recycles.
class CountingCells final : public ItemsView::IItemsFactory {
public:
    static constexpr float CellHeight = 100.0f;
    explicit CountingCells(engine::Engine& engine) : m_Engine(engine) {}

    // Delimiters and cells need different ids because they differ in height and Set never resizes:
    // a 20-high delimiter reused as a cell would keep the wrong size.
    std::string GetCacheID(const ItemsView::ItemPtr& item) override {
        return item->Category() == ItemsListView::DelimiterItem::CategoryName ? "Delimiter" : "Cell";
    }
    // The size is given here once, for the whole life of the object. Created counts delimiters as
    // well as cells, which the limits in the scrolling test allow for.
    engine::GameObject* Create(const ItemsView::ItemPtr& item) override {
        ++Created;
        engine::GameObject* cell = m_Engine.GetScenes().GetActiveScene().CreateObject(item->Name());
        cell->GetRectTransform().SetSizeDelta({360, GetHeight(item)});
        return cell;
    }
    // Renames the object and leaves its size alone, relying on GetCacheID to keep the two heights
    // apart.
    void Set(engine::GameObject& cell, const ItemsView::ItemPtr& item) override {
        ++Reused;
        cell.SetName(item->Name());
    }
    float GetHeight(const ItemsView::ItemPtr& item) override {
        return item->Category() == ItemsListView::DelimiterItem::CategoryName ? 20.0f : CellHeight;
    }

    // Both counters run from the fixture's construction and are never reset, so a test that wants
    // one step's share takes a copy first and compares against it.
    int Created = 0;
    int Reused = 0;

private:
    // Refers to the engine inside the fixture's Core, which is declared before Cells and so is
    // destroyed after the fixture lets go of them.
    engine::Engine& m_Engine;
};

class ItemsLayersTest : public ::testing::Test {
protected:
    // Cells and Cache already exist here, since members are initialised before the constructor's
    // body runs. The injector is set after the bindings, and no layer is created until a test
    // calls Open.
    ItemsLayersTest() {
        di::Container& c = Core.Life->Container;
        c.Bind<ItemsView::IItemsFactory>().FromInstance(Cells);
        c.Bind<ProjectUtils::GameObjectsCache>().FromInstance(Cache);
        c.Bind<ItemsListView::IItemsListBuilder>()
            .FromMethod([](di::Container& context) -> std::shared_ptr<ItemsListView::IItemsListBuilder> {
                return context.Instantiate<ItemsListView::ItemsListBuilderFactory>()
                    ->CreateItemsListBuilder();
            })
            .AsSingle();
        c.Bind<ItemsListView::IItemsListSectionsResolver>()
            .To<ItemsListView::ItemsListSectionsResolver>()
            .AsSingle();
        c.Install<ItemsListView::ItemsListFocusInstaller>();
        c.Install<ItemsLayersInstaller>();
        // Every job level's tab is open.
        for (int section = 1; section < 7; ++section) {
            c.Bind<GameCore::IGuard>().FromInstance(
                std::make_shared<GameCore::GuardStub>(ItemsDefinition::ItemsCategory::JobSection(section)));
        }
        GameCore::GuardsInstaller::BindGuard(c);
        engine::GameObject* parked = Core.Engine.GetScenes().GetActiveScene().CreateObject("Cache");
        // The parent given to the cache is inactive, so whatever is parked beneath it is inactive
        // in the hierarchy too.
        parked->SetActive(false);
        Cache->SetContainer(parked);
        Core.Engine.SetInjector(ProjectUtils::MakeComponentInjector(c));
        ItemsLayerTemplates::Register(Core.Engine.GetTemplates());
    }

    // Opens a location the way the game would: the first call for a layer instantiates its
    // template and reports Created, later calls reuse the same object and report Active. A pointer
    // from an earlier Open therefore stays good, but shows the newest list.
    engine::GameObject* Open(GameLayer layer, const std::string& section, const std::string& item = {}) {
        const bool welfare = layer == GameLayer::Health || layer == GameLayer::Happiness;
        const std::string path = welfare ? std::string(WelfareLayerFactory::Path)
                                         : "Prefabs/" + std::string(GameLayerName(layer)) + "Layer";
        // Keyed by layer name, not by path, because Health and Happiness share one template path
        // and still need an object each. The reference lets the assignment below fill the map's
        // slot, which starts as null.
        engine::GameObject*& object = m_Layers[std::string(GameLayerName(layer))];
        GameLayerState state = GameLayerState::Active;
        if (!object) {
            object = Core.Engine.GetTemplates().Instantiate(path);
            state = GameLayerState::Created;
        }
        Core.Get<IGameLayerNavigator>()->OpenLocation(object->GetRectTransform(), state,
                                                      InventoryGameLocation(layer, section, item));
        // One frame passes before the caller looks at the rows, tabs and scroll position.
        Core.Engine.Tick(1.0f / 60.0f);
        return object;
    }

    // Presses and releases at the centre of the object, found as the midpoint of two opposite
    // corners. Both events are queued before a single tick. A failed ASSERT leaves this helper but
    // not the test that called it.
    void Tap(engine::GameObject* layer, std::string_view path) {
        engine::GameObject* object = layer->Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto corners = object->GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Core.Engine.Tick(1.0f / 60.0f);
    }
    // The tabs whose panel shows the on look.
    static std::vector<std::string> TabsOn(engine::GameObject* layer) {
        // Names come in child order, and the tests compare the whole vector, so a second lit tab
        // fails just as a missing one does. The layer must still have its Tabs object, which is
        // used without a null check.
        std::vector<std::string> on;
        engine::GameObject* tabs = layer->Find("Tabs");
        for (int i = 0; i < tabs->GetChildCount(); ++i) {
            engine::GameObject* tab = tabs->GetChild(i);
            if (tab->Find("Panel")->GetComponent<engine::widgets::Image>()->GetSprite() ==
                ItemsLayerTemplates::TabOnSprite) {
                on.push_back(tab->GetName());
            }
        }
        return on;
    }
    // The layer must contain an ItemsLazyList, as the result is dereferenced unchecked.
    static ItemsLazyList& List(engine::GameObject* layer) {
        return *layer->GetComponentInChildren<ItemsLazyList>();
    }
    // Lists every row of the data, in sight or not. Delimiters are kept as empty names, so an
    // index here is also the row index that ExpectFocused takes.
    static std::vector<std::string> Keys(engine::GameObject* layer) {
        std::vector<std::string> names;
        for (const auto& row : List(layer).GetItems()) {
            names.push_back(row.Key->Name());
        }
        return names;
    }
    // Gives null both when no row has the name and when the row found is not an InventoryItem, so
    // callers assert the result before using it.
    static std::shared_ptr<const InventoryItem> Row(engine::GameObject* layer, const std::string& name) {
        for (const auto& row : List(layer).GetItems()) {
            if (row.Key->Name() == name) {
                return std::dynamic_pointer_cast<const InventoryItem>(row.Key);
            }
        }
        return nullptr;
    }
    // The row now at the top of the viewport.
    static int TopRow(engine::GameObject* layer) {
        ItemsLazyList& list = List(layer);
        for (int i = 0; i < list.GetItemsCount(); ++i) {
            if (list.GetItems()[i].BottomBound > list.GetScrollOffset() + 1.0f) {
                return i;
            }
        }
        return -1;
    }
    // The list stands on the row, as far as the content lets it scroll.
    static void ExpectFocused(engine::GameObject* layer, int index) {
        ItemsLazyList& list = List(layer);
        // A row near the end can't reach the top of the viewport. With content 500 high in a
        // viewport of 400 the limit is 100, so a row at 250 is expected at 100. The floor of zero
        // covers content shorter than the viewport and keeps the clamp's bounds in order.
        const float limit = std::max(list.GetScroll()->GetContent()->GetRect().Height -
                                         list.GetScroll()->GetViewport()->GetRect().Height,
                                     0.0f);
        EXPECT_FLOAT_EQ(list.GetScrollOffset(), std::clamp(list.GetScrollOffset(index), 0.0f, limit))
            << index;
    }
    // Counts every child of the content, active or not. Compared with LiveRows it shows whether
    // switched-off rows were left there instead of going back to the cache.
    static int Rows(engine::GameObject* layer) {
        return List(layer).GetScroll()->GetContent()->GetGameObject().GetChildCount();
    }
    static int LiveRows(engine::GameObject* layer) {
        int live = 0;
        engine::GameObject& content = List(layer).GetScroll()->GetContent()->GetGameObject();
        for (int i = 0; i < content.GetChildCount(); ++i) {
            live += content.GetChild(i)->IsActiveSelf() ? 1 : 0;
        }
        return live;
    }

    // Must stay the first member: Events and Cells are built from its engine, and reverse
    // destruction lets them go before it.
    ItemsViewIntegration::Testing::ItemsCore Core;
    engine::widgets::EventSystem Events{Core.Engine};
    std::shared_ptr<CountingCells> Cells = std::make_shared<CountingCells>(Core.Engine);
    std::shared_ptr<ProjectUtils::GameObjectsCache> Cache =
        std::make_shared<ProjectUtils::GameObjectsCache>();

private:
    // Plain pointers that own nothing: the map just remembers which layers a test has already
    // opened.
    std::map<std::string, engine::GameObject*> m_Layers;
};

TEST_F(ItemsLayersTest, EachLayerListsItsSectionFromTheBuiltInTables) {
    struct Case {
        GameLayer Layer;
        std::string Section;
        std::string First;
        // The expected number of rows, delimiters included; zero means that the count is not
        // checked for this section.
        std::size_t Rows;
    };
    for (const Case& c : std::vector<Case>{{GameLayer::Job, "Job", "Job1.1", 12},
                                           {GameLayer::Inventory, "Food", "Food1", 13},
                                           {GameLayer::Inventory, "Accommodation", "Accommodation1", 0},
                                           {GameLayer::Inventory, "Clothes", "Clothes1", 0},
                                           {GameLayer::Inventory, "Transport", "Transport1", 0},
                                           {GameLayer::Inventory, "Education", "Education1", 0},
                                           {GameLayer::Marital, "Marital", "Marital1", 0}}) {
        // The inventory sections follow one another on the same layer object, so each of those
        // cases also replaces the list left by the one before.
        engine::GameObject* layer = Open(c.Layer, c.Section);
        const std::vector<std::string> keys = Keys(layer);
        // An assert and not an expect, because the two lines after it index rows 0 and 1.
        ASSERT_GT(keys.size(), 1u) << c.Section;
        EXPECT_EQ(keys[0], "") << "the delimiter leads, " << c.Section;
        EXPECT_EQ(keys[1], c.First) << c.Section;
        if (c.Rows) {
            EXPECT_EQ(keys.size(), c.Rows) << c.Section;
        }
        EXPECT_TRUE(layer->IsActiveSelf());
    }
}

TEST_F(ItemsLayersTest, JobCellsCarryTheirStateIncomeAndRequirements) {
    // Taken before the layer opens, so the first list is already built with this job held.
    Core.Take("Job1.1");
    engine::GameObject* layer = Open(GameLayer::Job, "Job");
    auto held = Row(layer, "Job1.1");
    ASSERT_TRUE(held);
    // Held while its experience runs: the cell offers the speed-up.
    EXPECT_EQ(held->GetState(), State::SpeedUp);
    EXPECT_TRUE(held->Timer());
    EXPECT_EQ(held->GetPayment().MonthlyPart.Type, ItemsView::PaymentType::Income);
    EXPECT_EQ(held->GetPayment().MonthlyPart.Value, ProjectUtils::BigNumber(300));
    auto next = Row(layer, "Job1.2");
    ASSERT_TRUE(next);
    EXPECT_NE(next->GetState(), State::Active);
    EXPECT_NE(next->GetState(), State::Locked);
    EXPECT_FALSE(next->GetRequirements().empty());
    auto far = Row(layer, "Job1.6");
    ASSERT_TRUE(far);
    EXPECT_TRUE(far->IsHidden());
    // The list opens on the next job, the row after the held one in the career.
    EXPECT_EQ(Keys(layer)[8], "AdditionalJob1.1");
    ExpectFocused(layer, 8);

    Core.Take("Job1.2");
    layer = Open(GameLayer::Job, "Job", "Job2.1");
    EXPECT_EQ(Keys(layer)[1], "Job2.1");
    EXPECT_EQ(Row(layer, "Job2.1")->GetPayment().MonthlyPart.Value, ProjectUtils::BigNumber(900));
}

TEST_F(ItemsLayersTest, InventoryCellsCarryTheirPrices) {
    engine::GameObject* layer = Open(GameLayer::Inventory, "Food");
    // Read while the Food list is up: opening Education below refills the same layer object, and a
    // search for Food3 would then find nothing.
    auto food3 = Row(layer, "Food3");
    ASSERT_TRUE(food3);
    EXPECT_EQ(food3->GetPayment().MonthlyPart.Type, ItemsView::PaymentType::Expenses);
    EXPECT_EQ(food3->GetPayment().MonthlyPart.Value, ProjectUtils::BigNumber(120));
    auto education = Row(Open(GameLayer::Inventory, "Education"), "Education3");
    ASSERT_TRUE(education);
    EXPECT_EQ(education->GetPayment().Duration(), 9u);
    EXPECT_FALSE(education->GetRequirements().empty());
}

// The section named in the location is just a starting point: the item decides which part of it
// opens, so "Job" with Job3.4 lands in Job3, and "Marital" with Lovers1 lands in Marital2.
TEST_F(ItemsLayersTest, FocusOpensTheNamedItemsSectionAndRow) {
    engine::GameObject* job = Open(GameLayer::Job, "Job", "Job3.4");
    EXPECT_EQ(job->GetComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>()->Key(), "Job3");
    // Job3.4 is the fourth job of its level and the delimiter takes row 0, hence row 4.
    ExpectFocused(job, 4);
    engine::GameObject* marital = Open(GameLayer::Marital, "Marital", "Lovers1");
    EXPECT_EQ(marital->GetComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>()->Key(), "Marital2");
    EXPECT_EQ(Keys(marital)[1], "Lovers1");
    // An unknown name opens on the first row.
    engine::GameObject* food = Open(GameLayer::Inventory, "Food", "Nothing");
    ExpectFocused(food, 0);
}

TEST_F(ItemsLayersTest, TheSameListAgainOnlyScrollsAndRecreateRebuilds) {
    engine::GameObject* job = Open(GameLayer::Job, "Job", "Job2.1");
    const int reused = Cells->Reused;
    // Keeps the item object itself, not its name. A rebuilt list would hold an equal name in a new
    // object, so comparing pointers tells a mere scroll from a rebuild.
    const auto first = List(job).GetItems()[1].Key;
    Open(GameLayer::Job, "Job", "Job2.5");
    EXPECT_EQ(List(job).GetItems()[1].Key, first);
    // The delimiter at row 0 puts Job2.5 at row 5.
    ExpectFocused(job, 5);
    // A new job variant rebuilds the shown list.
    Core.Get<CoreItems::JobBalanceDispatcher>()->OnBalanceChanged();
    // No tick runs after OnBalanceChanged, so the rebuild has to be complete by the time that call
    // returns.
    EXPECT_NE(List(job).GetItems()[1].Key, first);
    EXPECT_GE(Cells->Reused, reused + 8) << "the rebuilt rows reuse the parked cells";
}

TEST_F(ItemsLayersTest, ScrollingEveryJobKeepsOnlyTheRowsInSight) {
    engine::GameObject* layer = Open(GameLayer::Job, "Job");
    auto* list = layer->GetComponentInChildren<ItemsListView::ItemsListBehaviour>();
    ItemsListView::Items every;
    // Puts the whole job library into one list, far longer than any level's own, so that nearly
    // all rows lie outside the viewport.
    for (const auto& job : *Core.Get<CoreItems::JobLibrary>()) {
        every.push_back(Core.Cell(job->Name));
    }
    ASSERT_GT(every.size(), 60u);
    list->SetItems("Every", every, "Job1.1");
    ItemsLazyList& lazy = List(layer);
    const float viewport = lazy.GetScroll()->GetViewport()->GetRect().Height;
    // The most rows that may be live at once: those that fit whole at 108 units each, plus two for
    // rows cut by the upper and lower edges. A viewport 700 high gives 6 + 2 = 8.
    const int needed = static_cast<int>(viewport / (CountingCells::CellHeight + 8.0f)) + 2;
    // Doubled because two lists have been shown by now, the layer's own on opening and this one,
    // and each may have needed a viewport's worth of cells.
    EXPECT_LE(Cells->Created, 2 * needed) << "cells are made only for rows that came into view";
    // A step of 37 is shorter than a cell, so no row is jumped over and the limit is tested with
    // rows cut at many different points.
    for (float offset = 0; offset < lazy.GetContentHeight(); offset += 37.0f) {
        lazy.SetScrollOffset(offset);
        Core.Engine.Tick(1.0f / 60.0f);
        EXPECT_LE(LiveRows(layer), needed) << offset;
        // Equal counts mean that the content holds no switched-off rows.
        EXPECT_EQ(Rows(layer), LiveRows(layer)) << "rows out of sight go back to the cache, " << offset;
    }
    // GetItem answers null for a row without a live object, so this pair shows that the view has
    // moved from the first row to the last.
    EXPECT_NE(lazy.GetItem(static_cast<int>(every.size()) - 1), nullptr);
    EXPECT_EQ(lazy.GetItem(0), nullptr);
    // Scrolling the whole way recycled the cells: no more were ever made than the viewport holds,
    // plus the two delimiters the job list had shown first.
    EXPECT_LE(Cells->Created, needed + 2);
    // Each row that comes into view is either created or reused. With 70 jobs and 8 rows needed,
    // this asks for more than 62 reuses.
    EXPECT_GT(Cells->Reused, static_cast<int>(every.size()) - needed);
    // Another list takes its cells from those the last one parked.
    const int created = Cells->Created;
    // Focused far from the start, so the rows differ from those first shown, and still not one new
    // cell may be made.
    list->SetItems("Again", every, "Job7.9");
    EXPECT_EQ(Cells->Created, created);
    EXPECT_LE(LiveRows(layer), needed);
}

TEST_F(ItemsLayersTest, TheLastRowScrollsClearOfTheBackButton) {
    engine::GameObject* layer = Open(GameLayer::Job, "Job");
    // The fixture's constructor registers the layer templates alone, so the back button's template
    // has to be added before it can be instantiated.
    BottomNavigationTemplate::Register(Core.Engine.GetTemplates());
    engine::GameObject* back = Core.Engine.GetTemplates().Instantiate(BottomNavigationTemplate::BackPath);
    ASSERT_NE(back, nullptr);
    ItemsListView::Items every;
    for (const auto& job : *Core.Get<CoreItems::JobLibrary>()) {
        every.push_back(Core.Cell(job->Name));
    }
    layer->GetComponentInChildren<ItemsListView::ItemsListBehaviour>()->SetItems("Every", every, "Job1.1");
    ItemsLazyList& lazy = List(layer);
    const float viewport = lazy.GetScroll()->GetViewport()->GetRect().Height;
    // Guarantees that the list really scrolls; otherwise the end offset computed below would not
    // be positive.
    ASSERT_GT(lazy.GetContentHeight(), viewport);
    lazy.SetScrollOffset(lazy.GetContentHeight() - viewport);
    Core.Engine.Tick(1.0f / 60.0f);

    // Non-null only while the last row is in view, which the scroll to the end and the tick after
    // it bring about.
    engine::GameObject* last = lazy.GetItem(lazy.GetItemsCount() - 1);
    ASSERT_NE(last, nullptr);
    const auto row = last->GetRectTransform().GetWorldCorners();
    const auto button = back->Find("Button")->GetRectTransform().GetWorldCorners();
    // Corners go lower-left, upper-left: the sign says which way is up on the canvas.
    const float up = row[1].Y > row[0].Y ? 1.0f : -1.0f;
    // Multiplying by the sign makes the check hold for either direction of y. Row bottom 100 over
    // button top 80 gives 20 with y upward; 700 over 720 with y downward gives 20 as well.
    EXPECT_GT(up * (row[0].Y - button[1].Y), 0.0f) << "the last row ends above the back button's top";
    // The row does reach the lower corner's columns: without the inset the button would cover it.
    EXPECT_LT(row[0].X, button[3].X);
}

TEST_F(ItemsLayersTest, HealthAndHappinessAreTwoLayersOfOneTemplateListingTheirInformationCell) {
    engine::GameObject* health = Open(GameLayer::Health, "Health");
    engine::GameObject* happiness = Open(GameLayer::Happiness, "Happiness");
    // Two objects with one name: separate instances of the shared template, so filling one layer
    // leaves the other's list alone.
    EXPECT_NE(health, happiness);
    EXPECT_EQ(health->GetName(), happiness->GetName());
    for (auto [layer, type] : {std::pair{health, GameCore::WelfareType::Health},
                               std::pair{happiness, GameCore::WelfareType::Happiness}}) {
        // Exactly one row: unlike the job and food lists, a welfare list has no leading delimiter,
        // so the information cell is row 0.
        ASSERT_EQ(List(layer).GetItemsCount(), 1);
        auto info =
            std::dynamic_pointer_cast<const ItemsView::WelfareInfoItem>(List(layer).GetItems()[0].Key);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->Type(), type);
        EXPECT_NE(List(layer).GetItem(0), nullptr) << "the cell is made";
    }
    // Without a location of its own a welfare layer lists its own section.
    Core.Get<IGameLayerNavigator>()->OpenLocation(health->GetRectTransform(), GameLayerState::Active,
                                                  GameLocation(GameLayer::Health));
    EXPECT_EQ(List(health).GetItems()[0].Key->Name(), "HealthInfo");
}

TEST_F(ItemsLayersTest, SectionTabsSwitchTheListAndShowWhichIsOn) {
    engine::GameObject* job = Open(GameLayer::Job, "Job");
    // Fetched once and used after later Opens, which is valid because Open returns the same layer
    // object each time.
    auto* sections = job->GetComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>();
    // The location says just "Job"; with no job held and no item named, the first level opens.
    EXPECT_EQ(sections->Key(), "Job1");
    EXPECT_EQ(TabsOn(job), std::vector<std::string>{"Section1"});
    Tap(job, "Tabs/Section3");
    EXPECT_EQ(sections->Key(), "Job3");
    EXPECT_EQ(Keys(job)[1], "Job3.1");
    EXPECT_EQ(TabsOn(job), std::vector<std::string>{"Section3"});
    // A focused item moves the tab along with the list.
    Open(GameLayer::Job, "Job", "Job5.2");
    EXPECT_EQ(sections->Key(), "Job5");
    EXPECT_EQ(TabsOn(job), std::vector<std::string>{"Section5"});

    // The inventory's tabs are named after their sections, whereas the job layer's are numbered,
    // so the expected names differ in form.
    engine::GameObject* inventory = Open(GameLayer::Inventory, "Food");
    EXPECT_EQ(TabsOn(inventory), std::vector<std::string>{"Food"});
    Tap(inventory, "Tabs/Education");
    EXPECT_EQ(List(inventory).GetItems()[1].Key->Name(), "Education1");
    EXPECT_EQ(TabsOn(inventory), std::vector<std::string>{"Education"});
    Open(GameLayer::Inventory, "Transport");
    EXPECT_EQ(TabsOn(inventory), std::vector<std::string>{"Transport"});
}

// The layer's list tells its tabs which one is on; the tabs may go first, and then the list reaches
// none of them (under ASan a call would read freed memory).
TEST_F(ItemsLayersTest, AListShownAfterItsTabsAreGoneReachesNoTab) {
    engine::GameObject* inventory = Open(GameLayer::Inventory, "Food");
    auto* builder = inventory->GetComponent<ItemsListView::ItemsListBuilderBehaviour>();
    // One listener stands for the whole tab bar, although it has several tabs.
    ASSERT_EQ(builder->m_OnListChanged.GetListenerCount(), 1);
    // Destroyed at once, not at the end of a frame, so the listener count can be checked on the
    // next line without a tick.
    inventory->Find("Tabs")->DestroyImmediate();
    EXPECT_EQ(builder->m_OnListChanged.GetListenerCount(), 0);
    // Changing the section fires the list's change event with nobody left to hear it. TabsOn can't
    // be used from here on, since it needs the Tabs object.
    Open(GameLayer::Inventory, "Transport");
    EXPECT_EQ(builder->Category(), "Transport");
}

TEST_F(ItemsLayersTest, JobAndPartnerLayersOpenOnTheTabTheControllerAsks) {
    // The fixture leaves these bindings out, so they are added here before the first Open creates
    // a layer that could ask for them.
    Core.Life->Container.Install<ToggleGroupInstaller>();
    // Level 2 done: the next job is the first of level 3.
    Core.Take("Job2.5");
    // No item is named, so nothing in the location points to level 3; the tab has to come from the
    // job just taken.
    engine::GameObject* job = Open(GameLayer::Job, "Job");
    EXPECT_EQ(job->GetComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>()->Key(), "Job3");
    EXPECT_EQ(TabsOn(job), std::vector<std::string>{"Section3"});
    // A named item still wins over the controller.
    Open(GameLayer::Job, "Job", "Job1.2");
    EXPECT_EQ(job->GetComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>()->Key(), "Job1");
    engine::GameObject* marital = Open(GameLayer::Marital, "Marital");
    EXPECT_EQ(marital->GetComponent<ItemsListView::ItemsListSectionsBuilderBehaviour>()->Key(), "Marital1");
}

// Needs no fixture, because it checks plain conversions. Each row goes from section to name and
// back, on to its layer, and through a location that must return the same section, layer and item.
TEST(InventorySectionTest, NamesAndLayers) {
    struct Case {
        InventorySection Section;
        const char* Name;
        GameLayer Layer;
    };
    const std::vector<Case> cases{
        {InventorySection::Food, "Food", GameLayer::Inventory},
        {InventorySection::Accommodation, "Accommodation", GameLayer::Inventory},
        {InventorySection::Marital, "Marital", GameLayer::Marital},
        {InventorySection::Clothes, "Clothes", GameLayer::Inventory},
        {InventorySection::Transport, "Transport", GameLayer::Inventory},
        {InventorySection::Education, "Education", GameLayer::Inventory},
        {InventorySection::Job, "Job", GameLayer::Job},
        {InventorySection::Health, "Health", GameLayer::Health},
        {InventorySection::Happiness, "Happiness", GameLayer::Happiness},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(InventorySectionName(c.Section), c.Name);
        EXPECT_EQ(InventorySectionFromName(c.Name), c.Section);
        EXPECT_EQ(ToGameLayer(c.Section), c.Layer);
        const InventoryGameLocation location = MakeInventoryLocation(c.Section, "Item1");
        EXPECT_EQ(location.Layer(), c.Layer);
        EXPECT_EQ(location.Section(), c.Name);
        EXPECT_EQ(location.Item(), "Item1");
        // The layers' own navigator reads the same section back.
        EXPECT_EQ(InventoryLayerNavigator::SectionOf(location), c.Name);
    }
    // A value that matches none of the rows above yields an empty name instead of failing.
    EXPECT_EQ(InventorySectionName(static_cast<InventorySection>(9)), "");
    // Lovers are listed inside the Marital section and are no section themselves, so the name maps
    // to nothing.
    EXPECT_EQ(InventorySectionFromName("Lovers"), std::nullopt);
}

}  // namespace
}  // namespace GameView

namespace GameView {
namespace {

// A list pulled down past its top, or up past its end, springs back inside its bounds once let go.
TEST_F(ItemsLayersTest, AListPulledPastItsEdgesSpringsBackOnceReleased) {
    engine::GameObject* layer = Open(GameLayer::Job, "Job", "Job1.1");
    ItemsLazyList& lazy = List(layer);
    ItemsListView::Items every;
    for (const auto& job : *Core.Get<CoreItems::JobLibrary>()) {
        every.push_back(Core.Cell(job->Name));
    }
    layer->GetComponentInChildren<ItemsListView::ItemsListBehaviour>()->SetItems("Every", every, "Job1.1");
    Core.Engine.Tick(1.0f / 60.0f);
    engine::widgets::ScrollRect& scroll = *lazy.GetScroll();
    const float viewport = scroll.GetViewport()->GetRect().Height;
    const float end = lazy.GetContentHeight() - viewport;
    // The top and the end must be different offsets, or the two cases below would test the same
    // edge.
    ASSERT_GT(end, 0.0f);
    const auto corners = scroll.GetViewport()->GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float middle = (corners[0].Y + corners[2].Y) / 2.0f;
    // The sign that moves a pointer down the screen. Corner 1 is the upper left and corner 0 the
    // lower left, so if the upper one has the larger y, down is -1.
    const float down = corners[1].Y > corners[0].Y ? -1.0f : 1.0f;
    // From is the offset the drag starts at, Pull the pointer's travel with positive meaning down
    // the screen, and Rest the offset the list must return to.
    struct Case {
        const char* Name;
        float From;
        float Pull;
        float Rest;
    };
    for (const Case& c : {Case{"top", 0.0f, 200.0f, 0.0f}, Case{"end", end, -200.0f, end}}) {
        SCOPED_TRACE(c.Name);
        // Sets the starting edge afresh, so the second case does not depend on where the first one
        // came to rest.
        lazy.SetScrollOffset(c.From);
        Core.Engine.Tick(1.0f / 60.0f);
        // The press gets a tick of its own, so the drag starts from the middle before any movement
        // arrives.
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Down, x, middle});
        Core.Engine.Tick(1.0f / 60.0f);
        // The pull is spread over ten frames like a real drag: for the top case each step adds 20,
        // so the third stands 60 below the middle.
        for (int i = 1; i <= 10; ++i) {
            Core.Engine.PushPointerEvent(
                {engine::PointerEvent::Kind::Move, x, middle + down * c.Pull * i / 10.0f});
            Core.Engine.Tick(1.0f / 60.0f);
        }
        // Pulled past the edge: the content left its bounds and a band shows.
        EXPECT_GT(std::abs(lazy.GetScrollOffset() - c.Rest), 20.0f);
        // Released exactly where the last move ended, so letting go adds no travel of its own.
        Core.Engine.PushPointerEvent({engine::PointerEvent::Kind::Up, x, middle + down * c.Pull});
        // Ninety frames are 1.5 seconds of game time for the spring to settle.
        for (int i = 0; i < 90; ++i) {
            Core.Engine.Tick(1.0f / 60.0f);
        }
        // Half a unit of slack, since a spring may come very close to its rest without landing on
        // it exactly.
        EXPECT_NEAR(lazy.GetScrollOffset(), c.Rest, 0.5f);
        EXPECT_FALSE(scroll.IsDragging());
    }
}

}  // namespace
}  // namespace GameView
