/*
 * Plays whole months of a life and follows its warnings from the queue to the open panel. Warnings
 * are queued at month starts, but one opens only when a screen reports a location, so the tests
 * check the queue first and then call ReportLocation for each panel. Closing a panel through its
 * OK button clears the way for the next. Hard mode, an ended life and the registration of the
 * panels have tests of their own.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/widgets/Text.h"
#include "ui/alerts/testing/AlertsGame.h"

namespace GameView {
namespace {

using namespace std::chrono;
using GameCore::GameDate;
using Strings = std::vector<std::string>;

// The first of the three month starts with a dependency missing; May's is the second and June's
// the third.
constexpr GameDate April1{year{2024}, month{4}, day{1}};
constexpr GameDate May31{year{2024}, month{5}, day{31}};
constexpr GameDate June1{year{2024}, month{6}, day{1}};

// Job2.1 needs Accommodation 2 and Education 1; the character holds Accommodation1, so the core
// dismisses at the third month start.
class AlertsFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Plenty of coins, so that no balance warning mixes with the others until a test lowers
        // the balance.
        m_Game.Life->TheBalance->Set(ProjectUtils::BigNumber(100000));
        for (const char* name :
             {"Job2.1", "Food2", "Accommodation1", "Clothes2", "Transport1", "Education1"}) {
            m_Game.Life->Names->Activate(name);
        }
        // Guards the set-up: an item that was not taken into the inventory would change the
        // expected lists below.
        ASSERT_EQ(m_Game.Life->MainInventory->GetAllItemsNames().size(), 6u);
    }

    // A screen reports its location; the dialog's show animation runs.
    std::string ReportLocation() {
        m_Game.Queue->StartNextTask("Main");
        m_Game.TickSeconds(0.3f);
        return m_Game.Shown();
    }
    // Usable only while a dialog is open, and asked for anew each time because each dialog brings
    // its own content.
    engine::GameObject* Panel() {
        return m_Game.Find("Screen/DialogLayer")->GetComponent<PopUpBehaviour>()->Content();
    }
    std::string Label(std::string_view path) {
        engine::GameObject* object = Panel()->Find(path);
        // A missing object gives a text that matches no expectation, so the test fails with a
        // readable message instead of a null access.
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }
    Strings Cells() {
        Strings titles;
        engine::GameObject* list = Panel()->Find("List/Content");
        for (int i = 0; i < list->GetChildCount(); ++i) {
            titles.push_back(
                list->GetChild(i)->Find("Title")->GetComponent<engine::widgets::Text>()->GetText());
        }
        return titles;
    }
    // Goes through a real tap, so the button's place and handler are tested as well; the wait lets
    // the panel finish closing.
    void Close() {
        m_Game.TapAt(*Panel()->Find("Done"));
        m_Game.TickSeconds(0.3f);
    }
    // The key must exist, as the translation is dereferenced without a check. The same holds for
    // Text.
    std::string Title(const std::string& item) {
        return *m_Game.Localization->Translate("ItemsTitles/" + item);
    }
    std::string Text(const std::string& key) { return *m_Game.Localization->Translate("GUI/" + key); }

    Testing::AlertsGame m_Game;
};

TEST_F(AlertsFlowTest, MissingDependenciesWarnEveryMonthThenTheDismissalListsWhatWasLost) {
    m_Game.PlayUntil(April1);
    ASSERT_EQ(m_Game.Queued(), (Strings{"ItemsAlert"}));
    EXPECT_EQ(m_Game.Shown(), "-") << "nothing opens until a screen reports a location";
    EXPECT_EQ(ReportLocation(), "ItemsAlertDialogPanel");
    EXPECT_EQ(Label("FirstPart"),
              "Your job needs things you do not have. Get them within 2 months, or you will be fired.");
    EXPECT_EQ(Label("SecondPart"), Text("JobWillLostList"));
    // The course is still running, so its completed level counts as missing too.
    EXPECT_EQ(Cells(), (Strings{Title("Education1"), Title("Accommodation2")}));
    Close();
    EXPECT_EQ(m_Game.Shown(), "-");

    // At the end of May the coins are made to last one more month after June's settlement, and
    // five years of life are left.
    m_Game.PlayUntil(May31);
    // April's warning was shown and closed, so the single entry is the one from May 1.
    ASSERT_EQ(m_Game.Queued(), (Strings{"ItemsAlert"})) << "May's warning, 1 month left";
    EXPECT_EQ(ReportLocation(), "ItemsAlertDialogPanel");
    Close();
    const double course = m_Game.Life->EducationLibrary->GetItem("Education1")->PaymentPerMonth.ToDouble();
    // With a course at 100 a month, 200 is set on May 31 and 100 remains after June's payment. The
    // course is not among the items lost in the dismissal, so it still has to be paid.
    m_Game.Life->TheBalance->Set(ProjectUtils::BigNumber(2 * course));
    // Life is counted in months: 60, well under the ten years named in the warning's text.
    m_Game.Life->Life->Set(m_Game.Life->Life->Age(), 5 * 12);

    m_Game.PlayUntil(June1);
    ASSERT_TRUE(m_Game.Life->CoreRoot->GetLostItems()->HasItems()) << "dismissed";
    // All three fall on the same month start; the panels below open in this order, one for each
    // reported location.
    EXPECT_EQ(m_Game.Queued(), (Strings{"BalanceAlert2", "ItemsAlert", "LifeTimeAlert"}));

    EXPECT_EQ(ReportLocation(), "BalanceAlert2DialogPanel");
    EXPECT_EQ(Label("Title"), "Attention");
    EXPECT_EQ(Label("Message"), Text("BalanceAlert2")) << "no transport is held any more";
    Close();

    EXPECT_EQ(ReportLocation(), "ItemsAlertDialogPanel");
    EXPECT_EQ(Label("FirstPart"), Text("JobLostAlert"));
    EXPECT_EQ(Cells(), (Strings{Title("Job2.1"), Title("Food2"), Title("Accommodation1"), Title("Clothes2"),
                                Title("Transport1")}));
    // Showing the panel empties the core's list, yet the cells read above remain.
    EXPECT_FALSE(m_Game.Life->CoreRoot->GetLostItems()->HasItems()) << "emptied once shown";
    Close();

    EXPECT_EQ(ReportLocation(), "LifeTimeAlertDialogPanel");
    EXPECT_EQ(
        Label("Message"),
        "Ten years of life or fewer are left. Keep health and happiness above 80% so that life runs out "
        "more slowly.");
    EXPECT_FALSE(Panel()->Find("Booster")->IsActiveSelf()) << "no videos to watch for the booster";
    Close();

    EXPECT_EQ(ReportLocation(), "-");
    EXPECT_TRUE(m_Game.Queued().empty());
}

TEST_F(AlertsFlowTest, AHardModeLifeQueuesNoWarning) {
    // The life begun by SetUp is replaced by one in hard mode, which starts with neither its coins
    // nor its items.
    m_Game.Restart(true);
    m_Game.Life->TheBalance->Set(ProjectUtils::BigNumber(100000));
    for (const char* name : {"Job2.1", "Food2", "Accommodation1", "Education1"}) {
        m_Game.Life->Names->Activate(name);
    }
    // 18 months is short enough for a warning in a normal life, as the second half of this test
    // shows, so the empty queue is due to the mode.
    m_Game.Life->Life->Set(m_Game.Life->Life->Age(), 18);
    // Runs past the third month start, so that the dismissal has happened by then.
    m_Game.PlayUntil(GameDate{year{2024}, month{8}, day{1}});
    EXPECT_TRUE(m_Game.Life->CoreRoot->GetLostItems()->HasItems()) << "dismissed all the same";
    EXPECT_TRUE(m_Game.Queued().empty());

    // The next normal life warns again.
    m_Game.Restart(false);
    // No job is taken this time, so the life-time warning is the only one to expect.
    m_Game.Life->Life->Set(m_Game.Life->Life->Age(), 18);
    m_Game.PlayUntil(GameDate{year{2024}, month{4}, day{1}});
    EXPECT_EQ(m_Game.Queued(), (Strings{"LifeTimeAlert"})) << "the last life's losses are not shown";
}

TEST_F(AlertsFlowTest, AnEndedLifeDropsItsQueuedWarnings) {
    m_Game.PlayUntil(April1);
    // Something must be in the queue first, or finding it empty at the end would prove nothing.
    ASSERT_EQ(m_Game.Queued(), (Strings{"ItemsAlert"}));
    // Health runs out during the next day.
    class Illness final : public GameCore::GameLoop::IComponent {
    public:
        explicit Illness(std::shared_ptr<GameCore::Welfare> health) : m_Health(std::move(health)) {}
        void NextDay(GameCore::Calendar&) override { m_Health->Set(0.0); }

    private:
        std::shared_ptr<GameCore::Welfare> m_Health;
    };
    // Added only after April's warning is queued, so the life ends on the very next day and not
    // before.
    m_Game.Life->Loop->AddComponent(std::make_shared<Illness>(m_Game.Life->Health()));
    m_Game.Life->Loop->NextDay();
    ASSERT_FALSE(m_Game.Life->Loop->IsPlaying()) << "the life has ended";
    EXPECT_TRUE(m_Game.Queued().empty());
    // Even a screen that reports its location afterwards finds nothing to open.
    EXPECT_EQ(ReportLocation(), "-") << "no warning opens after the life has ended";
}

TEST_F(AlertsFlowTest, TheWarningPanelsAreRegisteredUnderTheirDialogNames) {
    for (const char* name : {"BalanceAlert", "BalanceAlert2", "ItemsAlert", "LifeTimeAlert"}) {
        SCOPED_TRACE(name);
        auto manager = m_Game.Life->Container.Resolve<DialogManager>();
        // Opened straight from the dialog manager, without the queue, so only the name, the path
        // and the builder are under test.
        ASSERT_NE(manager->Open(name), nullptr);
        m_Game.TickSeconds(0.3f);
        // Each panel is closed by its own OK button before the next one opens.
        Close();
    }
}

}  // namespace
}  // namespace GameView
