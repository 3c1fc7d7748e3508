/*
 * Checks the items alert from its level up to the texts and cells of its dialog. The base fixture
 * wires an inventory, a dependency set, a fire state and a second inventory of lost items into one
 * alert, so a test changes those parts and reads the alert or the queued dialogs. The derived
 * fixture adds an engine with a scene and a translation table, and there a tick of the engine runs
 * Start on the behaviours under test.
 */
#include "ui/alerts/items/ItemsAlert.h"

#include <gtest/gtest.h>

#include "core/dismissal/DependencySet.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/culture/Culture.h"
#include "ui/alerts/items/ItemsAlertFactoryInstaller.h"
#include "ui/alerts/items/ItemsAlertFormatterBehaviour.h"
#include "ui/alerts/items/ItemsAlertInstaller.h"
#include "ui/alerts/items/ItemsAlertListBehaviour.h"
#include "ui/alerts/items/ItemsAlertPerformerInstaller.h"
#include "ui/alerts/testing/AlertParts.h"
#include "ui/alerts/testing/HeldItem.h"
#include "util/localization/FormattersInstaller.h"
#include "util/text/FormatContext.h"

namespace GameView {
namespace {

using Strings = std::vector<std::string>;
using Type = ItemsAlertFormatterBehaviour::AlertType;

// Joins name and category, so that one comparison checks the order, the names and the categories:
// a lost job reads as Job2.1/Job.
Strings Names(const std::vector<ItemsView::ItemPtr>& items) {
    Strings names;
    for (const auto& item : items) {
        names.push_back(item->Name() + "/" + item->Category());
    }
    return names;
}

// A job that needs an accommodation of level 2 and a transport of level 1; the character holds
// the job and a level-1 accommodation.
class ItemsAlertTest : public ::testing::Test {
public:
    ItemsAlertTest() {
        m_Inventory->AddItem(std::make_shared<Testing::HeldItem>("Job2.1", "Job", 1));
        m_Inventory->AddItem(std::make_shared<Testing::HeldItem>("Accommodation1", "Accommodation", 1));
    }

    // Accommodation is held at level 1 but asked for at level 2, and no transport is held, so both
    // needs are unmet from this call on.
    void NeedMore() { m_Dependencies->Add("Job2.1", {{"Accommodation", 2}, {"Transport", 1}}); }
    void Lose(const std::string& name, const std::string& category) {
        m_Lost->AddItem(std::make_shared<Testing::HeldItem>(name, category));
    }

