/*
 * Tests the balance warning from the money up to the queued dialog, and the choice of a message by
 * held categories. The first fixture chains real parts: net income and balance feed the detector,
 * the detector feeds the alert, and the component reads the alert at a month start. The second
 * runs behaviours in a real engine scene, where a tick is what makes Start() fire. Both keep their
 * collaborators as members, so a test changes the inputs and reads the outcome again without
 * rebuilding anything.
 */
#include "ui/alerts/balance/AlertConditionalMessageBehaviour.h"

#include <gtest/gtest.h>

#include "core/money/Balance.h"
#include "core/payments/testing/FakePayments.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/culture/Culture.h"
#include "ui/alerts/balance/BalanceAlert.h"
#include "ui/alerts/balance/BalanceAlertComponent.h"
#include "ui/alerts/balance/BalanceAlertInstaller.h"
#include "ui/alerts/testing/AlertParts.h"
#include "ui/alerts/testing/HeldItem.h"
#include "util/localization/Localization.h"
#include "util/text/FormatContext.h"

namespace GameView {
namespace {

using Strings = std::vector<std::string>;

class BalanceAlertTest : public ::testing::Test {
protected:
    // A negative net is a monthly loss: a net of -100 with a balance of 250 lasts 3 months, since
    // a started month counts.
    void SetMoney(double net, double balance) {
        m_Payments.SetNet(net);
        m_Balance->Set(ProjectUtils::BigNumber(balance));
    }

    PaymentsSystem::Testing::NetIncomePayments m_Payments;
    std::shared_ptr<GameCore::Balance> m_Balance = std::make_shared<GameCore::Balance>();
    // Built from m_Payments and m_Balance, so it must be declared after them. It shares the
    // balance that SetMoney() changes, which is why new money shows in the next reading.
    std::shared_ptr<PaymentsSystem::LowBalanceDetector> m_Detector =
        std::make_shared<PaymentsSystem::LowBalanceDetector>(m_Payments.List, m_Balance, 3);
    std::shared_ptr<BalanceAlert> m_Alert =
        std::make_shared<BalanceAlert>(m_Detector, BalanceAlertInstaller::Levels);
    Testing::AlertParts m_Parts;
    // Declared last because its constructor asserts its collaborators and at once copies the quiet
    // level from m_Parts.Level; a level changed later is seen only after a reset.
    BalanceAlertComponent m_Component{m_Alert, m_Parts.Level, m_Parts.Queue, m_Parts.Dialogs};
};

TEST_F(BalanceAlertTest, TheLevelFollowsTheMonthsBeforeTheCoinsRunOut) {
    struct Case {
        double Net;
        double Balance;
        std::uint32_t Level;
    };
    // The balances sit on both sides of the bounds 1 and 3: 100 against 101, and 300 against 301.
    // The last case lasts 1e12 months, more than 32 bits can hold, and must still read as level 0
    // and not as a small count.
    for (const Case& c : {
             Case{0, 0, 0},       // no loss: no end in sight, whatever the balance
             Case{500, 10, 0},    //
             Case{-100, 0, 2},    // 0 months
             Case{-100, 100, 2},  // 1 month
             Case{-100, 101, 1},  // 2 months
             Case{-100, 250, 1},  // 3 months, rounded up
             Case{-100, 300, 1},  //
             Case{-100, 301, 0},  // 4 months
             Case{-100, 401, 0},  // 5 months
             Case{-1, 1e12, 0},   // far away
         }) {
        SetMoney(c.Net, c.Balance);
        EXPECT_EQ(m_Alert->GetLevel(), c.Level) << c.Net << " " << c.Balance;
        EXPECT_EQ(m_Alert->IsActive(), c.Level != 0);
    }
}

TEST_F(BalanceAlertTest, WithoutBoundsTheLevelIsTheLowBalanceFlag) {
    // An empty list of bounds makes GetLevel() return the detector's flag. The detector was made
    // with 3, so 3 months (250) are low and 4 months (301) are not; a positive net is not low even
    // with no coins.
    const BalanceAlert plain(m_Detector, {});
    SetMoney(-100, 250);
    EXPECT_EQ(plain.GetLevel(), 1u);
    SetMoney(-100, 301);
    EXPECT_EQ(plain.GetLevel(), 0u);
    SetMoney(100, 0);
    EXPECT_EQ(plain.GetLevel(), 0u);
}

TEST_F(BalanceAlertTest, AMonthStartQueuesOnlyARisingLevel) {
    SetMoney(-100, 250);
    m_Parts.SetDay(15);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_TRUE(m_Parts.Queued().empty()) << "not a month start";

    m_Parts.SetDay(1);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued(), (Strings{"BalanceAlert:0"}));
    // The same level next month queues nothing; neither does a lower one.
    m_Component.NextDay(m_Parts.Calendar);
    // 10 months left give level 0, yet the mark stays at 1. The return to level 1 below is
    // therefore not a rise and the queue keeps its one dialog.
    SetMoney(-100, 1000);
    m_Component.NextDay(m_Parts.Calendar);
    SetMoney(-100, 250);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued().size(), 1u);

    // One month left gives level 2, which is above the mark of 1 and picks the strong dialog.
    SetMoney(-100, 50);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued(), (Strings{"BalanceAlert:0", "BalanceAlert2:0"}));
    EXPECT_EQ(m_Component.CurrentLevel(), 2u);
}

