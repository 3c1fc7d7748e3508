/*
 * Checks how held items are split between the Temporal and Main inventories, using items from a
 * small catalogue and a fake experience whose periods the tests set directly. The updator shares
 * the experience and the held inventory with the fixture, so a test changes either one, runs an
 * update and reads the group. The last test instead covers the decorator that notes lost items
 * before the drop goes on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/ITemporalItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "core/items/InventoryUpdator.h"
#include "core/items/ItemsFactory.h"
#include "core/items/processors/LostItemsProcessorDecorator.h"
#include "core/items/testing/FakeCoreParts.h"
#include "frame/UpdateDispatcher.h"

namespace GameCore {
namespace {

class InventoryUpdatorTest : public testing::Test {
protected:
    void Hold(const std::string& name) {
        // A name the factory does not know ends as null here, and AddItem ignores null, so a
        // misspelt name holds nothing without failing.
        m_Held->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(m_Factory->Create(name)));
    }

    Testing::SmallCatalogue m_Catalogue;
    // Uses m_Catalogue, so it must be declared after it: members are initialised in declaration
    // order.
    std::shared_ptr<ItemsFactory> m_Factory =
        ItemsFactory::CreateDefault(m_Catalogue.Inventory, m_Catalogue.Jobs, m_Catalogue.Education);
    std::shared_ptr<Testing::FakeExperience> m_Experience = std::make_shared<Testing::FakeExperience>();
    std::shared_ptr<Inventory> m_Held = std::make_shared<Inventory>();
    std::shared_ptr<InventoryGroup> m_Group = std::make_shared<InventoryGroup>();
};

// The split asks items for the course capability directly: it must agree with their classes.
TEST_F(InventoryUpdatorTest, OnlyCoursesGiveTheCourseCapability) {
    for (const char* name : {"Food1", "Education1", "Job1.1", "Education2", "Transport1"}) {
        const ItemPtr item = m_Factory->Create(name);
        ASSERT_NE(item, nullptr) << name;
        // Both sides must be the same pointer, or both null for an item that is no course.
        EXPECT_EQ(item->AsTemporal(), dynamic_cast<const ITemporalItem*>(item.get())) << name;
    }
    // The loop would also pass if both sides were null throughout, so one course is checked on its
    // own.
    EXPECT_NE(m_Factory->Create("Education1")->AsTemporal(), nullptr);
}

TEST_F(InventoryUpdatorTest, CoursesInProgressAreTemporalAndEverythingElseMain) {
    Hold("Food1");
    Hold("Education1");
    Hold("Job1.1");
    Hold("Education2");
    m_Experience->Periods["Education1"] = 5;   // one month short of 6
    m_Experience->Periods["Education2"] = 12;  // done
    // The constructor makes the split, so the periods must be set before it.
    InventoryUpdator updator(m_Experience, m_Held, m_Group);

    EXPECT_EQ(m_Group->Temporal.GetAllItemsNames(), (std::vector<std::string>{"Education1"}));
    EXPECT_EQ(m_Group->Main.GetAllItemsNames(), (std::vector<std::string>{"Food1", "Job1.1", "Education2"}));
    EXPECT_EQ(updator.Priority(), -100);
}

TEST_F(InventoryUpdatorTest, EveryUpdatePostSplitsAgainFromScratch) {
    Hold("Education1");
    Hold("Food2");
    InventoryUpdator updator(m_Experience, m_Held, m_Group);
    ProjectUtils::UpdateDispatcher dispatcher;
    // The dispatcher is declared last and so destroyed first, before the updator it points to.
    dispatcher.AddObserver(&updator);

    // 6 periods are no longer below the duration of 6, so the course moves to Main.
    m_Experience->Periods["Education1"] = 6;
    m_Held->RemoveItem("Food2");
    Hold("Transport1");
    dispatcher.Post();
    EXPECT_TRUE(m_Group->Temporal.GetAllItemsNames().empty());
    EXPECT_EQ(m_Group->Main.GetAllItemsNames(), (std::vector<std::string>{"Education1", "Transport1"}));

    // An empty source differs from the two items of the last split, so both sides are cleared.
    m_Held->Clear();
    updator.OnUpdate();
    EXPECT_FALSE(m_Group->Main.HasItems());
    EXPECT_FALSE(m_Group->Temporal.HasItems());
}

// A post that finds nothing changed leaves the split alone, but an item held anew under the same
// name, in the same place, is a change.
TEST_F(InventoryUpdatorTest, AnItemHeldAnewUnderItsNameReplacesTheOldInTheSplit) {
    Hold("Food2");
    Hold("Job1.1");
    InventoryUpdator updator(m_Experience, m_Held, m_Group);
    // Holding first keeps the old object alive, so the new one cannot get its address.
    const InventoryItemPtr first = m_Group->Main.GetItem("Food2");
    updator.OnUpdate();
    EXPECT_EQ(m_Group->Main.GetItem("Food2"), first);

    // Names, order and sides stay as they were; the address alone tells the updator of the change.
    Hold("Food2");
    ASSERT_NE(m_Held->GetItem("Food2"), first);
    updator.OnUpdate();
    EXPECT_EQ(m_Group->Main.GetItem("Food2"), m_Held->GetItem("Food2"));
    EXPECT_EQ(m_Group->Main.GetAllItemsNames(), (std::vector<std::string>{"Food2", "Job1.1"}));
}

// The split worked out on a post is kept for the next: changes after posts that found nothing
// still reach the group, each from what is held at that post.
TEST_F(InventoryUpdatorTest, ChangesAfterUnchangedPostsStillReachTheSplit) {
    Hold("Education1");
    Hold("Food1");
    m_Experience->Periods["Education1"] = 2;
    InventoryUpdator updator(m_Experience, m_Held, m_Group);
    for (int post = 0; post < 3; ++post) {
        updator.OnUpdate();
    }
    EXPECT_EQ(m_Group->Temporal.GetAllItemsNames(), (std::vector<std::string>{"Education1"}));

    m_Experience->Periods["Education1"] = 6;
    updator.OnUpdate();
    // The second update compares against the split just stored and must leave it standing.
    updator.OnUpdate();
    EXPECT_FALSE(m_Group->Temporal.HasItems());
    EXPECT_EQ(m_Group->Main.GetAllItemsNames(), (std::vector<std::string>{"Education1", "Food1"}));

    // One item comes and another goes before a single update, so the count stays at 2 and the
    // contents alone differ.
    Hold("Education2");
    m_Held->RemoveItem("Food1");
    updator.OnUpdate();
    EXPECT_EQ(m_Group->Temporal.GetAllItemsNames(), (std::vector<std::string>{"Education2"}));
    EXPECT_EQ(m_Group->Main.GetAllItemsNames(), (std::vector<std::string>{"Education1"}));
}

// Records what reaches the chain behind the decorator.
class RecordingProcessor final : public IItemsProcessor {
public:
    void Activate(const ItemPtr& item) override { Calls.push_back("+" + item->Name()); }
    void Deactivate(const ItemPtr& item) override {
        // The mark shows that the item was already in Lost when the call arrived, which proves the
        // order of the two steps.
        Calls.push_back("-" + item->Name() + (Lost->HasItem(item->Name()) ? " lost" : ""));
    }
    void Restore(const ItemPtr& item) override { Calls.push_back("=" + item->Name()); }
    std::shared_ptr<Inventory> Lost;
    std::vector<std::string> Calls;
};

TEST_F(InventoryUpdatorTest, DismissalRemembersEachDroppedItemBeforeDroppingIt) {
    auto lost = std::make_shared<Inventory>();
    auto inner = std::make_shared<RecordingProcessor>();
    inner->Lost = lost;
    LostItemsProcessorDecorator decorator(lost, inner);

    decorator.Deactivate(m_Factory->Create("Job1.1"));
    decorator.Deactivate(m_Factory->Create("Transport1"));
    // Neither this call nor the Restore below shows up in Calls, so the decorator passes on drops
    // alone.
    decorator.Activate(m_Factory->Create("Food1"));
    decorator.Restore(m_Factory->Create("Food2"));

    EXPECT_EQ(inner->Calls, (std::vector<std::string>{"-Job1.1 lost", "-Transport1 lost"}));
    // An earlier dismissal's items stay until the player has seen them.
    decorator.Deactivate(m_Factory->Create("Food1"));
    EXPECT_EQ(lost->GetAllItemsNames(), (std::vector<std::string>{"Job1.1", "Transport1", "Food1"}));
}

}  // namespace
}  // namespace GameCore
