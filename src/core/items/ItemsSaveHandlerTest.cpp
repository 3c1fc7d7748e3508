/*
 * Checks saving, loading and restarting of the held items against a real chain, inventory and
 * factory, with fakes for the balance, experience, dependencies and date. Tests take items through
 * the name processor, which charges and checks uniqueness, or load a JSON record through the
 * handler, which must do neither. They then compare the held names, the dependency set and the
 * balance.
 */
#include "core/items/ItemsSaveHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/dismissal/FireSaveState.h"
#include "core/items/CoreItemsChainParts.h"
#include "core/items/GameDate.h"
#include "core/items/ITemporalItem.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "core/items/processors/ItemsNameProcessor.h"
#include "core/items/testing/FakeCoreParts.h"
#include "frame/save/testing/SaveTesting.h"
#include "platform/testing/LogCapture.h"

namespace GameCore {
namespace {

using Names = std::vector<std::string>;
using SaveSystem::Json;
using SaveSystem::testing::LoadInto;
using SaveSystem::testing::SaveOf;

// The items core of one run of the game: the chain, its parts and the handler.
struct ItemsWorld {
    // The chain is filled after all members exist. The name processor and the handler already
    // share the root pointer, so both see the steps added here.
    ItemsWorld() {
        AddCoreItemsProcessors(m_Root, CoreItemsChainParts{m_Inventory, m_Balance, m_Experience, m_Dependency,
                                                           m_Times, m_PrevPayments, nullptr});
    }

    // The character takes the items as in play: paid, dated, uniqueness checked.
    void Take(const Names& names) {
        for (const std::string& name : names) {
            m_Names.Activate(name);
        }
    }
    Names Held() const { return m_Inventory->GetAllItemsNames(); }
    void Load(const Json& save) { LoadInto(m_Handler, save); }

