#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/loop/GameLoop.h"
#include "core/money/Balance.h"
#include "core/payments/IBusinessManager.h"
#include "core/payments/PaymentsList.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "economy/install/BusinessInstaller.h"
#include "economy/managers/BusinessManagerStoreItemSelector.h"
#include "economy/managers/MegaManagerPurchaseSettings.h"
#include "economy/model/BusinessManager.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "meta/vizorado/VizoradoValues.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "shell/scene/layers/LayersManager.h"
#include "store/activation/StoreItemsManager.h"
#include "util/time/cooldown/IServerTime.h"

namespace ProjectUtils {
namespace {

constexpr const char* Coins = "Canvas/MainView/TopBar/TopBar/Coins";

std::string TextAt(const engine::GameObject& root, const std::string& path) {
    const engine::GameObject* object = root.Find(path);
    const auto* text = object != nullptr ? object->GetComponent<engine::widgets::Text>() : nullptr;
    return text != nullptr ? text->GetText() : "?";
}

// The businesses in a new life of the whole game: the built-in chain, its day component and the
// business row of the month's budget.
class BusinessFlowTest : public Testing::NewLifeTest {
protected:
    void OnArrival() override {
        // The days stand still, so no warning of a month start covers the screen meanwhile.
        Resolve<GameView::GameSpeedSwitcher>()->SetSpeed(GameView::GameSpeed::Zero);
    }
};

TEST_F(BusinessFlowTest, ABoughtBusinessShowsInTheBudgetAndPaysOnItsDays) {
    const auto manager = Resolve<BusinessSystem::BusinessManager>();
    ASSERT_EQ(manager->Businesses().size(), 30u);
    EXPECT_EQ(Resolve<PaymentsSystem::IBusinessManager>().get(), manager.get());
    EXPECT_NE(dynamic_cast<ProjectConfig::BusinessInstaller::ServerTimeAdapter*>(
                  Resolve<ServerCooldown::IServerTime>().get()),
              nullptr);
    BusinessSystem::Business& first = *manager->Businesses().front();
    EXPECT_EQ(first.Status(), BusinessSystem::BusinessStatus::Unlocked);

    const auto coins = Resolve<GameCore::Balance>();
    coins->Set(BigNumber(first.GetBuyCost()));
    first.TryToBuyBusiness();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_DOUBLE_EQ(coins->Value().ToDouble(), 0);

    Game->Tap(Coins);
    Game->Tick(20);
    engine::RectTransform* created =
        Resolve<GameView::LayersManager>()->GetCreatedLayer(GameView::GameLayer::Balance);
    ASSERT_NE(created, nullptr);
    const engine::GameObject& panel = created->GetGameObject();
    EXPECT_TRUE(panel.Find("Summary/Business")->IsActiveInHierarchy());
    // A month of its runs: 8 every 2 days.
    EXPECT_EQ(TextAt(panel, "Summary/Business/Value"), "Business: 120");

    const auto loop = Resolve<GameCore::GameLoop>();
    loop->NextDay();
    EXPECT_DOUBLE_EQ(coins->Value().ToDouble(), 0);
    loop->NextDay();
    EXPECT_DOUBLE_EQ(coins->Value().ToDouble(), 8);
}

// What the businesses cost feeds the slots' big-win pot, a hundredth of it, and the money machine's
// next upgrade reads the income of the furthest business bought.
TEST_F(BusinessFlowTest, BusinessCostsFeedTheSlotsPotAndTheMoneyMachineReadsTheChain) {
    const auto manager = Resolve<BusinessSystem::BusinessManager>();
    const auto pot = Resolve<SlotsIntegration::BigWin>();
    const auto machine = Resolve<Vizorado::VizoradoValues>();
    BusinessSystem::Business& first = *manager->Businesses().front();
    EXPECT_DOUBLE_EQ(machine->GetUpgradeAmount().ToDouble(), 0.25) << "the least rise";
    const BigNumber before = pot->GetCurrentValue();
    const auto coins = Resolve<GameCore::Balance>();
    coins->Set(BigNumber(1'000'000'000));
    first.TryToBuyBusiness();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_DOUBLE_EQ((pot->GetCurrentValue() - before).ToDouble(), 25) << "2500 coins";
    for (int i = 0; i < 60; ++i) {
        first.TryToUpgrade();
    }
    EXPECT_GT(pot->GetCurrentValue().ToDouble(), before.ToDouble() + 25);
    const double jobShare =
        Resolve<PaymentsSystem::PaymentsList>()->GetMonthlyIncome("Job", false).ToDouble() / 3000;
    EXPECT_NEAR(machine->GetUpgradeAmount().ToDouble(),
                std::max(0.25, jobShare + first.GetBalance().Income() / first.GetIncomePeriods() * 0.05),
                1e-6);
    EXPECT_GT(machine->GetUpgradeAmount().ToDouble(), 0.25);
}

// A mega manager bought in the store reaches the business chosen for it, and only that one.
TEST_F(BusinessFlowTest, AMegaManagerBoughtInTheStoreJoinsTheChosenBusiness) {
    const auto manager = Resolve<BusinessSystem::BusinessManager>();
    BusinessSystem::Business& first = *manager->Businesses().front();
    // The first five businesses share one manager item; the sixth has the next one.
    BusinessSystem::Business& other = *manager->Businesses()[5];
    const auto coins = Resolve<GameCore::Balance>();
    coins->Set(BigNumber(first.GetBuyCost()));
    first.TryToBuyBusiness();
    ASSERT_TRUE(first.IsCompleted());
    const auto store = Resolve<StoreItemsActivation::StoreItemsManager>();
    const std::string item =
        Resolve<BusinessSystem::BusinessManagerStoreItemSelector>()->GetStoreItemName(first.Name());

    store->Activate(item);
    EXPECT_FALSE(first.HasMegaManager()) << "no business was chosen";

    const auto purchase = Resolve<BusinessSystem::MegaManagerPurchaseSettings>();
    purchase->SelectBusiness(first.Name());
    store->Activate(
        Resolve<BusinessSystem::BusinessManagerStoreItemSelector>()->GetStoreItemName(other.Name()));
    EXPECT_FALSE(first.HasMegaManager()) << "another business's manager";
    EXPECT_TRUE(purchase->IsBusinessSelected());

    store->Activate(item);
    EXPECT_TRUE(first.HasMegaManager());
    EXPECT_FALSE(purchase->IsBusinessSelected());
}

}  // namespace
}  // namespace ProjectUtils