TEST_F(BalanceAlertTest, ANewSessionALoadAndANewLifeShowTheCurrentLevelAgain) {
    SetMoney(-100, 250);
    // The calendar keeps its initial day throughout this test, and the first assertion relies on
    // that day being a month start. The level stays 1, so each further dialog can only come from a
    // reset of the mark.
    m_Component.NextDay(m_Parts.Calendar);
    ASSERT_EQ(m_Parts.Queued().size(), 1u);

    // A short pause is not a new session.
    m_Component.OnResumeSession(ProjectUtils::SessionStatus::SessionResumed);
    m_Component.OnPauseSession();
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued().size(), 1u);

    m_Component.OnResumeSession(ProjectUtils::SessionStatus::SessionRestarted);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued().size(), 2u);

    m_Component.Restart(SaveSystem::RestartSettings{});
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued().size(), 3u);

    // Load() reads nothing from its container and only resets the mark, so an empty object is
    // enough.
    const SaveSystem::Json save = SaveSystem::Json::object();
    const SaveSystem::JsonReadValueContainer empty(save);
    m_Component.Load(empty);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued().size(), 4u);

    SaveSystem::JsonWriteValueContainer written;
    m_Component.Save(written);
    EXPECT_TRUE(written.GetRoot().empty()) << "nothing of the warning is saved";
}

TEST_F(BalanceAlertTest, InHardModeNothingIsQueued) {
    m_Parts.Level->Level = IAlertLevel::Silent;
    // The component already took its mark from the earlier quiet level when the fixture was built,
    // so Restart() is needed to bring in the new one. The balance of 0 then gives level 2, the
    // highest these bounds allow, and it still does not pass.
    m_Component.Restart(SaveSystem::RestartSettings{});
    SetMoney(-100, 0);
    m_Component.NextDay(m_Parts.Calendar);
    // Whether or not this status counts as a new session, the mark stays at Silent, as a reset
    // would read the same value again.
    m_Component.OnResumeSession(ProjectUtils::SessionStatus::ApplicationRestarted);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_TRUE(m_Parts.Queued().empty());
}

class AlertConditionalMessageTest : public ::testing::Test {
protected:
    // A scene must be loaded before Create() can ask for the active one. The texts are set after
    // m_Localization was built, which works because it shares m_Table.
    AlertConditionalMessageTest() {
        m_Engine.GetScenes().Register("Main", [](engine::Scene&) {});
        m_Engine.GetScenes().Load("Main");
        m_Table->Set("GUI/Plain", "Cut your costs.");
        m_Table->Set("GUI/Car", "Sell your car.");
        m_Table->Set("GUI/CarHome", "Sell your car or your flat.");
    }

    // Sets up a behaviour whose Start() has not run yet, so a test can still change the holdings
    // before the first tick. The listener has to be added by then, or it would miss the text that
    // Start() fires.
    AlertConditionalMessageBehaviour* Create(std::vector<AlertConditionalMessageBehaviour::Message> messages,
                                             bool withInventory = true) {
        engine::GameObject* object = m_Engine.GetScenes().GetActiveScene().CreateObject("Message");
        auto* behaviour = object->AddComponent<AlertConditionalMessageBehaviour>();
        behaviour->Init(withInventory ? di::Optional<GameCore::Inventory>(m_Inventory) : nullptr,
                        m_Localization);
        behaviour->m_Messages = std::move(messages);
        behaviour->m_OnTextChanged.AddListener([this](const std::string& text) { m_Shown.push_back(text); });
        return behaviour;
    }

    void Hold(const std::string& name, const std::string& category) {
        m_Inventory->AddItem(std::make_shared<Testing::HeldItem>(name, category));
    }

    engine::Engine m_Engine;
    std::shared_ptr<GameCore::Inventory> m_Inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<LocalizationUtils::TranslationTable> m_Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    // Takes m_Table in its initializer, so the table must be declared before it.
    std::shared_ptr<LocalizationUtils::Localization> m_Localization =
        std::make_shared<LocalizationUtils::Localization>(
            std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en")), m_Table);
    Strings m_Shown;
};

TEST_F(AlertConditionalMessageTest, TheMostSpecificHeldMessageIsChosen) {
    // The second and fourth messages need the same single category but have different texts, which
    // shows which of them wins a tie. With nothing held only the first, which has no categories,
    // applies.
    auto* behaviour = Create({{{}, {"GUI/Plain"}},
                              {{"Transport"}, {"GUI/Car"}},
                              {{"Accommodation", "Transport"}, {"GUI/CarHome"}},
                              {{"Transport"}, {"GUI/Plain"}}});
    EXPECT_EQ(behaviour->GetText(), "Cut your costs.");
    Hold("Transport1", "Transport");
    EXPECT_EQ(behaviour->GetText(), "Sell your car.") << "the first of equally long ones";
    Hold("Accommodation2", "Accommodation");
    EXPECT_EQ(behaviour->GetText(), "Sell your car or your flat.");

    // The calls to GetText() above fired nothing. Start() runs in this tick and sends the text for
    // what is held now, not for what was held when the object was created.
    m_Engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(m_Shown, (Strings{"Sell your car or your flat."})) << "fired once when it starts";
    m_Engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(m_Shown.size(), 1u);
}

TEST_F(AlertConditionalMessageTest, NoActiveMessageOrNoInventoryShowsNothing) {
    EXPECT_EQ(Create({})->GetText(), "");
    EXPECT_EQ(Create({{{"Transport"}, {"GUI/Car"}}})->GetText(), "");
    m_Engine.Tick(1.0f / 60.0f);
    // Each of the two behaviours fires once, and having no active message is still reported, as an
    // empty text.
    EXPECT_EQ(m_Shown, (Strings{"", ""}));

    m_Shown.clear();
    // GetText() would find this message, as it has no categories, but Start() fires only with an
    // inventory. The two earlier behaviours are still in the scene and have already started, so
    // they add nothing either.
    Create({{{}, {"GUI/Plain"}}}, false);
    m_Engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(m_Shown.empty()) << "without the held items the message does not fire";
}

}  // namespace
}  // namespace GameView