    std::shared_ptr<GameCore::Inventory> m_Inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<GameCore::Inventory> m_Lost = std::make_shared<GameCore::Inventory>();
    // Members are initialized in the order of declaration, so both inventories must stand above
    // the parts that take them, the dependency set above the fire state, and all of these above
    // the alert and the component.
    std::shared_ptr<GameCore::DependencySet> m_Dependencies =
        std::make_shared<GameCore::DependencySet>(m_Inventory);
    // The 2 is the number of safe months. With items missing the count of months left starts at 2
    // + 1 = 3, and lost items put the level at that same 3.
    std::shared_ptr<GameCore::FireState> m_FireState =
        std::make_shared<GameCore::FireState>(2, m_Dependencies);
    std::shared_ptr<ItemsAlert> m_Alert = std::make_shared<ItemsAlert>(m_FireState, m_Inventory, m_Lost);
    Testing::AlertParts m_Parts;
    ItemsAlertPerformerInstaller::AlertComponent m_Component{m_Alert, m_Parts.Level, m_Parts.Queue,
                                                             m_Parts.Dialogs};
};

TEST_F(ItemsAlertTest, LevelAndMonthsLeftCountTowardsTheDismissal) {
    // No dependency has been added yet, so the alert starts quiet although a job is held.
    EXPECT_EQ(m_Alert->GetLevel(), 0u);
    EXPECT_EQ(m_Alert->GetPeriods(), 0u);
    EXPECT_FALSE(m_Alert->IsActive());
    EXPECT_TRUE(m_Alert->GetInjuredItems().empty());

    NeedMore();
    struct Step {
        std::uint32_t Level;
        std::uint32_t Periods;
    };
    // Before the first month start, then at each month start that finds them missing.
    for (const Step& step : {Step{1, 3}, Step{2, 2}, Step{3, 1}, Step{4, 0}}) {
        SCOPED_TRACE(m_FireState->Periods());
        EXPECT_TRUE(m_Alert->IsActive());
        EXPECT_EQ(m_Alert->GetLevel(), step.Level);
        EXPECT_EQ(m_Alert->GetPeriods(), step.Periods);
        // Advancing at the end of the pass lets the first step be checked before any month has
        // been counted.
        m_FireState->NextPeriod();
    }
    // Required items are named by category and needed level, so level 2 of Accommodation reads
    // Accommodation2, and the held Accommodation1 does not count for it.
    EXPECT_EQ(Names(m_Alert->GetRequiredItems()),
              (Strings{"Accommodation2/Accommodation", "Transport1/Transport"}));
    // The injured item is the one whose needs are unmet, here the job and not the things it lacks.
    EXPECT_EQ(Names(m_Alert->GetInjuredItems()), (Strings{"Job2.1/Job"}));
}

TEST_F(ItemsAlertTest, LostItemsWaitAtTheSafeMonthsPlusOneUntilReset) {
    // Nothing is missing in this test, so the level of 3 comes from the lost items alone and no
    // months are left to count.
    Lose("Job2.1", "Job");
    Lose("Transport3", "Transport");
    EXPECT_EQ(m_Alert->GetLevel(), 3u);
    EXPECT_TRUE(m_Alert->IsActive());
    EXPECT_EQ(m_Alert->GetPeriods(), 0u);
    EXPECT_EQ(Names(m_Alert->GetLostItems()), (Strings{"Job2.1/Job", "Transport3/Transport"}));
    m_Alert->ResetLostItems();
    // The reset reaches the shared inventory itself, so whoever else holds it sees the items gone
    // as well.
    EXPECT_FALSE(m_Lost->HasItems());
    EXPECT_EQ(m_Alert->GetLevel(), 0u);
}

TEST_F(ItemsAlertTest, EveryMonthStartWithSomethingToSayQueuesTheDialog) {
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_TRUE(m_Parts.Queued().empty()) << "nothing to warn about";

    NeedMore();
    // Something is missing by now, so the day alone keeps the queue empty here.
    m_Parts.SetDay(2);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_TRUE(m_Parts.Queued().empty()) << "not a month start";
    m_Parts.SetDay(1);
    m_Component.NextDay(m_Parts.Calendar);
    // The level has not changed between these two calls, yet each one queues a dialog.
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued(), (Strings{"ItemsAlert:0", "ItemsAlert:0"})) << "it remembers nothing";

    // With the silent level even a fresh loss at a month start adds nothing, and the count stays
    // at the 2 from before.
    m_Parts.Level->Level = IAlertLevel::Silent;
    Lose("Job2.1", "Job");
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued().size(), 2u) << "hard mode";
}

TEST_F(ItemsAlertTest, ANewLifeForgetsTheLastLifesLossesButABankruptcyKeepsThem) {
    ItemsAlertPerformerInstaller::LostItemsReset reset(m_Alert);
    Lose("Job2.1", "Job");
    // The bankruptcy has to be tried first, because the other restart empties the inventory and
    // would leave nothing to keep.
    SaveSystem::RestartSettings bankruptcy;
    bankruptcy.Bankrupt = true;
    reset.Restart(bankruptcy);
    EXPECT_TRUE(m_Lost->HasItems());
    // Default settings carry no bankruptcy, so this restart counts as a new life.
    reset.Restart(SaveSystem::RestartSettings{});
    EXPECT_FALSE(m_Lost->HasItems());
}

