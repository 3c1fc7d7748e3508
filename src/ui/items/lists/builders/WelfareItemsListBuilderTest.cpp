/*
 * Checks the welfare lists against a small fake library whose services have known costs and
 * effects. One test goes through the list factory and compares the finished rows, which covers
 * filtering, sorting and grouping together. The other uses the section builder alone and checks
 * what a single cell answers from its service, the fake activator and the fake cooldowns. The
 * fakes recognise services by name, so renaming one in the library changes the results of the
 * others.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/welfare/services/ICooldownPeriods.h"
#include "core/welfare/services/IService.h"
#include "core/welfare/services/IServiceActivator.h"
#include "core/welfare/services/IServiceLibrary.h"
#include "ui/items/glossary/Glossary.h"
#include "ui/items/lists/GroupItem.h"
#include "ui/items/lists/builders/ItemsListBuilderFactory.h"
#include "ui/items/lists/builders/WelfareItemsListBuilder.h"
#include "ui/items/model/WelfareItem.h"
#include "ui/items/model/WelfareItemsFactory.h"
#include "ui/items/testing/ItemsCore.h"
#include "ui/items/welfare/WelfareInfoItem.h"

namespace ItemsListView {
namespace {

using ProjectUtils::BigNumber;

// A service with fixed values. Its own cooldown is 2, which differs from the 4 periods that
// FakeCooldown reports for "Middle", so a cell that mixed up the two would be noticed.
class FakeService final : public WelfareSystem::IService {
public:
    FakeService(std::string name, std::string category, double cost, double effect)
        : m_Name(std::move(name)), m_Category(std::move(category)), m_Cost(cost), m_Effect(effect) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Cooldown() const override { return 2; }
    double Effect() const override { return m_Effect; }
    BigNumber Cost() const override { return m_Cost; }

private:
    std::string m_Name;
    std::string m_Category;
    BigNumber m_Cost;
    double m_Effect;
};

// Three videos and four paid services, one of which gives nothing now, in no order of price.
class FakeLibrary final : public WelfareSystem::IServiceLibrary {
public:
    std::vector<WelfareSystem::ServicePtr> GetServices(std::string_view category,
                                                       std::string_view section) const override {
        std::vector<WelfareSystem::ServicePtr> result;
        // Matches keep the order of the table, which puts "Dear" before "Cheap"; a sorted result
        // therefore has to come from the builder.
        for (const auto& [s, item] : m_Items) {
            if (s == section && item->Category() == category) {
                result.push_back(item);
            }
        }
        return result;
    }
    std::vector<std::string> GetCategories() const override { return {"Health", "Happiness"}; }

private:
    // The section stands beside the service because IService has no such property here. "Spent"
    // has an effect of 0 and the lowest price among the "Main" services, so it would head that
    // section if the filter failed.
    std::vector<std::pair<std::string, WelfareSystem::ServicePtr>> m_Items{
        {"Main", std::make_shared<FakeService>("Dear", "Health", 900, 9)},
        {"Video", std::make_shared<FakeService>("VideoA", "Health", 0, 5)},
        {"Main", std::make_shared<FakeService>("Cheap", "Health", 10, 1)},
        {"Main", std::make_shared<FakeService>("Spent", "Health", 5, 0)},
        {"Video", std::make_shared<FakeService>("VideoB", "Health", 0, 5)},
        {"Main", std::make_shared<FakeService>("Middle", "Health", 100, 4)},
        {"Video", std::make_shared<FakeService>("VideoC", "Health", 0, 5)},
        {"Main", std::make_shared<FakeService>("Smile", "Happiness", 50, 3)},
    };
};

class FakeActivator final : public WelfareSystem::IServiceActivator {
public:
    // Only "Dear" is unavailable, which gives the tests one service of each state.
    bool IsAvailable(const WelfareSystem::IService& item) const override { return item.Name() != "Dear"; }
    // Records the name without asking IsAvailable, so the tests see exactly which calls reached
    // the activator and in what order.
    void Activate(const WelfareSystem::IService& item) override { Taken.push_back(item.Name()); }
    std::vector<std::string> Taken;
};

class FakeCooldown final : public WelfareSystem::ICooldownPeriods {
public:
    // Four periods remain for "Middle" and none for the others, giving one active cooldown to
    // compare with inactive ones.
    std::uint32_t GetPeriods(std::string_view name) const override { return name == "Middle" ? 4 : 0; }
};

// Turns each list entry into a row of names: a group gives the names of its children, any other
// item a row of one. A lone item and a group of one look the same here.
std::vector<std::vector<std::string>> Rows(const Items& items) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& item : items) {
        if (const auto* group = dynamic_cast<const GroupItem*>(item.get())) {
            std::vector<std::string> names;
            for (const auto& inner : group->Items()) {
                names.push_back(inner->Name());
            }
            rows.push_back(names);
        } else {
            rows.push_back({item->Name()});
        }
    }
    return rows;
}

class WelfareItemsListBuilderTest : public ::testing::Test {
protected:
    ItemsViewIntegration::Testing::ItemsCore Core;
    std::shared_ptr<FakeLibrary> Library = std::make_shared<FakeLibrary>();
    std::shared_ptr<FakeActivator> Activator = std::make_shared<FakeActivator>();
    // Uses Core and Activator in its initialiser, so both must stay declared above it. Sharing the
    // activator lets a test read in Taken what the cells activated.
    std::shared_ptr<ItemsViewIntegration::WelfareItemsFactory> Factory =
        std::make_shared<ItemsViewIntegration::WelfareItemsFactory>(
            Activator, std::make_shared<FakeCooldown>(), Core.Get<ItemsTexts::Glossary>());
};

TEST_F(WelfareItemsListBuilderTest,
       AWelfareListIsItsInformationEachVideoAloneThenThePaidServicesByPriceTwoToARow) {
    // The fake library and the factory built on the fakes replace the welfare parts, while the
    // other catalogues come from Core.
    ItemsListBuilderFactory lists(Core.Get<CoreItems::InventoryLibrary>(),
                                  Core.Get<CoreItems::EducationLibrary>(), Core.Get<CoreItems::JobLibrary>(),
                                  Core.Localization, Core.Get<ItemsViewIntegration::InventoryItemsFactory>(),
                                  Library, Factory);
    const Items health = lists.CreateItemsListBuilder()->GetItems("Health");
    // "Spent" is dropped for its zero effect. The remaining paid services sort to 10, 100 and 900,
    // so "Cheap" and "Middle" share a row and "Dear" is left alone in the next. The videos all
    // cost 0 and keep the library's order.
    const std::vector<std::vector<std::string>> expected{{"HealthInfo"}, {"VideoA"},          {"VideoB"},
                                                         {"VideoC"},     {"Cheap", "Middle"}, {"Dear"}};
    EXPECT_EQ(Rows(health), expected);
    EXPECT_TRUE(std::dynamic_pointer_cast<const ItemsView::WelfareInfoItem>(health[0]));
    EXPECT_EQ(Rows(lists.CreateItemsListBuilder()->GetItems("Happiness")),
              (std::vector<std::vector<std::string>>{{"HappinessInfo"}, {"Smile"}}));
}

TEST_F(WelfareItemsListBuilderTest, ACellItemAnswersFromItsServiceAndTheChain) {
    // Used directly, the builder returns plain cells and not rows, so the items can be cast to
    // WelfareItem.
    WelfareItemsListBuilder builder(Factory, Library, {"Main"});
    const Items items = builder.GetItems("Health");
    // Four health services are in "Main" and one has no effect, which leaves "Cheap", "Middle" and
    // "Dear" at indexes 0, 1 and 2.
    ASSERT_EQ(items.size(), 3u);
    const auto middle = std::dynamic_pointer_cast<const ItemsViewIntegration::WelfareItem>(items[1]);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->Name(), "Middle");
    EXPECT_EQ(middle->Category(), "Health");
    EXPECT_EQ(middle->Section(), "Main");
    // Without a title of its own a service shows its name, in upper case like every title.
    EXPECT_EQ(middle->Title(), "MIDDLE");
    EXPECT_EQ(middle->Cost(), BigNumber(100));
    EXPECT_EQ(middle->GetEffect(), (ItemsView::WelfareEffect{"Health", 4}));
    // Stops the test here if there is no cooldown, since the next lines dereference it.
    ASSERT_TRUE(middle->Cooldown());
    EXPECT_TRUE(middle->Cooldown()->IsActive());
    // The 4 periods from the fake are expected as 4 days.
    EXPECT_EQ(middle->Cooldown()->PeriodsRemain(), ProjectUtils::Duration::Days(4));
    // "Cheap" has 0 periods left, so its cooldown object exists but is not active.
    EXPECT_FALSE(
        std::dynamic_pointer_cast<const ItemsViewIntegration::WelfareItem>(items[0])->Cooldown()->IsActive());
    EXPECT_TRUE(middle->IsAvailable());
    const auto dear = std::dynamic_pointer_cast<const ItemsViewIntegration::WelfareItem>(items[2]);
    EXPECT_FALSE(dear->IsAvailable());
    // Taking does not ask again: the chain decides what an unavailable service does.
    dear->Activate();
    middle->Activate();
    // Both names appear in call order, which shows that the unavailable service reached the
    // activator too.
    EXPECT_EQ(Activator->Taken, (std::vector<std::string>{"Dear", "Middle"}));
}

}  // namespace
}  // namespace ItemsListView
