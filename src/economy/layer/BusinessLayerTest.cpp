/*
 * Checks what the business layer shows: the info objects behind a cell, the upgrade panel's
 * counter, the income label, the manager dialog with its rows and store item, the cooldown face
 * and the main view's button. LayerWorld joins a business chain to the screens for tests that need
 * business state, while the others build a bare ScreenWorld, in one case with a Chain beside it.
 * State is set straight on the currency, the booster or a loaded record, then read back as text,
 * enum values or active objects. Templates have to be registered before an object that uses them
 * is created, and the cooldown and button tests try both cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/layer/BusinessLayer.h"
#include "economy/layer/BusinessLayerTemplates.h"
#include "economy/layer/ManagerDialogs.h"
#include "economy/layer/UIBusiness.h"
#include "economy/layer/UIBusinessInfo.h"
#include "economy/layer/UpgradePanel.h"
#include "economy/managers/BusinessManagerStoreItemSelector.h"
#include "economy/managers/MegaManagerPurchaseSettings.h"
#include "economy/testing/BusinessFixtures.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/testing/ScreenWorld.h"
#include "shell/views/SharedViewParts.h"

namespace BusinessSystem {
namespace {

using testing::Chain;

// Two businesses: a run of five days, a manager for 3000.
const std::string Rows = testing::ExampleRow + "business_2,5000,40,6000,20,9000,00:00:00,4,\n";

// A business chain over Rows with the screens beside it. The constructor loads texts and
// formatters before the business data, so tests can compare finished strings such as "Level 1".
struct LayerWorld {
    LayerWorld() {
        Screens.LoadGameTexts();
        Screens.UseGameFormatters();
        Business.Load();
    }

    // Builds a new info object from the current business, currency, booster and clock on each
    // call. The fourth dependency is passed as null, so nothing tested through here may rely on
    // it.
    UIBusinessInfo InfoOf(std::size_t index) {
        return UIBusinessInfo(Business.At(index), {Screens.Localization, Business.Currency, Business.Booster,
                                                   nullptr, Business.Clock});
    }
    // Adds exactly the price before buying, so a test's own balance neither blocks the purchase
    // nor has to cover it. Nothing is asserted here; a refused purchase would show up in the
    // caller's checks.
    void Buy(std::size_t index) {
        Business.Currency->Coins += Business.At(index).GetBuyCost();
        Business.At(index).TryToBuyBusiness();
    }

    // The chain outlives the screens that hold it.
    Chain Business{Rows};
    // Members are destroyed in reverse order of declaration, so this has to stay below Business
    // for the screens to go first.
    GameView::Testing::ScreenWorld Screens;
};

// The order of precedence is mega manager, unlimited booster, manager, timed booster, nobody. A
// timed booster therefore shows its icon only where no manager is hired, while the unlimited one
// covers a hired manager.
TEST(UIBusinessInfoTest, TheManagerIconPutsTheMegaManagerFirstAndTheUnlimitedBoosterAboveAManager) {
    struct Case {
        const char* Name;
        bool Manager, Mega, Active, Unlimited;
        ManagerType Expected;
    };
    const Case cases[] = {
        {"nobody", false, false, false, false, ManagerType::None},
        {"a manager", true, false, false, false, ManagerType::Manager},
        {"a timed booster", false, false, true, false, ManagerType::AutoCollect},
        {"a manager under a timed booster", true, false, true, false, ManagerType::Manager},
        {"a manager under the unlimited booster", true, false, true, true, ManagerType::AutoCollect},
        {"a mega manager under the unlimited booster", false, true, true, true, ManagerType::MegaManager},
        {"a mega manager", false, true, false, false, ManagerType::MegaManager},
    };
    for (const Case& c : cases) {
        LayerWorld world;
        world.Buy(0);
        // The flags are edited in a copy of the data and take effect through Load, which lets a
        // case set any mix of managers without paying for them.
        BusinessSystemData data = *world.Business.Manager->Data();
        data.BusinessDatas[0].HasManager = c.Manager;
        data.BusinessDatas[0].HasMegaManager = c.Mega;
        world.Business.Load(data);
        world.Business.Booster->AutoCollect = c.Active;
        world.Business.Booster->Unlimited = c.Unlimited;
        const UIBusinessInfo info = world.InfoOf(0);
        EXPECT_EQ(info.GetManagerType(), c.Expected) << c.Name;
        // The open face carries the manager type too, and has to agree with the direct getter in
        // each case.
        EXPECT_EQ(info.GetOpenInfo().Manager, c.Expected) << c.Name;
    }
}

TEST(UIBusinessInfoTest, TheFacesReadThePricesIncomesAndTheRunOfTheBusiness) {
    LayerWorld world;
    world.Business.Currency->Coins = 999.0;
    UIBusinessInfo info = world.InfoOf(0);
    EXPECT_EQ(info.GetIcon(), "BusinessIcons/business_1");
    EXPECT_EQ(info.GetName(), "Lemonade stand");
    UnlockFieldInfo forSale = info.GetUnlockInfo();
    EXPECT_EQ(forSale.Cost, "1000");
    EXPECT_FALSE(forSale.IsAvailable()) << "a coin short";
    EXPECT_FALSE(forSale.Requirements.has_value());
    // Availability includes the price itself: 999 coins against a cost of 1000 is refused, 1000 is
    // accepted.
    world.Business.Currency->Coins = 1000.0;
    EXPECT_TRUE(world.InfoOf(0).GetUnlockInfo().IsAvailable()) << "exactly the price";

    world.Buy(0);
    // The multiplier reaches the title income only: the base stays at 10 while the title shows 10
    // * 2 = 20.
    world.Business.Booster->Multiplier = 2.0;
    const OpenFieldInfo owned = world.InfoOf(0).GetOpenInfo();
    EXPECT_EQ(owned.BaseIncome, "10");
    EXPECT_EQ(owned.TitleIncome, "20");
    EXPECT_TRUE(owned.HasX2Booster);
    EXPECT_EQ(owned.Level, "Level 1");
    EXPECT_EQ(owned.NextUpgradeNumber, 2u);

    IncomeInfo run = world.InfoOf(0).GetIncomeInfo();
    EXPECT_TRUE(run.IsCollecting) << "a purchase starts a run";
    EXPECT_FLOAT_EQ(run.Fill, 0.0f);
    // Two of the run's five days fill 2 / 5 = 0.4 of the bar. The three days left read as three
    // seconds, so the remaining time counts one second for a game day.
    world.Business.Days(2);
    run = world.InfoOf(0).GetIncomeInfo();
    EXPECT_FLOAT_EQ(run.Fill, 0.4f);
    EXPECT_EQ(run.TimeRemain, std::chrono::seconds(3));
    // Three more days complete the five. With no manager and no auto-collect the run isn't started
    // again, so collecting turns false.
    world.Business.Days(3);
    EXPECT_FALSE(world.InfoOf(0).GetIncomeInfo().IsCollecting) << "paid, and idle until a tap";
}

TEST(UIBusinessInfoTest, MoneyIsPrintedInWholeCoinsRoundedDown) {
    GameView::Testing::ScreenWorld screens;
    screens.UseGameFormatters();
    EXPECT_EQ(UIBusinessInfo::FormatCoinsValue(screens.Localization.get(), 8.99), "8");
    // Digits are cut, not rounded: 12345.7 is 12.3457 thousand, which would round to 12.35K but
    // has to print as 12.34K.
    EXPECT_EQ(UIBusinessInfo::FormatCoinsValue(screens.Localization.get(), 12345.7), "12.34K");
}

// Levels 1 and 2 count as 0. From level 3 on, the expected count equals (level - 3) % 15 + 1:
// level 17 gives 14 + 1 = 15, and level 18 gives 0 + 1 = 1. After the start the counter thus goes
// from 15 straight to 1 and doesn't pass through 0 again.
TEST(UpgradePanelTest, TheMilestoneCounterRunsOneToFifteenAndStartsAgain) {
    struct Case {
        std::uint32_t Level;
        std::uint32_t Count;
        const char* Text;
    };
    // The pairs 2 and 3, 17 and 18, and 32 and 33 sit on both sides of a change of cycle. A count
    // of 1 also needs the singular "upgrade" in the text.
    const Case cases[] = {
        {1, 0, "0 upgrades toward the next milestone"},    {2, 0, "0 upgrades toward the next milestone"},
        {3, 1, "1 upgrade toward the next milestone"},     {16, 14, "14 upgrades toward the next milestone"},
        {17, 15, "15 upgrades toward the next milestone"}, {18, 1, "1 upgrade toward the next milestone"},
        {32, 15, "15 upgrades toward the next milestone"}, {33, 1, "1 upgrade toward the next milestone"}};
    GameView::Testing::ScreenWorld screens;
    screens.LoadGameTexts();
    screens.UseGameFormatters();
    engine::GameObject* root = screens.Engine->GetScenes().GetActiveScene().CreateObject("Panel");
    auto* panel = root->AddComponent<UI::UpgradePanel>();
    panel->Init(di::Optional<LocalizationUtils::Localization>(screens.Localization));
    // The panel is put together by hand, so the widgets that SetInfo writes to have to be assigned
    // before the loop calls it.
    panel->CounterBar = root->CreateChild("Bar")->AddComponent<engine::widgets::Image>();
    panel->Counter = root->CreateChild("Counter")->AddComponent<engine::widgets::Text>();
    panel->CounterTarget = root->CreateChild("Target")->AddComponent<engine::widgets::Text>();
    for (const Case& c : cases) {
        EXPECT_EQ(UI::UpgradePanel::MilestoneCount(c.Level), c.Count) << c.Level;
        // One panel serves all the cases, so each call has to overwrite the bar and the text left
        // by the one before.
        panel->SetInfo("business_1", c.Level, "1K", "10", "5", true);
        EXPECT_FLOAT_EQ(panel->CounterBar->GetFillAmount(), static_cast<float>(c.Count) / 15.0f) << c.Level;
        EXPECT_EQ(panel->CounterTarget->GetText(), "15");
        EXPECT_EQ(panel->Counter->GetText(), c.Text) << c.Level;
    }
    // The business id given to SetInfo comes back as the video item.
    EXPECT_EQ(panel->GetVideoItem(), "business_1");
}

TEST(GlobalIncomeTest, TheAutoIncomeFormatOnlyWhenEveryBoughtBusinessRunsByItself) {
    LayerWorld world;
    engine::GameObject* root = world.Screens.Engine->GetScenes().GetActiveScene().CreateObject("Income");
    auto* income = root->AddComponent<UI::GlobalIncome>();
    income->Label = root->AddComponent<engine::widgets::Text>();
    income->Init(di::Optional<BusinessManager>(world.Business.Manager),
                 di::Optional<LocalizationUtils::Localization>(world.Screens.Localization));
    income->UpdateView(false);
    // With nothing bought the plain format is expected, so "every business runs by itself" must
    // not count as true for an empty set.
    EXPECT_EQ(income->Label->GetText(), "Income per run: 0") << "nothing bought";

    world.Buy(0);
    world.Buy(1);
    // The manager's exact cost is added first, since hiring is paid from the same balance.
    world.Business.Currency->Coins += world.Business.At(0).GetManagerCost();
    world.Business.At(0).TryToHireManager();
    // An assertion that ends the test, because the labels below mean nothing if the hire failed.
    ASSERT_TRUE(world.Business.At(0).HasManager());
    income->UpdateView(false);
    // The sum is 10 + 40 = 50. One of the two businesses still needs a tap, and that is enough to
    // keep the plain format.
    EXPECT_EQ(income->Label->GetText(), "Income per run: 50") << "one business without a manager";

    world.Business.Booster->Multiplier = 2.0;
    // Auto-collect covers the second business, which has no manager, so the format changes; the
    // multiplier makes the sum (10 + 40) * 2 = 100.
    world.Business.Booster->AutoCollect = true;
    income->UpdateView(false);
    EXPECT_EQ(income->Label->GetText(), "Auto income per run: 100") << "the booster runs them all";

    // Only auto-collect is switched off. The multiplier stays at 2, so the total is still 100 and
    // the auto format now rests on the two managers alone.
    world.Business.Booster->AutoCollect = false;
    world.Business.Currency->Coins += world.Business.At(1).GetManagerCost();
    world.Business.At(1).TryToHireManager();
    income->UpdateView(false);
    EXPECT_EQ(income->Label->GetText(), "Auto income per run: 100") << "every one has a manager";
}

TEST(ManagerDialogInfoTest, TheThreeRowsFollowTheRecordAndTheBooster) {
    struct Case {
        const char* Name;
        bool Manager, Mega, Active, Unlimited;
        BusinessManagerState ManagerRow, MegaRow, ChiefRow;
    };
    using S = BusinessManagerState;
    // An active booster, timed or unlimited, locks the manager row, and so does a mega manager.
    // The chief row is activated by the unlimited booster only, and the mega manager row stays
    // idle under either booster.
    const Case cases[] = {
        {"nobody", false, false, false, false, S::Idle, S::Idle, S::Idle},
        {"a manager", true, false, false, false, S::Activated, S::Idle, S::Idle},
        {"a mega manager", false, true, false, false, S::Locked, S::Activated, S::Idle},
        {"a timed booster", false, false, true, false, S::Locked, S::Idle, S::Idle},
        {"the unlimited booster", false, false, true, true, S::Locked, S::Idle, S::Activated},
    };
    for (const Case& c : cases) {
        LayerWorld world;
        world.Buy(0);
        BusinessSystemData data = *world.Business.Manager->Data();
        data.BusinessDatas[0].HasManager = c.Manager;
        data.BusinessDatas[0].HasMegaManager = c.Mega;
        world.Business.Load(data);
        world.Business.Booster->AutoCollect = c.Active;
        world.Business.Booster->Unlimited = c.Unlimited;
        const BusinessManagerDialogInfo info("business_1", world.Business.Manager, world.Business.Currency,
                                             world.Business.Booster);
        EXPECT_EQ(info.GetManagerState(), c.ManagerRow) << c.Name;
        EXPECT_EQ(info.GetMegaManagerState(), c.MegaRow) << c.Name;
        EXPECT_EQ(info.GetChiefState(), c.ChiefRow) << c.Name;
    }
}

TEST(ManagerDialogInfoTest, ExactlyTheManagerCostIsEnough) {
    LayerWorld world;
    world.Buy(0);
    const BusinessManagerDialogInfo info("business_1", world.Business.Manager, world.Business.Currency,
                                         world.Business.Booster);
    // The info object was built before the balance changed and is asked twice, so it has to read
    // the coins at the time of the call and not keep a copy from its construction.
    world.Business.Currency->Coins = 2999.0;
    EXPECT_FALSE(info.IsPurchaseAvailable());
    world.Business.Currency->Coins = 3000.0;
    EXPECT_TRUE(info.IsPurchaseAvailable());
    EXPECT_DOUBLE_EQ(info.GetCost(), 3000.0);
}

TEST(ManagerDialogRowTest, AnActivatedRowShowsItsCheckAndDimsItsIcon) {
    GameView::Testing::ScreenWorld screens;
    engine::GameObject* root = screens.Engine->GetScenes().GetActiveScene().CreateObject("Row");
    auto* row = root->AddComponent<UI::BusinessManagerStateBehaviour>();
    row->Icon = root->AddComponent<engine::widgets::Image>();
    row->CheckIcon = root->CreateChild("Check");
    row->PurchasePanel = root->CreateChild("Purchase");
    struct Case {
        BusinessManagerState State;
        bool Check, Purchase, Dimmed;
    };
    // The order matters because one row is reused: Idle comes after Activated, so the check has to
    // be hidden again and the icon's full alpha restored. Locked shows neither the check nor the
    // purchase panel.
    for (const Case& c : {Case{BusinessManagerState::Activated, true, false, true},
                          Case{BusinessManagerState::Idle, false, true, false},
                          Case{BusinessManagerState::Locked, false, false, false}}) {
        row->SetState(c.State);
        EXPECT_EQ(row->CheckIcon->IsActiveSelf(), c.Check);
        EXPECT_EQ(row->PurchasePanel->IsActiveSelf(), c.Purchase);
        // Dimming is read from the alpha alone, and any value under 255 counts, so the exact shade
        // can change without breaking the test.
        EXPECT_EQ(row->Icon->GetColour().A < 255, c.Dimmed);
    }
}

TEST(ManagerDialogStoreItemTest, TheSixthBusinessSellsTheSecondMegaManagerAndTheSixteenthTheLast) {
    std::string rows;
    // Twenty rows that differ only in their id, so the item can depend on nothing but which
    // business is selected.
    for (int i = 1; i <= 20; ++i) {
        rows += "business_" + std::to_string(i) + ",1000,10,1500,5,3000,00:00:00,5,\n";
    }
    Chain chain(rows);
    chain.Load();
    const auto selector = std::make_shared<BusinessManagerStoreItemSelector>(
        BusinessManagerStoreItemSelector::DefaultItems(), chain.Manager);
    const auto purchase = std::make_shared<MegaManagerPurchaseSettings>();
    GameView::Testing::ScreenWorld screens;
    // Businesses 6 and 16 are the first ones at which their items are expected, while 20 shows
    // that the last item goes on past 16.
    for (const auto& [business, item] :
         std::vector<std::pair<std::string, std::string>>{{"business_1", "MegaManager1"},
                                                          {"business_6", "MegaManager2"},
                                                          {"business_16", "MegaManager4"},
                                                          {"business_20", "MegaManager4"}}) {
        // The business is selected before the provider exists, and the name is read after one
        // tick. Each round uses an object of its own, so no name carries over from the round
        // before.
        purchase->SelectBusiness(business);
        engine::GameObject* root = screens.Engine->GetScenes().GetActiveScene().CreateObject("Store");
        auto* provider = root->AddComponent<UI::BusinessManagerStoreItemProviderBehaviour>();
        provider->Init(di::Optional<MegaManagerPurchaseSettings>(purchase),
                       di::Optional<BusinessManagerStoreItemSelector>(selector), nullptr);
        screens.Tick();
        EXPECT_EQ(provider->GetItemName(), item) << business;
        root->Destroy();
    }
}

// What the face asked of the tools, kept past the cell.
struct WorkRecord {
    std::string Category;
    bool Playing = false;
    // Counting calls as well as the current state tells animation that kept running from animation
    // that was started again.
    int Plays = 0;
    int Stops = 0;
};

// Stands for the item screens' tools.
class RecordedWorkAnimation final : public engine::Behaviour, public GameView::IWorkAnimation {
public:
    // Set by the template's callback right after the component is added. The methods below use it
    // without a null check, so it has to be there before the first call.
    std::shared_ptr<WorkRecord> Record;

    void SetCategory(std::string_view category) override { Record->Category = category; }
    void PlayAnim() override {
        Record->Playing = true;
        ++Record->Plays;
    }
    void StopAnimImmediately() override {
        Record->Playing = false;
        ++Record->Stops;
    }
};

TEST(CooldownFaceTest, TheToolsWorkForTheBusinessesWhileTheFaceIsShownAndStopWithIt) {
    GameView::Testing::ScreenWorld screens;
    UI::BusinessLayerTemplates::Register(screens.Engine->GetTemplates());
    auto record = std::make_shared<WorkRecord>();
    // Registered before the cell is created, since the cell takes the tools in while it is being
    // built. The callback and the test share the record, which keeps it readable after the cell is
    // gone.
    screens.Engine->GetTemplates().Register(
        std::string(GameView::SharedViewParts::WorkAnimationPath),
        [record](engine::GameObject& root) { root.AddComponent<RecordedWorkAnimation>()->Record = record; });
    engine::GameObject* cell = screens.Create(UI::BusinessCellsFactory::CellPath);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->Find("Cooldown/Icon/WorkAnimation"), nullptr) << "over the business's picture";
    EXPECT_FALSE(record->Playing) << "the cell starts on its locked face";

    auto* view = cell->GetComponent<UI::UIBusiness>();
    view->ChangeField(BusinessStatus::InColdown);
    EXPECT_EQ(record->Category, "Business");
    EXPECT_TRUE(record->Playing);
    view->ChangeField(BusinessStatus::NoInternet);
    EXPECT_TRUE(record->Playing) << "the same face, the other frame";
    // Moving from the cooldown to the missing connection swaps a frame inside a face that stays
    // shown, so the tools must not be started a second time.
    EXPECT_EQ(record->Plays, 1);

    view->ChangeField(BusinessStatus::Unlocked);
    EXPECT_FALSE(record->Playing) << "at rest while hidden";
    view->ChangeField(BusinessStatus::InColdown);
    EXPECT_TRUE(record->Playing) << "shown again, at work again";
    EXPECT_EQ(record->Plays, 2);

    // The count so far is stored because the number of earlier stops isn't fixed; the check below
    // asks only for at least one more. The tools are playing at this point, so the destruction has
    // something to stop.
    const int stops = record->Stops;
    // Destroyed at once, so the stop can be checked on the next line without a tick.
    cell->DestroyImmediate();
    EXPECT_FALSE(record->Playing);
    EXPECT_GT(record->Stops, stops) << "stopped with the face";
}

TEST(CooldownFaceTest, WithoutTheItemScreensTheFaceHasNoToolsAndStillSwitches) {
    GameView::Testing::ScreenWorld screens;
    UI::BusinessLayerTemplates::Register(screens.Engine->GetTemplates());
    engine::GameObject* cell = screens.Create(UI::BusinessCellsFactory::CellPath);
    ASSERT_NE(cell, nullptr);
    // The tools' template isn't registered here, so the cell is built without that child. Entering
    // the face, leaving it and destroying the cell all have to work with no tools to call.
    EXPECT_EQ(cell->Find("Cooldown/Icon/WorkAnimation"), nullptr);
    auto* view = cell->GetComponent<UI::UIBusiness>();
    view->ChangeField(BusinessStatus::InColdown);
    EXPECT_TRUE(cell->Find("Cooldown")->IsActiveSelf());
    view->ChangeField(BusinessStatus::Unlocked);
    cell->DestroyImmediate();
}

TEST(BusinessButtonTest, TheButtonCarriesTheBusinessMarkersBadgeWhereTheScreensGiveOne) {
    GameView::Testing::ScreenWorld screens;
    UI::BusinessLayerTemplates::Register(screens.Engine->GetTemplates());
    engine::GameObject* plain = screens.Create(UI::BusinessLayerTemplates::ButtonPath);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Find("Business"), nullptr) << "no badge registered: none";

    // Registered after the plain button was made, so the same path gives a button without the
    // badge first and one with it now. The badge's root sits under the button as "Business", which
    // is why the dot is found at "Business/Dot".
    screens.Engine->GetTemplates().Register(GameView::SharedViewParts::MarkerBadgePath("Business"),
                                            [](engine::GameObject& root) { root.CreateChild("Dot"); });
    engine::GameObject* button = screens.Create(UI::BusinessLayerTemplates::ButtonPath);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->Find("Business/Dot"), nullptr);
}

}  // namespace
}  // namespace BusinessSystem