// Adds what the behaviours need to run: a loaded scene to create objects in, and a localization
// with one pair of texts for each kind of alert.
class ItemsAlertScreensTest : public ItemsAlertTest {
protected:
    // Cells named after their items.
    class NamedCells final : public ItemsAlertListBehaviour::IItemsFactory {
    public:
        explicit NamedCells(engine::Engine& engine) : m_Engine(engine) {}
        // The cell is created without naming a parent. The list hangs it under its container, and
        // ShowList reads the name back from there.
        engine::GameObject* Create(const ItemsView::ItemPtr& item) override {
            return m_Engine.GetScenes().GetActiveScene().CreateObject(item->Name());
        }

    private:
        engine::Engine& m_Engine;
    };

    ItemsAlertScreensTest() {
        m_Engine.GetScenes().Register("Main", [](engine::Scene&) {});
        // Loading makes Main the active scene, which the cells, the texts and the lists are
        // created in.
        m_Engine.GetScenes().Load("Main");
        m_Table->Set("GUI/Soon", "Fired in {0}");
        m_Table->Set("GUI/SoonList", "Get these:");
        m_Table->Set("GUI/Fired", "Fired");
        m_Table->Set("GUI/FiredList", "Lost:");
        m_Table->Set("GUI/Lost", "Things lost");
        m_Table->Set("GUI/LostList", "Gone:");
        // Gives the words for a number of months, so 2 months left read as "2 months" in the {0}
        // of GUI/Soon.
        m_Table->Set("GUI/DurationMonths", "{0: month, months}");
        ProjectConfig::FormattersInstaller::CreateFormatters(*m_Context, m_Localization);
    }

    ItemsAlertFormatterBehaviour* Formatter() {
        engine::GameObject* object = m_Engine.GetScenes().GetActiveScene().CreateObject("Texts");
        auto* formatter = object->AddComponent<ItemsAlertFormatterBehaviour>();
        // Init is called by hand with the fixture's parts, where the container would otherwise
        // supply them.
        formatter->Init(m_Alert, m_Localization);
        // JobLost is listed twice with different texts. A search that took the last match would
        // show "Things lost" for a lost job.
        formatter->m_Messages = {{Type::JobWillLost, {"GUI/Soon"}, {"GUI/SoonList"}},
                                 {Type::JobLost, {"GUI/Fired"}, {"GUI/FiredList"}},
                                 {Type::ItemsLost, {"GUI/Lost"}, {"GUI/LostList"}},
                                 {Type::JobLost, {"GUI/Lost"}, {"GUI/LostList"}}};
        return formatter;
    }

    // Starts a list component, returns the names of the cells it placed.
    Strings ShowList(bool withFactory = true, bool withContainer = true) {
        engine::GameObject* object = m_Engine.GetScenes().GetActiveScene().CreateObject("List");
        engine::GameObject* container = object->CreateChild("Container");
        auto* list = object->AddComponent<ItemsAlertListBehaviour>();
        list->Init(m_Alert, withFactory ? di::Optional<ItemsAlertListBehaviour::IItemsFactory>(
                                              std::make_shared<NamedCells>(m_Engine))
                                        : nullptr);
        // The container object exists even when it is not handed over, so the count below can
        // still show that nothing was placed in it.
        list->m_Container = withContainer ? container : nullptr;
        // Start runs inside this tick, so Init and the container must be set before it.
        m_Engine.Tick(1.0f / 60.0f);
        Strings names;
        for (int i = 0; i < container->GetChildCount(); ++i) {
            names.push_back(container->GetChild(i)->GetName());
        }
        return names;
    }

    engine::Engine m_Engine;
    // The context and the table must stand above the localization, which is built from both.
    std::shared_ptr<TextUtils::FormatContext> m_Context =
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    std::shared_ptr<LocalizationUtils::TranslationTable> m_Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    std::shared_ptr<LocalizationUtils::Localization> m_Localization =
        std::make_shared<LocalizationUtils::Localization>(m_Context, m_Table);
};

