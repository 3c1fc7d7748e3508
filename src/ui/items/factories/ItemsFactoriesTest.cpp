/*
 * Checks which template an item leads to, and what its cell then shows, through the same
 * installers that bind the list and dialog trees. The fixture registers the templates, binds the
 * services, installs both trees and resolves the list factory; most choices are then read from the
 * cache id, which needs no cell to be built. Other tests create cells, re-target them with new
 * items and read their texts. The last one drains the cache fillers and counts what they make.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/GameObjectFactory.h"
#include "ui/items/cells/texts/TextProviderBehaviour.h"
#include "ui/items/factories/AggregateItemsFactory.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ItemsDialogFactory.h"
#include "ui/items/factories/ItemsDialogFactoryInstaller.h"
#include "ui/items/factories/ItemsFactory.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/factories/ResourceItemsFactory.h"
#include "ui/items/jobs/JobHiddenState.h"
#include "ui/items/lists/DelimiterItem.h"
#include "ui/items/lists/GroupItem.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"
#include "ui/items/model/Payment.h"
#include "ui/items/model/SimpleInventoryItem.h"
#include "currencies/stars/IStarsItemsInfo.h"
#include "ui/items/testing/ItemsCore.h"
#include "util/localization/LocalizedString.h"
#include "util/ui/IGameObjectsCacheFiller.h"

namespace ItemsView {
namespace {

// Star counts that a test can replace halfway, as the fixture keeps a pointer to the same object
// the container hands out.
class FakeStars final : public Meta::IStarsItemsInfo {
public:
    std::uint32_t GetStarsCount(std::string_view name) const override {
        auto it = Stars.find(std::string(name));
        // A name not in the map has no stars, so a test lists only the jobs that should have some.
        return it != Stars.end() ? it->second : 0;
    }
    std::map<std::string, std::uint32_t> Stars;
};

// A counting stand-in to check which factory a choice reaches.
class NamedFactory final : public IItemsFactory {
public:
    explicit NamedFactory(std::string id) : Id(std::move(id)) {}
    std::string GetCacheID(const ItemPtr&) override { return Id; }
    engine::GameObject* Create(const ItemPtr&) override { return nullptr; }
    void Set(engine::GameObject&, const ItemPtr&) override {}
    // Differs from the 0 an aggregate gives when it has no factory at all.
    float GetHeight(const ItemPtr&) override { return 1.0f; }
    std::string Id;
};

// Shared set-up: each test gets its own engine, container, stars and list factory, so templates
// registered or stars set in one do not reach the next.
class ItemsFactoriesTest : public ::testing::Test {
protected:
    ItemsFactoriesTest() : Container(Core.Life->Container) {
        CellTemplates::Register(Core.Engine.GetTemplates());
        // The engine is a member of Core, so the shared pointer gets a deleter that does nothing;
        // the default one would delete an object it does not own.
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(&Core.Engine, [](engine::Engine*) {}));
        Container.BindInterfacesTo<ProjectUtils::GameObjectFactory>().AsSingle();
        Container.Bind<Meta::IStarsItemsInfo>().FromInstance(Stars);
        Container.Install<ItemsFactoryInstaller>();
        Container.Install<ItemsDialogFactoryInstaller>();
        // Resolved last, once the services and both installers are in place.
        Factory = Container.Resolve<IItemsFactory>();
    }

    // State and payment are fixed, so name and category are what tell these items apart.
    ItemPtr Item(const std::string& name, const std::string& category) {
        return std::make_shared<SimpleInventoryItem>(name, category, InventoryItem::State::Available,
                                                     Payment::Free);
    }

    // Gives "<missing>" when the object or its text component is absent, which keeps that case
    // apart from a text that is there but empty.
    static std::string TextAt(engine::GameObject& cell, std::string_view path) {
        engine::GameObject* object = cell.Find(path);
        auto* text = object != nullptr ? object->GetComponent<engine::widgets::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<missing>";
    }

    // Declared before the container, which is built from it, and so destroyed after it. The
    // container's engine pointer does not keep the engine alive, so this order matters.
    ItemsViewIntegration::Testing::ItemsCore Core;
    di::Container Container;
    std::shared_ptr<FakeStars> Stars = std::make_shared<FakeStars>();
    std::shared_ptr<IItemsFactory> Factory;
};

TEST_F(ItemsFactoriesTest, TheListTreePicksTheTemplateByCategoryAndPremiumState) {
    const struct {
        const char* Name;
        const char* Category;
        std::string_view Path;
    } cases[] = {
        {"Food2", "Food", CellTemplates::InventoryItem},
        {"PremiumFood1", "Food", CellTemplates::PremiumInventoryItem},
        {"Accommodation2", "Accommodation", CellTemplates::InventoryItem},
        {"Transport2", "Transport", CellTemplates::InventoryItemTransport},
        {"PremiumTransport1", "Transport", CellTemplates::PremiumInventoryItemTransport},
        {"Clothes2", "Clothes", CellTemplates::InventoryItemWithCharacter},
        {"PremiumClothes1", "Clothes", CellTemplates::PremiumInventoryItemWithCharacter},
        {"Marital2", "Marital", CellTemplates::InventoryItemWithCharacter},
        {"Education2", "Education", CellTemplates::SpecialItemEducation},
        {"Some", "Investment", CellTemplates::InvestmentItem},
        {"EndlessHealth", "StoreTransfer", CellTemplates::StoreTransferItem},
        {"Info", "WelfareInfo", CellTemplates::WelfareInfoItem},
        {"Car", "Collection", ItemsFactoryInstaller::CollectionItemFactory::ResourcesPath},
    };
    for (const auto& c : cases) {
        // The name is added to a failure, as the loop shares one line among all the cases.
        EXPECT_EQ(Factory->GetCacheID(Item(c.Name, c.Category)), c.Path) << c.Name;
    }
    EXPECT_EQ(Factory->GetCacheID(std::make_shared<ItemsListView::DelimiterItem>()),
              CellTemplates::Delimiter);
}

TEST_F(ItemsFactoriesTest, JobCellsFollowTheHiddenStateStarsAndTheRichestPerson) {
    // The assertions below pin the starting point: Job1.1 cannot be hidden, the other two can. If
    // that changed, the template checks would prove nothing, so the test stops there.
    auto hidden = Core.Get<ItemsViewIntegration::JobHiddenState>();
    ASSERT_FALSE(hidden->CouldBeHidden("Job1.1"));
    ASSERT_TRUE(hidden->CouldBeHidden("Job5.1"));
    ASSERT_TRUE(hidden->CouldBeHidden("Job7.9"));

    EXPECT_EQ(Factory->GetCacheID(Item("Job1.1", "Job")), CellTemplates::SpecialItemJob);
    EXPECT_EQ(Factory->GetCacheID(Item("Job5.1", "Job")), CellTemplates::HiddenJobItem);
    // Job7.9 could be hidden like Job5.1, yet its own look wins over the common hidden one.
    EXPECT_EQ(Factory->GetCacheID(Item("Job7.9", "Job")), CellTemplates::HiddenItemRichestPerson);

    // Stars are read at every call: the template follows them live.
    Stars->Stars = {{"Job1.1", 2}, {"Job5.1", 3}, {"Job7.9", 9}};
    // Two stars move Job1.1 to the star template and three move Job5.1 to the hidden star one,
    // while nine leave Job7.9 where it was.
    EXPECT_EQ(Factory->GetCacheID(Item("Job1.1", "Job")), CellTemplates::ItemJobWithStar);
    EXPECT_EQ(Factory->GetCacheID(Item("Job5.1", "Job")), CellTemplates::HiddenJobWithStarItem);
    EXPECT_EQ(Factory->GetCacheID(Item("Job7.9", "Job")), CellTemplates::HiddenItemRichestPerson);
}

TEST_F(ItemsFactoriesTest, ACellGetsItsItemOnCreateAndAgainWhenPooled) {
    const ItemPtr food = Core.Cell("Food2");
    // Asked before any cell exists, so the height comes from the measuring probe; the real cell
    // must then agree with it.
    const float height = Factory->GetHeight(food);
    EXPECT_GT(height, 0.0f);

    engine::GameObject* cell = Factory->Create(food);
    ASSERT_NE(cell, nullptr);
    // The object is named after the last part of the template path.
    EXPECT_EQ(cell->GetName(), "InventoryItem");
    EXPECT_FLOAT_EQ(cell->GetRectTransform().GetSizeDelta().Y, height);
    const std::string foodTitle = TextAt(*cell, "Content/Title");
    EXPECT_FALSE(foodTitle.empty());

    const ItemPtr other = Core.Cell("Food3");
    // Set is allowed only between items with the same cache id, so this is made sure of before the
    // cell is re-targeted.
    ASSERT_EQ(Factory->GetCacheID(other), Factory->GetCacheID(food));
    Factory->Set(*cell, other);
    EXPECT_NE(TextAt(*cell, "Content/Title"), foodTitle);
    EXPECT_FALSE(TextAt(*cell, "Content/Title").empty());
}

TEST_F(ItemsFactoriesTest, AMissingTemplateGivesNoCellAndNoHeight) {
    auto engine = Container.Resolve<engine::Engine>();
    // Built by hand, outside the tree, to give it a path that is not registered yet.
    ItemsFactory plain(engine, Container.Resolve<ProjectUtils::IGameObjectFactory>(), "Prefabs/Nothing");
    EXPECT_EQ(plain.Create(Item("Food2", "Food")), nullptr);
    EXPECT_EQ(plain.GetHeight(Item("Food2", "Food")), 0.0f);
    // The id is known without a template and without an item.
    EXPECT_EQ(plain.GetCacheID(nullptr), "Prefabs/Nothing");

    // The cars collection is not built yet: its category gives no cell.
    EXPECT_EQ(Factory->Create(Item("Car", "Collection")), nullptr);

    // A template registered later is found on the next call.
    Core.Engine.GetTemplates().Register("Prefabs/Nothing", [](engine::GameObject& root) {
        // The second number is the height: the same factory that gave 0 above must now give 42.
        root.GetRectTransform().SetSizeDelta({10, 42});
    });
    EXPECT_EQ(plain.GetHeight(nullptr), 42.0f);
    // A null item does not stop the cell from being made.
    EXPECT_NE(plain.Create(nullptr), nullptr);
}

TEST_F(ItemsFactoriesTest, WelfareRowsBySizeOfTheGroup) {
    auto health = [](const char* name) {
        return std::make_shared<SimpleInventoryItem>(name, "Health", InventoryItem::State::Available,
                                                     Payment::Free);
    };
    // Names go by position: a group of 2 holds Food2 and Food3, and a group of 3 adds Food4.
    // Different names let the slots be told apart by title.
    const auto group = [&](int size) {
        std::vector<ItemPtr> items;
        for (int i = 0; i < size; ++i) {
            items.push_back(health(i == 0 ? "Food2" : i == 1 ? "Food3" : "Food4"));
        }
        return std::make_shared<ItemsListView::GroupItem>(items);
    };
    // A single health item, not wrapped in a group, has a template of its own.
    EXPECT_EQ(Factory->GetCacheID(health("Health1")), CellTemplates::WelfareVideoItem);
    EXPECT_EQ(Factory->GetCacheID(group(1)), CellTemplates::WelfareGroupItem1);
    EXPECT_EQ(Factory->GetCacheID(group(2)), CellTemplates::WelfareGroupItem2);

    EXPECT_EQ(Factory->GetCacheID(group(3)), "");
    // There is no row for three items, so no cell is made and the height is 0.
    EXPECT_EQ(Factory->Create(group(3)), nullptr);
    EXPECT_EQ(Factory->GetHeight(group(3)), 0.0f);

    // A row of two whose cell has a third child: only the first two slots get an item.
    engine::GameObject* cell = Factory->Create(group(2));
    ASSERT_NE(cell, nullptr);
    // The third child below is the test's own addition, so the row must start with exactly two.
    ASSERT_EQ(cell->GetChildCount(), 2);
    engine::GameObject* extra = cell->CreateChild("Extra");
    auto* text = extra->AddComponent<engine::widgets::Text>();
    auto* provider = extra->AddComponent<TextProviderBehaviour>();
    // The added "!" marks a text that came through the provider: "untouched" would mean that it
    // never fired.
    provider->m_OnValueChanged.AddListener([text](const std::string& v) { text->SetText(v + "!"); });
    text->SetText("untouched");
    Factory->Set(*cell, group(2));
    // Food2 and Food3 have different titles, so equal texts would mean both slots got the same
    // item.
    EXPECT_NE(TextAt(*cell, "Item0/Title"), TextAt(*cell, "Item1/Title"));
    // The row's item reaches every component first, then each slot its own item.
    EXPECT_EQ(TextAt(*cell, "Extra"), "!");
}

TEST_F(ItemsFactoriesTest, DelimiterRowsShowTheirTitleAndIgnoreOtherItems) {
    // Makes a section row whose title is looked up by a localization key.
    const auto section = [&](const char* key) {
        return std::make_shared<ItemsListView::DelimiterItem>(
            LocalizationUtils::LocalizedString(Core.Localization, key));
    };
    engine::GameObject* cell = Factory->Create(section("ItemsTitles/Food2"));
    ASSERT_NE(cell, nullptr);
    // The expected title becomes "?" if the key has no translation.
    EXPECT_EQ(TextAt(*cell, "Title"), Core.Localization->Translate("ItemsTitles/Food2").value_or("?"));

    // A pooled row shows the new section's title.
    Factory->Set(*cell, section("ItemsTitles/Food3"));
    EXPECT_EQ(TextAt(*cell, "Title"), Core.Localization->Translate("ItemsTitles/Food3").value_or("?"));

    // Used directly because the tree sends a food item to another template, so the decorator would
    // never see one there.
    ItemsFactoryInstaller::DelimiterItemFactoryDecorator decorator(
        std::make_shared<ItemsListView::ResourceItemsFactory>(Container.Resolve<engine::Engine>(),
                                                              std::string(CellTemplates::Delimiter)));
    engine::GameObject* plain = decorator.Create(Item("Food2", "Food"));
    // Stops the test on a null cell, as the next line dereferences it.
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(TextAt(*plain, "Title"), "");
    EXPECT_EQ(decorator.GetCacheID(nullptr), CellTemplates::Delimiter);
}

TEST_F(ItemsFactoriesTest, AnAggregateKeepsTheLastFactoryOfACategoryAndFallsBackToItsDefault) {
    // The fakes answer with their own names, so the id shows which factory was reached.
    ItemsListView::AggregateItemsFactory aggregate(std::make_shared<NamedFactory>("default"));
    aggregate.SetFactory("Food", std::make_shared<NamedFactory>("first"));
    aggregate.SetFactory("Food", std::make_shared<NamedFactory>("second"));
    // Both were set for the same category; "first" here would mean that the earlier entry was
    // kept.
    EXPECT_EQ(aggregate.GetCacheID(Item("Food2", "Food")), "second");
    EXPECT_EQ(aggregate.GetCacheID(Item("Job1.1", "Job")), "default");

    // With neither entries nor a default, calls must still answer instead of dereferencing null.
    ItemsListView::AggregateItemsFactory empty;
    EXPECT_EQ(empty.GetCacheID(Item("Food2", "Food")), "");
    EXPECT_EQ(empty.GetHeight(Item("Food2", "Food")), 0.0f);
    EXPECT_EQ(empty.Create(Item("Food2", "Food")), nullptr);
}

TEST_F(ItemsFactoriesTest, TheDialogTreePicksThePanelByCategoryAndTheRichestPerson) {
    auto dialogs = Container.Resolve<ItemsDialogFactory>();
    // The binding is transient, so each resolve gives a new object. The first is still held here,
    // so the second cannot reuse its address.
    EXPECT_NE(dialogs, Container.Resolve<ItemsDialogFactory>());
    EXPECT_EQ(dialogs->GetCacheID(Item("Food2", "Food")), "Prefabs/DialogPanel");
    EXPECT_EQ(dialogs->GetCacheID(Item("PremiumFood1", "Food")), "Prefabs/PremiumDialogPanel");
    EXPECT_EQ(dialogs->GetCacheID(Item("Clothes2", "Clothes")), "Prefabs/DialogPanelWithCharacter");
    EXPECT_EQ(dialogs->GetCacheID(Item("PremiumClothes1", "Clothes")),
              "Prefabs/PremiumDialogPanelWithCharacter");
    // An ordinary job shares the plain panel with food; only the richest person's job has another.
    EXPECT_EQ(dialogs->GetCacheID(Item("Job1.1", "Job")), "Prefabs/DialogPanel");
    EXPECT_EQ(dialogs->GetCacheID(Item("Job7.9", "Job")), "Prefabs/DialogPanelRichestPerson");
}

TEST_F(ItemsFactoriesTest, StartUpParksTheMostUsedCellsUnderTheirCacheIds) {
    std::map<std::string, int> counts;
    for (const auto& filler : Container.ResolveAll<ProjectUtils::IGameObjectsCacheFiller>()) {
        auto next = filler->GetItems();
        // The filler hands out one item at a time until it gives an empty one. Objects are made as
        // the loop runs, so it has to go to the end for the counts to be full.
        while (auto item = next()) {
            // Only cells whose templates exist are made at start-up.
            ASSERT_NE(item->Object, nullptr) << item->Key;
            // Takes what follows the last slash: "Prefabs/InventoryItem" must give an object named
            // "InventoryItem". A key without a slash would be compared whole, as npos + 1 wraps to
            // 0.
            EXPECT_EQ(item->Object->GetName(), item->Key.substr(item->Key.rfind('/') + 1));
            // Counts add up over all fillers, so two that share a key are seen as one total.
            ++counts[item->Key];
        }
    }
    const std::map<std::string, int> expected{
        {"Prefabs/InventoryItem", 5},
        {"Prefabs/HiddenJobItem", 5},
        {"Prefabs/SpecialItemEducation", 5},
        {"Prefabs/InventoryItemTransport", 5},
        {"Prefabs/InventoryItemWithCharacter", 10},
        {"Prefabs/WelfareGroupItem2", 10},
        {"Prefabs/InvestmentItem", 2},
        {"Prefabs/PremiumInvestmentItem", 2},
    };
    // The cars collection cell has no template yet, so it makes no object.
    for (const auto& [key, count] : expected) {
        // A key that no filler gave is created here with a count of 0, so it fails the comparison
        // by name.
        EXPECT_EQ(counts[key], count) << key;
    }
}

}  // namespace
}  // namespace ItemsView
