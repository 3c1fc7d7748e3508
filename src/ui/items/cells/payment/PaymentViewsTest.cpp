#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Image.h"
#include "frame/UpdateDispatcher.h"
#include "ui/items/cells/payment/MonthlyPaymentColorChangeBehaviour.h"
#include "ui/items/cells/payment/MonthlyPaymentFontChangeBehaviour.h"
#include "ui/items/cells/payment/MonthlyPaymentFormatterBehaviour.h"
#include "ui/items/cells/payment/OneTimePaymentButtonAvailabilityBehaviour.h"
#include "ui/items/cells/payment/OneTimePaymentFormatterBehaviour.h"
#include "ui/items/cells/payment/PaymentProviderBehaviour.h"
#include "ui/items/cells/payment/TitlePaymentBehaviour.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"
#include "ui/items/model/Payment.h"
#include "util/localization/FormattersInstaller.h"

namespace ItemsView {
namespace {

using ProjectUtils::BigNumber;
using State = InventoryItem::State;

// Equality matters beyond this test, as the provider relies on it to skip a payment that is
// already shown.
TEST(PaymentTest, QueriesOfBothParts) {
    struct Case {
        const char* Title;
        Payment Value;
        bool OneTime, Monthly, HasDuration, Free;
    };
    // The last row has both amounts below zero, -5 and -1, so neither part counts and the payment
    // is free.
    const Case cases[] = {
        {"free", Payment::Free, false, false, false, true},
        {"one-time only", Payment(PaymentType::Expenses, BigNumber(100), BigNumber(0), 0), true, false, false,
         false},
        {"monthly with a term", Payment(PaymentType::Income, BigNumber(0), BigNumber(50), 24), false, true,
         true, false},
        {"negative counts as free", Payment(PaymentType::Expenses, BigNumber(-5), BigNumber(-1), 0), false,
         false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        EXPECT_EQ(c.Value.HasOneTimePart(), c.OneTime);
        EXPECT_EQ(c.Value.HasMonthlyPart(), c.Monthly);
        EXPECT_EQ(c.Value.HasDuration(), c.HasDuration);
        EXPECT_EQ(c.Value.IsFree(), c.Free);
    }
    // The two parts differ in type and amount, a one-time expense of 100 and a monthly income of
    // 20, so swapped parts would show up in the checks below.
    Payment both(PaymentType::Expenses, BigNumber(100), PaymentType::Income, BigNumber(20), 3);
    EXPECT_EQ(both.TakeOneTimePart(), Payment(both.OneTimePart, MonthlyPayment::Free));
    EXPECT_EQ(both.TakeMonthlyPart(), Payment(OneTimePayment::Free, both.MonthlyPart));
    // When the parts disagree, the payment as a whole takes the type of its one-time part.
    EXPECT_EQ(both.Type(), PaymentType::Expenses);
    EXPECT_EQ(both.Duration(), 3u);
    EXPECT_NE(both, both.TakeMonthlyPart());
    // A payment rebuilt from both parts is the same value, so it must hash alike.
    EXPECT_EQ(std::hash<Payment>()(both), std::hash<Payment>()(Payment(both.OneTimePart, both.MonthlyPart)));
    // The duration takes part in equality: an income of 50 for 24 and one for 0 differ, so a
    // change of term alone is enough for a push.
    EXPECT_NE(Payment(PaymentType::Income, BigNumber(0), BigNumber(50), 24),
              Payment(PaymentType::Income, BigNumber(0), BigNumber(50), 0));
}

// An inventory item whose payment tests change in place. The provider learns of a change only when
// it calls GetPayment again.
class CountingItem final : public InventoryItem {
public:
    CountingItem() : InventoryItem("Food2", "Food") {}
    State GetState() const override { return State::Available; }
    Payment GetPayment() const override { return Current; }
    Payment Current = Payment::Free;
};

// One cell's payment views behind a provider, as a template wires them.
class PaymentViewsTest : public testing::Test {
protected:
    PaymentViewsTest() {
        // The switch is static and outlives the fixture, so the destructor turns console output on
        // again for later tests.
        engine::Log::SetConsoleEnabled(false);
        m_Table->Set("GUI/Income", "Income");
        m_Table->Set("GUI/Expenses", "Expenses");
        m_Table->Set("GUI/PerMonth", "{0}/month");
        m_Table->Set("GUI/PerMonthFor", "{0}/month for {1}");
        m_Table->Set("GUI/Free", "Free");
        m_Table->Set("GUI/Price", "Price {0}");
        m_Table->Set("GUI/DurationMonths", "{0: month, months}");
        // The formatters go on the same context that m_Localization was built with, before any
        // view prints a text.
        ProjectConfig::FormattersInstaller::CreateFormatters(*m_Context, m_Localization);

        // The cell stays inactive while components are added, so dependencies, patterns, listeners
        // and targets are all in place when it is activated below.
        m_Cell->SetActive(false);
        m_Provider = m_Cell->AddComponent<PaymentProviderBehaviour>();
        m_Provider->Init(m_Dispatcher);
        m_Title = m_Cell->AddComponent<TitlePaymentBehaviour>();
        m_Title->Init(m_Localization);
        m_Title->m_IncomeTitle.m_LocalizationPattern = "GUI/Income";
        m_Title->m_ExpensesTitle.m_LocalizationPattern = "GUI/Expenses";
        m_Title->m_OnValueChanged.AddListener([this](const std::string& text) { TitleText = text; });
        m_Monthly = m_Cell->AddComponent<MonthlyPaymentFormatterBehaviour>();
        m_Monthly->Init(m_Localization);
        m_Monthly->m_PaymentFormat.m_LocalizationPattern = "GUI/PerMonth";
        m_Monthly->m_DurationFormat.m_LocalizationPattern = "GUI/PerMonthFor";
        m_Monthly->m_OnValueChanged.AddListener([this](const std::string& text) { MonthlyText = text; });
        engine::GameObject* bar = m_Cell->CreateChild("Bar");
        m_Image = bar->AddComponent<engine::widgets::Image>();
        m_Gradient = bar->AddComponent<GraphicUtils::Gradient>();
        m_Colors = m_Cell->AddComponent<MonthlyPaymentColorChangeBehaviour>();
        m_Colors->m_Target = m_Gradient;
        // Both ends of the gradient get one colour, so reading the start colour is enough to tell
        // which set was chosen.
        m_Colors->m_IncomeTypeColors = {Green, Green};
        m_Colors->m_ExpensesTypeColors = {Red, Red};
        m_Label = m_Cell->CreateChild("Label")->AddComponent<engine::widgets::Text>();
        m_Font = m_Cell->AddComponent<MonthlyPaymentFontChangeBehaviour>();
        m_Font->m_Target = m_Label;
        m_Font->m_IncomeTypeMaterial = Green;
        m_Font->m_ExpensesTypeMaterial = Red;
        m_OneTime = m_Cell->AddComponent<OneTimePaymentFormatterBehaviour>();
        m_OneTime->Init(m_Localization);
        m_OneTime->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
        m_OneTime->m_Format.m_LocalizationPattern = "GUI/Price";
        m_OneTime->m_OnValueChanged.AddListener([this](const std::string& text) { OneTimeText = text; });
        m_Short = m_Cell->AddComponent<OneTimePaymentButtonAvailabilityBehaviour>();
        m_Short->Init(m_Balance);
        m_Short->m_OnValueChanged.AddListener([this](bool value) { Short = value; });
        // The provider pushes to these targets only; a view left out of the list would never
        // receive a payment.
        m_Provider->m_Targets = {m_Title, m_Monthly, m_Colors, m_Font, m_OneTime, m_Short};
        m_Cell->SetActive(true);
        // One frame runs after activation, so each test begins with components that have been
        // through a tick.
        m_Engine.Tick(1.0f / 60.0f);
    }
    ~PaymentViewsTest() override { engine::Log::SetConsoleEnabled(true); }

    // The payment has to be assigned first, because SetItem reads it at once and pushes it even if
    // it equals the one shown.
    void Show(const Payment& payment) {
        m_Item->Current = payment;
        m_Provider->SetItem(m_Item);
    }

    static constexpr engine::Rgba Green{0, 200, 0, 255};
    static constexpr engine::Rgba Red{200, 0, 0, 255};

    // The context and the table are declared before m_Localization, whose initializer uses both;
    // members are initialized in declaration order.
    std::shared_ptr<TextUtils::FormatContext> m_Context =
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    std::shared_ptr<LocalizationUtils::TranslationTable> m_Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    std::shared_ptr<LocalizationUtils::Localization> m_Localization =
        std::make_shared<LocalizationUtils::Localization>(m_Context, m_Table);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    // Shared with m_Short, so setting the coins here changes what the price is measured against.
    std::shared_ptr<GameCore::Balance> m_Balance = std::make_shared<GameCore::Balance>();
    std::shared_ptr<CountingItem> m_Item = std::make_shared<CountingItem>();
    // Must stay above m_Cell, whose initializer creates the object in this engine's active scene.
    engine::Engine m_Engine;
    engine::GameObject* m_Cell = m_Engine.GetScenes().GetActiveScene().CreateObject("Cell");
    // The component pointers are filled in by the constructor from AddComponent; the fixture does
    // not delete them.
    PaymentProviderBehaviour* m_Provider = nullptr;
    TitlePaymentBehaviour* m_Title = nullptr;
    MonthlyPaymentFormatterBehaviour* m_Monthly = nullptr;
    engine::widgets::Image* m_Image = nullptr;
    GraphicUtils::Gradient* m_Gradient = nullptr;
    MonthlyPaymentColorChangeBehaviour* m_Colors = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    MonthlyPaymentFontChangeBehaviour* m_Font = nullptr;
    OneTimePaymentFormatterBehaviour* m_OneTime = nullptr;
    OneTimePaymentButtonAvailabilityBehaviour* m_Short = nullptr;
    // Starting values that no view is expected to send, so a listener that was never called cannot
    // pass for an empty text.
    std::string TitleText = "<none>", MonthlyText = "<none>", OneTimeText = "<none>";
    // Starts as true, so a false in a test has to come from the availability view.
    bool Short = true;
};

// A plain Item fails the provider's cast to InventoryItem, which gives the free payment just as a
// null item would.
TEST_F(PaymentViewsTest, WithoutAnInventoryItemEveryViewShowsTheFreePayment) {
    m_Balance->Set(BigNumber(10));
    m_Provider->SetItem(std::make_shared<Item>("Store", "StoreTransfer"));
    EXPECT_EQ(m_Provider->VisibleValue(), Payment::Free);
    EXPECT_EQ(TitleText, "");
    EXPECT_EQ(MonthlyText, "");
    EXPECT_EQ(OneTimeText, "Free");
    // The image is no target itself; it sits on the same object as the gradient and is off when
    // nothing is due monthly.
    EXPECT_FALSE(m_Image->IsEnabled());
    EXPECT_FALSE(Short);
}

TEST_F(PaymentViewsTest, TextsColoursAndAvailabilityFollowThePayment) {
    struct Case {
        const char* Title;
        Payment Value;
        BigNumber Coins;
        std::string TitleText, MonthlyText, OneTimeText;
        engine::Rgba Colour;
        bool Short;
    };
    // The two price rows fix the boundary: 500 coins cover a price of 500, while 499 leave it
    // short. A row without a monthly amount expects an empty title and monthly text.
    const Case cases[] = {
        {"income", Payment(PaymentType::Income, BigNumber(0), BigNumber(1000), 0), BigNumber(0), "Income",
         "1000/month", "Free", Green, false},
        {"expense prints negative", Payment(PaymentType::Expenses, BigNumber(0), BigNumber(1000), 0),
         BigNumber(0), "Expenses", "-1000/month", "Free", Red, false},
        {"a fixed term", Payment(PaymentType::Expenses, BigNumber(0), BigNumber(1000), 24), BigNumber(0),
         "Expenses", "-1000/month for 24 months", "Free", Red, false},
        {"price just covered", Payment(PaymentType::Expenses, BigNumber(500), BigNumber(0), 0),
         BigNumber(500), "", "", "Price 500", Red, false},
        {"price not covered", Payment(PaymentType::Expenses, BigNumber(500), BigNumber(0), 0), BigNumber(499),
         "", "", "Price 500", Red, true},
        {"negative price is free", Payment(PaymentType::Expenses, BigNumber(-3), BigNumber(0), 0),
         BigNumber(0), "", "", "Free", Red, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        // The balance is set before Show, so that the availability is worked out with the coins of
        // this case.
        m_Balance->Set(c.Coins);
        Show(c.Value);
        EXPECT_EQ(TitleText, c.TitleText);
        EXPECT_EQ(MonthlyText, c.MonthlyText);
        EXPECT_EQ(OneTimeText, c.OneTimeText);
        EXPECT_EQ(m_Image->IsEnabled(), c.Value.HasMonthlyPart());
        // The gradient colour is compared only when its image is visible.
        if (c.Value.HasMonthlyPart()) {
            EXPECT_EQ(m_Gradient->GetStartColor(), c.Colour);
        }
        // The label follows the type even without a monthly amount: a one-time price of 500 is an
        // expense, so the label is red.
        EXPECT_EQ(m_Label->GetColour(), c.Colour);
        EXPECT_EQ(Short, c.Short);
    }
}

TEST_F(PaymentViewsTest, PostsPushOnlyAChangedPayment) {
    Show(Payment(PaymentType::Expenses, BigNumber(0), BigNumber(10), 0));
    ASSERT_EQ(MonthlyText, "-10/month");
    MonthlyText = "<none>";
    m_Dispatcher->Post();
    EXPECT_EQ(MonthlyText, "<none>");
    // The item object stays the same and only its payment changes, so the next post has to notice
    // it by reading GetPayment again.
    m_Item->Current = Payment(PaymentType::Expenses, BigNumber(0), BigNumber(20), 0);
    m_Dispatcher->Post();
    EXPECT_EQ(MonthlyText, "-20/month");
    // A new item always pushes, even the same payment.
    MonthlyText = "<none>";
    m_Provider->SetItem(m_Item);
    EXPECT_EQ(MonthlyText, "-20/month");
}

TEST_F(PaymentViewsTest, AOneTimeValueSetWhileHiddenShowsWhenEnabled) {
    // Only this view is disabled; the provider stays active and still hands it the payment.
    m_OneTime->SetEnabled(false);
    // Cleared after disabling, so a text from the setup cannot hide a push made while the view is
    // off.
    OneTimeText = "<none>";
    Show(Payment(PaymentType::Expenses, BigNumber(700), BigNumber(0), 0));
    EXPECT_EQ(OneTimeText, "<none>");
    m_OneTime->SetEnabled(true);
    EXPECT_EQ(OneTimeText, "Price 700");
}

}  // namespace
}  // namespace ItemsView