TEST_F(ItemsAlertScreensTest, TheTextsFollowWhatHappened) {
    struct Case {
        const char* Name;
        std::function<void(ItemsAlertScreensTest&)> Arrange;
        Type Kind;
        std::string First;
        std::string Second;
    };
    // In the first case one month start takes the months left from 3 to 2. In the second the job
    // comes after the food, so it has to be found at index 1 and not just at the front.
    const Case cases[] = {
        {"dependencies missing", [](ItemsAlertScreensTest& t) { t.NeedMore(), t.m_FireState->NextPeriod(); },
         Type::JobWillLost, "Fired in 2 months", "Get these:"},
        {"a job among the lost",
         [](ItemsAlertScreensTest& t) { t.Lose("Food1", "Food"), t.Lose("Job1.1", "Job"); }, Type::JobLost,
         "Fired", "Lost:"},
        {"only items lost", [](ItemsAlertScreensTest& t) { t.Lose("Food1", "Food"); }, Type::ItemsLost,
         "Things lost", "Gone:"},
        {"the last month is over",
         [](ItemsAlertScreensTest& t) {
             t.NeedMore();
             // Three month starts bring the months left from 3 to 0. With nothing lost either, the
             // kind falls through to ItemsLost.
             for (int i = 0; i < 3; ++i)
                 t.m_FireState->NextPeriod();
         },
         Type::ItemsLost, "Things lost", "Gone:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, so each starts from cleared state. Otherwise the job lost
        // in the second case would turn the third one into JobLost.
        m_Lost->Clear();
        m_Dependencies->Clear();
        m_FireState->Reset(0);
        c.Arrange(*this);
        ItemsAlertFormatterBehaviour* formatter = Formatter();
        Strings shown;
        // The listeners must be attached before the tick, because Start invokes both events during
        // it.
        formatter->m_OnFirstPartChanged.AddListener([&](const std::string& text) { shown.push_back(text); });
        formatter->m_OnSecondPartChanged.AddListener([&](const std::string& text) { shown.push_back(text); });
        EXPECT_EQ(formatter->GetAlertType(), c.Kind);
        m_Engine.Tick(1.0f / 60.0f);
        // One list collects both events, so this also checks that the first part is sent before
        // the second and that neither is sent twice.
        EXPECT_EQ(shown, (Strings{c.First, c.Second}));
        formatter->GetGameObject().Destroy();
    }
}

TEST_F(ItemsAlertScreensTest, AKindWithoutMessageLeavesBothPartsEmpty) {
    ItemsAlertFormatterBehaviour* formatter = Formatter();
    formatter->m_Messages.resize(1);  // only JobWillLost
    // Lost food without a lost job makes the kind ItemsLost, for which no entry remains.
    Lose("Food1", "Food");
    EXPECT_EQ(formatter->GetFirstPart(), "");
    EXPECT_EQ(formatter->GetSecondPart(), "");
}

TEST_F(ItemsAlertScreensTest, TheListShowsTheLostItemsThenEmptiesThem) {
    // The dependencies are missing from the beginning, so the first list shows which source wins
    // and the second which one follows.
    NeedMore();
    Lose("Job2.1", "Job");
    Lose("Accommodation1", "Accommodation");
    EXPECT_EQ(ShowList(), (Strings{"Job2.1", "Accommodation1"})) << "lost items come before missing ones";
    EXPECT_FALSE(m_Lost->HasItems());
    // With nothing lost any more, the missing dependencies by their level names.
    EXPECT_EQ(ShowList(), (Strings{"Accommodation2", "Transport1"}));
}

TEST_F(ItemsAlertScreensTest, WithoutFactoryOrContainerTheLostItemsStay) {
    Lose("Job2.1", "Job");
    // Start returns before the reset when either part is absent, so the same lost item outlasts
    // both attempts.
    EXPECT_TRUE(ShowList(false, true).empty());
    EXPECT_TRUE(ShowList(true, false).empty());
    EXPECT_TRUE(m_Lost->HasItems());
}

}  // namespace
}  // namespace GameView