    // Members are initialised in the order they are declared, so the catalogue must stay above the
    // factory, the date above the two objects built from it, and the root above the name processor
    // and the handler.
    Testing::SmallCatalogue m_Catalogue;
    std::shared_ptr<ItemsFactory> m_Factory =
        ItemsFactory::CreateDefault(m_Catalogue.Inventory, m_Catalogue.Jobs, m_Catalogue.Education);
    std::shared_ptr<Inventory> m_Inventory = std::make_shared<Inventory>();
    std::shared_ptr<Testing::FakeBalance> m_Balance = std::make_shared<Testing::FakeBalance>(1000);
    std::shared_ptr<Testing::FakeExperience> m_Experience = std::make_shared<Testing::FakeExperience>();
    std::shared_ptr<Testing::FakeDependencySet> m_Dependency = std::make_shared<Testing::FakeDependencySet>();
    std::shared_ptr<Testing::FakeDate> m_Date = std::make_shared<Testing::FakeDate>();
    std::shared_ptr<ActivationTime> m_Times = std::make_shared<ActivationTime>(m_Date);
    std::shared_ptr<PrevPaymentInfo> m_PrevPayments = std::make_shared<PrevPaymentInfo>(m_Date);
    std::shared_ptr<SelectiveItemsProcessor> m_Root = std::make_shared<SelectiveItemsProcessor>();
    ItemsNameProcessor m_Names{m_Factory, m_Root};
    ItemsSaveHandler m_Handler{m_Inventory, m_Dependency, m_Factory, m_Root};
};

// The world is a plain struct beside the test base, so a test can use its members directly and
// also build a second, independent world.
class ItemsSaveHandlerTest : public testing::Test, public ItemsWorld {};

TEST_F(ItemsSaveHandlerTest, SavesTheHeldNamesInInventoryOrder) {
    // Food1 ends Food2 and is expected in second place, where Food2 stood, not at the end. The two
    // transports are both kept.
    Take({"Job2.1", "Food2", "Transport1", "Transport2", "Food1"});
    const Names held = Held();
    ASSERT_EQ(held, (Names{"Job2.1", "Food1", "Transport1", "Transport2"}));

    EXPECT_EQ(SaveOf(m_Handler),
              Json::parse(R"({"Items":{"Items":["Job2.1","Food1","Transport1","Transport2"]}})"));
    EXPECT_EQ(m_Handler.GetState().Items, held);
}

// The container is filled before the inventory changes, so neither the later Food3 nor the
// clearing may show up in it.
TEST_F(ItemsSaveHandlerTest, TheRecordIsACopyTakenAtSaveTime) {
    Take({"Food1", "Job1.1"});
    SaveSystem::DictionaryWriteValueContainer container;
    m_Handler.Save(container);
    m_Names.Activate("Food3");
    m_Inventory->Clear();
    EXPECT_EQ(container.ToJson(), Json::parse(R"({"Items":{"Items":["Food1","Job1.1"]}})"));
}

// Saved lists come back in the same order, into a fresh chain and inventory.
class ItemsRoundTripTest : public ItemsSaveHandlerTest, public testing::WithParamInterface<Names> {};

TEST_P(ItemsRoundTripTest, KeepsTheOrder) {
    const Names& names = GetParam();
    // The first load reads a record built by hand, which tests loading without relying on Save.
    Load(Json{{"Items", Json{{"Items", names}}}});
    EXPECT_EQ(Held(), names);

    ItemsWorld fresh;
    // Dumping to text and parsing again sends the record through real JSON text, and the second
    // world shares no state with the first.
    LoadInto(fresh.m_Handler, Json::parse(SaveOf(m_Handler).dump()));
    EXPECT_EQ(fresh.Held(), names);
}

// The long list puts Transport1 and Transport2 at opposite ends, so any grouping by category would
// fail, and it holds a main and an additional job of level 3 together.
INSTANTIATE_TEST_SUITE_P(Lists, ItemsRoundTripTest,
                         testing::Values(Names{}, Names{"Job1.1"},
                                         Names{"Transport2", "Job3.1", "AdditionalJob3.1", "Food3",
                                               "Transport1"},
                                         Names{"Food1", "Education2", "Job2.1"}));

// The balance must still be the starting 1000. MinGameDate stands for an item with no recorded
// activation. Only the dependency of the job is registered, because that step's Restore does the
// same as its Activate.
TEST_F(ItemsSaveHandlerTest, RestoringPaysNothingRecordsNoDatesAndRegistersDependencies) {
    Load(Json::parse(R"({"Items":{"Items":["Food3","Transport2","Job2.1"]}})"));

    EXPECT_EQ(Held(), (Names{"Food3", "Transport2", "Job2.1"}));
    EXPECT_EQ(m_Balance->Value(), ProjectUtils::BigNumber(1000));
    EXPECT_EQ(m_Times->GetActivationTime("Food3"), MinGameDate);
    EXPECT_EQ(m_Times->GetActivationTime("Job2.1"), MinGameDate);
    EXPECT_TRUE(m_PrevPayments->GetItemInfo("Food").empty());
    EXPECT_EQ(m_Dependency->Items.count("Job2.1"), 1u);
    EXPECT_TRUE(m_Experience->Periods.empty());
}

// Three of the five names are unknown to the factory, hence three warnings. The two good ones are
// restored although bad ones stand before and between them.
TEST_F(ItemsSaveHandlerTest, UnknownNamesAreSkippedWithAWarning) {
    platform::testing::LogCapture log;
    Load(Json::parse(R"({"Items":{"Items":["Food99","Food1","","Job9.9","Job1.1"]}})"));

    EXPECT_EQ(Held(), (Names{"Food1", "Job1.1"}));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
}

TEST_F(ItemsSaveHandlerTest, AFinishedCourseComesBackCompletedAndAnUnfinishedOneInProgress) {
    // The periods are set before loading because the chain reads them at the moment of Restore.
    // Six are enough for the first course, while eleven fall short for the second.
    m_Experience->Periods["Education1"] = 6;
    m_Experience->Periods["Education2"] = 11;
    Load(Json::parse(R"({"Items":{"Items":["Education1","Education2"]}})"));

    ASSERT_EQ(Held(), (Names{"Education1", "Education2"}));
    EXPECT_EQ(m_Inventory->GetItem("Education1")->Level(), 1u);
    // The completed form keeps the name of the course but is no longer a temporal item, so the
    // names alone could not tell the two forms apart.
    EXPECT_EQ(dynamic_cast<const ITemporalItem*>(m_Inventory->GetItem("Education1").get()), nullptr);
    EXPECT_EQ(m_Inventory->GetItem("Education2")->Level(), 0u);
    EXPECT_NE(dynamic_cast<const ITemporalItem*>(m_Inventory->GetItem("Education2").get()), nullptr);
    EXPECT_EQ(m_Inventory->GetLevelInCategory("Education"), 1u);
}

TEST_F(ItemsSaveHandlerTest, LoadingReplacesWhatIsHeldWithoutRefunds) {
    Take({"Food3", "Job2.1"});
    // The balance is read after paying for the items, so a refund during the load would show as a
    // difference.
    const ProjectUtils::BigNumber balance = m_Balance->Value();
    // Makes sure a dependency exists first; without it the later check for an empty set would
    // prove nothing.
    ASSERT_EQ(m_Dependency->Items.count("Job2.1"), 1u);

    Load(Json::parse(R"({"Items":{"Items":["Food1"]}})"));

    EXPECT_EQ(Held(), (Names{"Food1"}));
    EXPECT_TRUE(m_Dependency->Items.empty());
    EXPECT_EQ(m_Balance->Value(), balance);
}

// A missing or damaged record is the start record: nothing held, whatever was held before.
class ItemsDamagedRecordTest : public ItemsSaveHandlerTest,
                               public testing::WithParamInterface<const char*> {};

TEST_P(ItemsDamagedRecordTest, GivesNoItems) {
    // Items are taken beforehand so that the empty result shows a real clearing and not just an
    // untouched inventory.
    Take({"Food2", "Job3.1"});
    Load(Json::parse(GetParam()));
    EXPECT_TRUE(Held().empty());
    EXPECT_TRUE(m_Dependency->Items.empty());
}

// The wrong shapes occur at both levels, the record itself and the list inside it. One element of
// the wrong type spoils the whole list: with ["Food1",3] not even Food1 is restored.
INSTANTIATE_TEST_SUITE_P(Records, ItemsDamagedRecordTest,
                         testing::Values(R"({})", R"({"Items":null})", R"({"Items":{}})",
                                         R"({"Items":{"Items":"Food1"}})", R"({"Items":{"Items":5}})",
                                         R"({"Items":{"Items":["Food1",3]}})", R"({"Items":["Food1"]})",
                                         R"({"Items":"Food1"})"));

// Every kind of new life starts with nothing held, and the ending life's items are dropped
// without passing the chain.
class ItemsRestartTest : public ItemsSaveHandlerTest,
                         public testing::WithParamInterface<SaveSystem::RestartSettings> {};

TEST_P(ItemsRestartTest, DropsEveryItemWithoutARefund) {
    Take({"Food3", "Transport2", "Job2.1"});
    const ProjectUtils::BigNumber balance = m_Balance->Value();

    // Restart is called on the handler directly, with items held that were paid for and one that
    // has a dependency.
    m_Handler.Restart(GetParam());

    EXPECT_TRUE(Held().empty());
    EXPECT_TRUE(m_Dependency->Items.empty());
    EXPECT_EQ(m_Balance->Value(), balance);
    // An emptied inventory is saved as an empty list; the record is not left out.
    EXPECT_EQ(SaveOf(m_Handler), Json::parse(R"({"Items":{"Items":[]}})"));
}

SaveSystem::RestartSettings Restart(bool hardMode, bool bankrupt) {
    SaveSystem::RestartSettings settings;
    settings.HardMode = hardMode;
    settings.Bankrupt = bankrupt;
    return settings;
}

// Covers a plain restart, a hard mode one and a bankrupt one. The handler ignores the settings, so
// the outcome must be the same.
INSTANTIATE_TEST_SUITE_P(Kinds, ItemsRestartTest,
                         testing::Values(Restart(false, false), Restart(true, false), Restart(false, true)));

// Calls the clearing on its own, without Restart or a load, and expects the same result: no items,
// no dependencies and no refund.
TEST_F(ItemsSaveHandlerTest, ClearStateDropsEverythingDirectly) {
    Take({"Food2", "Job2.1"});
    const ProjectUtils::BigNumber balance = m_Balance->Value();
    m_Handler.ClearState();
    EXPECT_FALSE(m_Inventory->HasItems());
    EXPECT_TRUE(m_Dependency->Items.empty());
    EXPECT_EQ(m_Balance->Value(), balance);
}

}  // namespace
}  // namespace GameCore
