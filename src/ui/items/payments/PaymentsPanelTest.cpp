/*
 * Checks the payments panel from the held items down to the shown texts. Some tests take items in
 * a running game core, open the registered template and read labels by their paths; others feed
 * fake sources and boosters into a real payments list and wire single behaviours by hand. The
 * fixture binds the panel's services before it sets the component injector, so each panel opened
 * later gets its dependencies from the container. Lists are read after a tick and totals after a
 * post, because that is when they change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/payments/IBusinessManager.h"
#include "core/payments/InvestmentsPayment.h"
#include "core/payments/testing/FakePayments.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/GameObjectFactory.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/glossary/Glossary.h"
#include "ui/items/payments/PaymentsBusinessPanelBehaviour.h"
#include "ui/items/payments/PaymentsColorIndicatorBehaviour.h"
#include "ui/items/payments/PaymentsListProviderBehaviour.h"
#include "ui/items/payments/PaymentsPanelBehaviour.h"
#include "ui/items/payments/PaymentsPanelTemplate.h"
#include "ui/items/payments/PaymentsProviderBehaviour.h"
#include "ui/items/payments/lines/AccumulatedInvestmentsPaymentsInfo.h"
#include "ui/items/payments/lines/IPayment.h"
#include "ui/items/payments/lines/PaymentsListAdapter.h"
#include "ui/items/payments/lines/PaymentsListBehaviour.h"
#include "ui/items/payments/lines/PaymentsListInstaller.h"
#include "ui/items/payments/lines/PaymentsViewPrefabInstaller.h"
#include "ui/items/payments/lines/SeparateInvestmentsPaymentsInfo.h"
#include "ui/items/testing/ItemsCore.h"

namespace PaymentsView {
namespace {

using PaymentsSystem::IPaymentsList;
using PaymentsSystem::PaymentType;
using ProjectUtils::BigNumber;

// A source with named payments; its monthly total is their sum.
class FakeSource final : public IPaymentsList {
public:
    // Entries double as the payment's data: a filled InvestmentCategory makes the payment an
    // investment. The default period of 30 days makes it count once in a month, so tests that
    // don't care about periods can read Value as the monthly amount.
    struct Entry {
        std::string Name;
        double Value;
        std::string InvestmentCategory;
        int PeriodDays = 30;
    };

    FakeSource(PaymentType type, std::string category, std::vector<Entry> entries)
        : m_Type(type), m_Category(std::move(category)) {
        // The entries were taken by value, so each can be moved into its payment. The category is
        // checked before the move, while the string is still there.
        for (Entry& entry : entries) {
            if (entry.InvestmentCategory.empty()) {
                m_Payments.push_back(std::make_shared<Payment>(std::move(entry)));
            } else {
                m_Payments.push_back(std::make_shared<Investment>(std::move(entry)));
            }
        }
    }
    PaymentType Type() const override { return m_Type; }
    const std::string& Category() const override { return m_Category; }
    // Adds the plain values and looks at neither periods nor boosters: a Shop of 100 each 10 days
    // and a Cafe of 50 each 15 days give 150 here, although they make 400 in a month.
    BigNumber GetTotalValue() const override {
        BigNumber sum;
        for (const auto& payment : m_Payments) {
            sum += payment->GetValue();
        }
        return sum;
    }
    std::vector<PaymentsSystem::PaymentPtr> GetPayments() const override { return m_Payments; }

private:
    // The base is a parameter because an investment has to derive from a different payment type,
    // while the name, the dates and the value are answered the same way for both.
    template <class TBase>
    class Entered : public TBase {
    public:
        explicit Entered(Entry entry) : m_Entry(std::move(entry)) {}
        const std::string& Name() const override { return m_Entry.Name; }
        GameCore::GameDate SinceDate() const override { return GameCore::MinGameDate; }
        // The monthly figures divide by this: 10 days means 3 payments a month, 15 days means 2.
        std::chrono::days Period() const override { return std::chrono::days(m_Entry.PeriodDays); }
        BigNumber GetValue() const override { return BigNumber(m_Entry.Value); }

    protected:
        Entry m_Entry;
    };
    using Payment = Entered<PaymentsSystem::IPayment>;
    // Adds the category of the single investment, which is separate from the category of the
    // source that lists it.
    class Investment final : public Entered<PaymentsSystem::InvestmentsPayment> {
    public:
        using Entered::Entered;
        const std::string& InvestmentCategory() const override { return m_Entry.InvestmentCategory; }
    };

    PaymentType m_Type;
    std::string m_Category;
    std::vector<PaymentsSystem::PaymentPtr> m_Payments;
};

// A fixed multiplier for one category. It takes effect on the sources whose Category() is the same
// string, so "Business" here must match "Business" there.
class FakeBooster final : public PaymentsSystem::IPaymentsBooster {
public:
    FakeBooster(std::string category, double multiplier)
        : m_Category(std::move(category)), m_Multiplier(multiplier) {}
    const std::string& Category() const override { return m_Category; }
    double GetMultiplier() const override { return m_Multiplier; }

private:
    std::string m_Category;
    double m_Multiplier;
};

// The real booster and list over fake sources. The previous-payment calculator is a required part
// of the list; it gets a fake date and a factory without items, so no game has to run.
struct FakePayments {
    FakePayments(std::vector<std::shared_ptr<IPaymentsList>> sources,
                 std::vector<std::shared_ptr<PaymentsSystem::IPaymentsBooster>> boosters = {})
        : Booster(std::make_shared<PaymentsSystem::IncomeBooster>(boosters)),
          List(std::make_shared<PaymentsSystem::PaymentsList>(
              sources, Booster,
              std::make_shared<GameCore::PrevPaymentCalculator>(
                  std::make_shared<GameCore::PrevPaymentInfo>(
                      std::make_shared<GameCore::Testing::FakeDate>()),
                  std::make_shared<PaymentsSystem::Testing::NoItemsFactory>()))) {}

    // Must stay declared before List: members are initialised in the order of declaration, and
    // List is built from Booster.
    std::shared_ptr<PaymentsSystem::IncomeBooster> Booster;
    std::shared_ptr<PaymentsSystem::PaymentsList> List;
};

// What a line object shows.
struct Shown {
    // Empty when the row's image is disabled, so a line without an icon can be told from one with
    // the wrong icon.
    std::string Icon;
    std::string Title;
    std::string Value;
    // Empty while the multiplier is hidden.
    std::string Multiplier;

    // Comparing all four fields at once lets a test check a whole list, order included, with one
    // EXPECT_EQ; the stream operator makes a mismatch readable.
    bool operator==(const Shown&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Shown& line) {
        return out << "{" << line.Icon << ", " << line.Title << ", " << line.Value << ", " << line.Multiplier
                   << "}";
    }
};

// Joins a game core with a container that has the panel's installers. The constructor's order
// matters: templates and bindings come first, the injector that resolves from them last.
class PaymentsPanelTest : public ::testing::Test {
protected:
    PaymentsPanelTest() : Container(Core.Life->Container) {
        ItemsView::CellTemplates::Register(Core.Engine.GetTemplates());
        PaymentsPanelTemplate::Register(Core.Engine.GetTemplates());
        // The engine is a part of Core and not on the heap by itself, so the shared pointer gets a
        // deleter that does nothing; the default one would delete a member.
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(&Core.Engine, [](engine::Engine*) {}));
        Container.BindInterfacesTo<ProjectUtils::GameObjectFactory>().AsSingle();
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Core.Context);
        Container.Install<PaymentsViewPrefabInstaller>();
        Container.Install<PaymentsListInstaller>();
        // The injector works on the live container: a binding added later, as the business test
        // does, reaches the panels opened after it.
        Core.Engine.SetInjector(ProjectUtils::MakeComponentInjector(Container));
    }

    void Frame() { Core.Engine.Tick(1.0f / 60.0f); }

    // A missing object or text reads as "?", so the comparison fails with a visible value and the
    // test does not stop on a null pointer.
    static std::string TextOf(const engine::GameObject& object) {
        const auto* text = object.GetComponent<engine::widgets::Text>();
        return text != nullptr ? text->GetText() : "?";
    }
    static std::string TextAt(const engine::GameObject& root, std::string_view path) {
        const engine::GameObject* object = root.Find(path);
        return object != nullptr ? TextOf(*object) : "?";
    }

    // Turns a row back into plain values. The row must have the children "Icon" and "Multiplier",
    // which are used without a check, while a missing label or value reads as "?".
    static Shown Read(const engine::GameObject& row) {
        Shown line;
        const auto* icon = row.Find("Icon")->GetComponent<engine::widgets::Image>();
        line.Icon = icon->IsEnabled() ? icon->GetSprite() : "";
        line.Title = TextAt(row, "Label");
        line.Value = TextAt(row, "Value");
        const engine::GameObject* multiplier = row.Find("Multiplier");
        // The label may still hold a text while its parent is hidden, so the multiplier is read
        // just when it is active.
        if (multiplier->IsActiveSelf()) {
            line.Multiplier = TextAt(*multiplier, "Label");
        }
        return line;
    }

    // The line object of a line, as the panel's lists make it.
    Shown Row(const PaymentPtr& line) {
        // Goes through the same factory as the lists and then hands the line to the row, so icon,
        // title and amount are tested without opening a panel.
        engine::GameObject* row = Container.Resolve<PaymentsListBehaviour::IItemsFactory>()->Create(line, "");
        EXPECT_NE(row, nullptr);
        BaseItemsView::ItemsHelper::SetItem<IPayment>(*row, line);
        return Read(*row);
    }

    // Reads the children in their order on screen, which is what lets the tests check sorting. A
    // container that isn't found gives no lines, the same as an empty one.
    static std::vector<Shown> Lines(const engine::GameObject& layer, std::string_view list) {
        std::vector<Shown> lines;
        const engine::GameObject* container = layer.Find("Scroll/Content/" + std::string(list));
        for (int i = 0; container != nullptr && i < container->GetChildCount(); ++i) {
            lines.push_back(Read(*container->GetChild(i)));
        }
        return lines;
    }

    // Ticks once after creating the panel, so that its behaviours have had a frame to fill the
    // labels and lists before anything is read.
    engine::GameObject* OpenPanel() {
        engine::GameObject* layer = Core.Engine.GetTemplates().Instantiate(PaymentsPanelTemplate::Path);
        Frame();
        return layer;
    }

    static engine::Rgba StartColour(const engine::GameObject& layer) {
        return layer.Find("Summary")->GetComponent<GraphicUtils::Gradient>()->GetStartColor();
    }

    // Expected titles come from the same localization the rows use, so the tests don't depend on
    // the wording.
    std::string Title(const std::string& name) {
        return Core.Localization->Translate("ItemsTitles/" + name).value_or("?");
    }

    // Days go by until the next first of a month has been settled.
    void RunToNextMonth() {
        // At least one day goes by before the check, so a call made on the first of a month runs
        // on to the next first instead of returning at once.
        do {
            Core.Life->Loop->NextDay();
        } while (!Core.Life->TheCalendar->IsBeginningOfMonth());
        // Announces the change, so the totals on an open panel are brought up to date before they
        // are read.
        Core.Post();
    }

    // Without an info of their own the tests get separate investments, one line for each.
    std::shared_ptr<PaymentsListAdapter> Adapter(const FakePayments& payments,
                                                 std::shared_ptr<PaymentsListAdapter::IPaymentsInfo> info =
                                                     std::make_shared<SeparateInvestmentsPaymentsInfo>()) {
        return std::make_shared<PaymentsListAdapter>(payments.List, std::move(info),
                                                     Core.Get<ItemsTexts::Glossary>());
    }

    // Declared before Container, which is made from it; being destroyed in reverse order, the
    // container goes first while the core still exists.
    ItemsViewIntegration::Testing::ItemsCore Core;
    di::Container Container;
};

// The numbers behind the expected texts: the job brings 300, and the home, the course and the food
// cost 50 + 40 + 30 = 120, which leaves 180. The lines show costs as negative, while the sum below
// them shows 120 without a sign. The second half lets the game charge a month and compares it with
// that 180.
TEST_F(PaymentsPanelTest, HeldItemsAreListedByCategoryAndTheTotalIsWhatTheMonthCharges) {
    for (const char* name : {"Job1.1", "Food1", "Accommodation1", "Education1"}) {
        Core.Take(name);
    }
    engine::GameObject* layer = OpenPanel();
    ASSERT_NE(layer, nullptr);

    EXPECT_EQ(Lines(*layer, "Income"),
              (std::vector<Shown>{{"PaymentsIcons/Job", Title("Job1.1"), "300", ""}}));
    // The largest cost first, each under its own category's icon.
    EXPECT_EQ(Lines(*layer, "Expenses"),
              (std::vector<Shown>{{"PaymentsIcons/Accommodation", Title("Accommodation1"), "-50", ""},
                                  {"PaymentsIcons/Education", Title("Education1"), "-40", ""},
                                  {"PaymentsIcons/Food", Title("Food1"), "-30", ""}}));
    EXPECT_EQ(TextAt(*layer, "Scroll/Content/IncomeSum"), "Total: 300");
    EXPECT_EQ(TextAt(*layer, "Scroll/Content/ExpensesSum"), "Total: 120");
    EXPECT_EQ(TextAt(*layer, "Summary/Total"), "180 a month");
    // Compared with a default indicator's own pair, so changing the palette doesn't break the
    // test.
    EXPECT_EQ(StartColour(*layer), PaymentsColorIndicatorBehaviour().m_PositiveColors.StartColor);
    EXPECT_EQ(TextAt(*layer, "Summary/Business/Value"), "Business: 0");
    EXPECT_FALSE(layer->Find("Summary/Business/Booster")->IsActiveSelf());

    // The month the items were taken in is paid by the day; the next one in full, by what the
    // panel shows.
    RunToNextMonth();
    const BigNumber before = Core.Life->TheBalance->Value();
    RunToNextMonth();
    // These two guard the comparison below: a finished game would charge nothing more, and without
    // the course the month would come to 220 instead of 180.
    ASSERT_FALSE(Core.Life->Loop->IsFinished());
    ASSERT_TRUE(Core.Life->MainInventory->HasItem("Education1"));
    EXPECT_EQ(Core.Life->TheBalance->Value() - before, BigNumber(180));
    EXPECT_EQ(TextAt(*layer, "Summary/Total"), "180 a month");
}

// The zero case: empty lists still have their sums, and a result of exactly 0 takes the neutral
// colours, neither the positive nor the negative ones.
TEST_F(PaymentsPanelTest, NothingHeldListsNothingAndShowsAnEvenMonth) {
    engine::GameObject* layer = OpenPanel();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(Lines(*layer, "Income").empty());
    EXPECT_TRUE(Lines(*layer, "Expenses").empty());
    EXPECT_EQ(TextAt(*layer, "Scroll/Content/IncomeSum"), "Total: 0");
    EXPECT_EQ(TextAt(*layer, "Scroll/Content/ExpensesSum"), "Total: 0");
    EXPECT_EQ(TextAt(*layer, "Summary/Total"), "0 a month");
    EXPECT_EQ(StartColour(*layer), PaymentsColorIndicatorBehaviour().m_NeutralColors.StartColor);

    // An even month leaves the coins alone.
    const BigNumber before = Core.Life->TheBalance->Value();
    RunToNextMonth();
    EXPECT_EQ(Core.Life->TheBalance->Value(), before);
}

// Businesses are a feature of their own: until it binds its manager the panel has no business row.
TEST_F(PaymentsPanelTest, TheBusinessRowShowsOnlyOnceTheBusinessesAreInTheGame) {
    engine::GameObject* without = OpenPanel();
    ASSERT_NE(without, nullptr);
    // Looked up although it is hidden: the row exists in each panel and is switched off, while the
    // total beside it stays visible.
    EXPECT_FALSE(without->Find("Summary/Business")->IsActiveInHierarchy());
    EXPECT_TRUE(without->Find("Summary/Total")->IsActiveInHierarchy());

    // A minimal manager with a business that earns nothing; being bound is enough to bring the row
    // up.
    class Businesses final : public PaymentsSystem::IBusinessManager {
    public:
        std::size_t GetBusinessesCount() const override { return 1; }
        bool IsCompleted(std::size_t) const override { return false; }
        BigNumber GetUpgradeCost(std::size_t) const override { return BigNumber(100); }
        BigNumber GetIncomePerGameDay(std::size_t) const override { return BigNumber(); }
    };
    // Bound after the first panel was opened, so a second one is opened to see it.
    Container.Bind<PaymentsSystem::IBusinessManager>().FromInstance(std::make_shared<Businesses>());
    engine::GameObject* with = OpenPanel();
    ASSERT_NE(with, nullptr);
    EXPECT_TRUE(with->Find("Summary/Business")->IsActiveInHierarchy());
    // Still 0, because no business payment is in the list.
    EXPECT_EQ(TextAt(*with, "Summary/Business/Value"), "Business: 0");
}

// Totals and lines refresh at different moments. A post updates the totals and the colour of an
// open panel; the lines are made anew when the panel goes from inactive to active and a frame has
// passed.
TEST_F(PaymentsPanelTest, TotalsFollowEveryPostAndTheListsFollowWhenShownAgain) {
    Core.Take("Job1.1");
    Core.Take("Food1");
    engine::GameObject* layer = OpenPanel();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(Lines(*layer, "Expenses").size(), 1u);

    Core.Take("Clothes1");
    // Swaps one cost for another, so the number of expense lines is the same before and after, and
    // the title has to show which one is listed.
    Core.Life->Names->Deactivate("Food1");
    Core.Post();
    // 300 from the job less 10 for the clothes; the 30 for food are gone.
    EXPECT_EQ(TextAt(*layer, "Summary/Total"), "290 a month");
    EXPECT_EQ(TextAt(*layer, "Scroll/Content/ExpensesSum"), "Total: 10");
    // The lines stay as they were made until the panel shows again.
    EXPECT_EQ(Lines(*layer, "Expenses")[0].Title, Title("Food1"));

    // Hiding and showing is what makes the lists read their lines again; the tick after it lets
    // the new rows appear.
    layer->SetActive(false);
    layer->SetActive(true);
    Frame();
    EXPECT_EQ(Lines(*layer, "Expenses"),
              (std::vector<Shown>{{"PaymentsIcons/Clothes", Title("Clothes1"), "-10", ""}}));

    // Quitting the job leaves a loss.
    Core.Life->Names->Deactivate("Job1.1");
    Core.Post();
    EXPECT_EQ(TextAt(*layer, "Summary/Total"), "-10 a month");
    // With the job gone there is 0 - 10 = -10, so the sign flips and the colours follow on the
    // post, before the panel is shown again.
    EXPECT_EQ(StartColour(*layer), PaymentsColorIndicatorBehaviour().m_NegativeColors.StartColor);
    layer->SetActive(false);
    layer->SetActive(true);
    Frame();
    EXPECT_TRUE(Lines(*layer, "Income").empty());
}

TEST_F(PaymentsPanelTest, LinesAreSortedSignedAndShowTheirBooster) {
    // Given out of order, 300, 500, 100, so that the expected 500, 300, 100 can come just from
    // sorting.
    auto business = std::make_shared<FakeSource>(
        PaymentType::MonthlyIncome, "Business",
        std::vector<FakeSource::Entry>{{"Shop", 300, ""}, {"Cafe", 500, ""}, {"Kiosk", 100, ""}});
    auto food = std::make_shared<FakeSource>(PaymentType::Expenses, "Food",
                                             std::vector<FakeSource::Entry>{{"Food2", 200, ""}});
    // A category of its own that shares the job's icon.
    auto extra = std::make_shared<FakeSource>(PaymentType::MonthlyIncome, "AdditionalJob",
                                              std::vector<FakeSource::Entry>{{"AdditionalJob1.1", 120, ""}});
    // An income of the type OtherIncome; it is missing from the expected lines below, as the
    // income list leaves that type out.
    auto other = std::make_shared<FakeSource>(PaymentType::OtherIncome, "Pets",
                                              std::vector<FakeSource::Entry>{{"Cat", 70, ""}});

    // The sources stay the same from case to case and just the booster changes, so a difference in
    // the lines comes from the multiplier.
    struct Case {
        double Booster;
        std::vector<Shown> Income;
    };
    const std::vector<Case> cases{
        // 500, 300 and 100 boosted twice: 1000, 600 and 200, before the unboosted extra job.
        {2.0,
         {{"PaymentsIcons/Business", "", "1000", "x2"},
          {"PaymentsIcons/Business", "", "600", "x2"},
          {"PaymentsIcons/Business", "", "200", "x2"},
          {"PaymentsIcons/Job", Title("AdditionalJob1.1"), "120", ""}}},
        // A booster of 1.5 shows the amount and cuts the booster to 1, which is not shown.
        {1.5,
         {{"PaymentsIcons/Business", "", "750", ""},
          {"PaymentsIcons/Business", "", "450", ""},
          {"PaymentsIcons/Business", "", "150", ""},
          {"PaymentsIcons/Job", Title("AdditionalJob1.1"), "120", ""}}},
    };
    for (const Case& test : cases) {
        FakePayments payments({business, food, extra, other},
                              {std::make_shared<FakeBooster>("Business", test.Booster)});
        auto adapter = Adapter(payments);
        std::vector<Shown> income;
        for (const auto& line : adapter->GetIncome()) {
            income.push_back(Row(line));
        }
        EXPECT_EQ(income, test.Income) << test.Booster;
        const auto expenses = adapter->GetExpenses();
        ASSERT_EQ(expenses.size(), 1u);
        // An expense has its sign turned by the adapter: the source says 200, the line says -200.
        // No booster matches "Food", so its multiplier is 1 and stays hidden.
        EXPECT_EQ(expenses[0]->Value(), BigNumber(-200));
        EXPECT_EQ(expenses[0]->Multiplier(), 1.0);
        EXPECT_EQ(Row(expenses[0]), (Shown{"PaymentsIcons/Food", Title("Food2"), "-200", ""}));
    }
}

// The same three investments, 10 + 20 + 30, go through both infos, beside a job of 100 that shows
// how the lines are ordered.
TEST_F(PaymentsPanelTest, InvestmentsAreMergedOnlyByTheAccumulatingInfo) {
    auto investments = std::make_shared<FakeSource>(
        PaymentType::MonthlyIncome, "Investment",
        std::vector<FakeSource::Entry>{
            {"Bonds", 10, "Bonds"}, {"Gold", 20, "Gold"}, {"Stocks", 30, "Stocks"}});
    auto job = std::make_shared<FakeSource>(PaymentType::MonthlyIncome, "Job",
                                            std::vector<FakeSource::Entry>{{"Job1.1", 100, ""}});
    FakePayments payments({investments, job}, {std::make_shared<FakeBooster>("Investment", 2.0)});

    // Merged: one line of 60 times the booster, listed by value before the job's 100.
    auto merged = Adapter(payments, std::make_shared<AccumulatedInvestmentsPaymentsInfo>())->GetIncome();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0]->Category(), "Investment");
    // Value() is the amount before the booster, which is kept apart in Multiplier(). Sorting uses
    // the product: 60 x 2 = 120 comes before 100, although 60 alone would not.
    EXPECT_EQ(merged[0]->Value(), BigNumber(60));
    EXPECT_EQ(merged[0]->Multiplier(), 2.0);
    EXPECT_EQ(merged[1]->Category(), "Job");

    // Separate: each under its own investment's category, largest first.
    auto separate = Adapter(payments)->GetIncome();
    std::vector<std::string> categories;
    for (const auto& line : separate) {
        categories.push_back(line->Category());
    }
    // Unmerged, the boosted amounts are 60, 40 and 20, so the job's 100 now comes first.
    EXPECT_EQ(categories, (std::vector<std::string>{"Job", "Stocks", "Gold", "Bonds"}));

    // A category whose incomes sum to nothing leaves no line.
    auto none = PaymentsListAdapter::Merge({}, "Investment", 2.0);
    EXPECT_TRUE(none.empty());
}

// The businesses pay per run, not by the calendar: the panel, a monthly budget, counts each run
// per month, boosted.
TEST_F(PaymentsPanelTest, TheBusinessRowCountsTheRunsOfAMonth) {
    // A 30-day month holds 30 / 10 = 3 runs of the shop and 30 / 15 = 2 of the cafe. The type is
    // OtherIncome, yet the business figures count it.
    auto business = std::make_shared<FakeSource>(
        PaymentType::OtherIncome, "Business",
        std::vector<FakeSource::Entry>{{"Shop", 100, "", 10}, {"Cafe", 50, "", 15}});
    FakePayments payments({business}, {std::make_shared<FakeBooster>("Business", 2.0)});

    engine::GameObject* object = Core.Engine.GetScenes().GetActiveScene().CreateObject("Panel");
    auto* label = object->CreateChild("Value")->AddComponent<engine::widgets::Text>();
    // Wired by hand with just the value label; the booster's label and indicator are left unset,
    // and UpdateView has to manage without them.
    auto* row = object->AddComponent<PaymentsBusinessPanelBehaviour>();
    row->m_ValueLabel = label;
    row->m_ValueFormat.m_LocalizationPattern = std::string(PaymentsPanelTemplate::BusinessKey);
    row->Init(payments.List, payments.Booster, Core.Localization);
    row->UpdateView(false);
    // (100 x 3 + 50 x 2) x 2.
    EXPECT_EQ(label->GetText(), "Business: 800");

    auto* summary = object->CreateChild("Summary")->AddComponent<engine::widgets::Text>();
    auto* panel = object->AddComponent<PaymentsPanelBehaviour>();
    panel->m_BusinessIncome = {summary, {std::string(PaymentsPanelTemplate::BusinessKey)}};
    // Unlike the row, this panel is given no booster. Reaching the same 800 shows that the boost
    // comes with the list's own figures.
    panel->Init(payments.List, Core.Localization);
    panel->UpdateView(false);
    EXPECT_EQ(summary->GetText(), "Business: 800");
}

// Three readers of one list have to agree, and each has to cope with a missing dependency. The
// base figures are a job of 300, a business of 100 x 3 = 300 and food for 30.
TEST_F(PaymentsPanelTest, PanelsAndProvidersReadTheListOrNothing) {
    auto job = std::make_shared<FakeSource>(PaymentType::MonthlyIncome, "Job",
                                            std::vector<FakeSource::Entry>{{"Job1.1", 300, ""}});
    auto business = std::make_shared<FakeSource>(PaymentType::MonthlyIncome, "Business",
                                                 std::vector<FakeSource::Entry>{{"Shop", 100, ""}});
    auto food = std::make_shared<FakeSource>(PaymentType::Expenses, "Food",
                                             std::vector<FakeSource::Entry>{{"Food1", 30, ""}});
    FakePayments payments({job, business, food}, {std::make_shared<FakeBooster>("Business", 3.0)});

    engine::GameObject* object = Core.Engine.GetScenes().GetActiveScene().CreateObject("Panel");
    auto* provider = object->AddComponent<PaymentsProviderBehaviour>();
    using Mode = PaymentsProviderBehaviour::Mode;
    const std::vector<std::pair<Mode, double>> modes{
        {Mode::Income, 600}, {Mode::Expenses, 30}, {Mode::Total, 570}};
    for (const auto& [mode, value] : modes) {
        // Given the list again on each pass, because the pass before ended with none.
        provider->Init(payments.List, Core.Life->Dispatcher);
        provider->m_Mode = mode;
        EXPECT_EQ(provider->GetValue(), BigNumber(value));
        provider->Init(nullptr, Core.Life->Dispatcher);
        EXPECT_EQ(provider->GetValue(), BigNumber::Zero);
    }

    auto* label = object->CreateChild("Value")->AddComponent<engine::widgets::Text>();
    auto* boosterLabel = object->CreateChild("Booster")->AddComponent<engine::widgets::Text>();
    // A separate object, so that its visibility can be checked apart from the booster's text,
    // which stays readable either way.
    engine::GameObject* indicator = object->CreateChild("Indicator");
    auto* businessPanel = object->AddComponent<PaymentsBusinessPanelBehaviour>();
    businessPanel->m_ValueLabel = label;
    businessPanel->m_ValueFormat.m_LocalizationPattern = std::string(PaymentsPanelTemplate::BusinessKey);
    businessPanel->m_BoosterLabel = boosterLabel;
    businessPanel->m_BoosterFormat.m_LocalizationPattern =
        std::string(PaymentsPanelTemplate::BusinessBoosterKey);
    businessPanel->m_BoosterIndicator = indicator;
    businessPanel->Init(payments.List, payments.Booster, Core.Localization);
    businessPanel->UpdateView(false);
    EXPECT_EQ(label->GetText(), "Business: 300");
    EXPECT_EQ(boosterLabel->GetText(), "x3");
    EXPECT_TRUE(indicator->IsActiveSelf());
    // Without a booster the factor is 1 and its indicator hides; without a list the income is 0.
    businessPanel->Init(nullptr, nullptr, Core.Localization);
    businessPanel->UpdateView(false);
    EXPECT_EQ(label->GetText(), "Business: 0");
    EXPECT_EQ(boosterLabel->GetText(), "x1");
    EXPECT_FALSE(indicator->IsActiveSelf());

    auto* total = object->CreateChild("Total")->AddComponent<engine::widgets::Text>();
    auto* businessTotal = object->CreateChild("BusinessTotal")->AddComponent<engine::widgets::Text>();
    auto* panel = object->AddComponent<PaymentsPanelBehaviour>();
    // The two labels differ in what they add up: the first shows the result of all sources, the
    // second just the business part of it.
    panel->m_JobIncome = {total, {std::string(PaymentsPanelTemplate::TotalKey)}};
    panel->m_BusinessIncome = {businessTotal, {std::string(PaymentsPanelTemplate::BusinessKey)}};
    panel->Init(payments.List, Core.Localization);
    panel->UpdateView(false);
    EXPECT_EQ(total->GetText(), "570 a month");
    EXPECT_EQ(businessTotal->GetText(), "Business: 300");
    // No colour indicator is fine; without a localization the texts are empty.
    panel->Init(payments.List, nullptr);
    panel->UpdateView(false);
    EXPECT_EQ(total->GetText(), "");
    EXPECT_EQ(businessTotal->GetText(), "");
}

// Any amount above zero is positive and any below is negative: 0.5 and -0.5 must not be rounded to
// the neutral 0. Both ends of the gradient are checked, as each sign has a pair of colours.
TEST_F(PaymentsPanelTest, TheIndicatorTakesThePairOfTheSign) {
    engine::GameObject* object = Core.Engine.GetScenes().GetActiveScene().CreateObject("Indicator");
    auto* indicator = object->AddComponent<PaymentsColorIndicatorBehaviour>();
    indicator->SetValue(BigNumber(5));  // nothing to colour: no harm
    auto* gradient = object->AddComponent<GraphicUtils::Gradient>();
    indicator->m_Gradient = gradient;
    const std::vector<std::pair<double, PaymentsColorIndicatorBehaviour::Gradient>> cases{
        {0.0, indicator->m_NeutralColors},
        {0.5, indicator->m_PositiveColors},
        {-0.5, indicator->m_NegativeColors}};
    for (const auto& [value, colours] : cases) {
        indicator->SetValue(BigNumber(value));
        EXPECT_EQ(gradient->GetStartColor(), colours.StartColor) << value;
        EXPECT_EQ(gradient->GetEndColor(), colours.EndColor) << value;
    }
}

// A provider that loses its list has to clear the rows it made earlier, not leave them standing.
// So the list is filled first, with one line for the job, and emptied afterwards.
TEST_F(PaymentsPanelTest, AProviderWithoutItsListEmptiesItsTarget) {
    Core.Take("Job1.1");
    engine::GameObject* object = Core.Engine.GetScenes().GetActiveScene().CreateObject("List");
    // Kept inactive while it is wired, so the view and the provider have their container, target
    // and services by the time they are switched on.
    object->SetActive(false);
    auto* view = object->AddComponent<PaymentsListBehaviour>();
    view->Init(Container.Resolve<PaymentsListBehaviour::IItemsFactory>());
    view->m_Container = object;
    auto* provider = object->AddComponent<PaymentsListProviderBehaviour>();
    provider->Init(Container.Resolve<PaymentsListProviderBehaviour::IPaymentsList>());
    provider->m_Target = view;
    object->SetActive(true);
    Frame();
    ASSERT_EQ(object->GetChildCount(), 1);

    provider->Init(nullptr);
    EXPECT_TRUE(provider->GetLines().empty());
    // Taking the list away doesn't touch the rows by itself; the provider hands its now empty
    // lines to the view when it is shown again.
    object->SetActive(false);
    object->SetActive(true);
    Frame();
    EXPECT_EQ(object->GetChildCount(), 0);
}

}  // namespace
}  // namespace PaymentsView
