/*
 * Checks the wiring of the slot machine by resolving objects from a complete test world and
 * comparing their types, order and identity. Lists are compared through TypesOf and Types, which
 * turn objects and expected classes into the same kind of list, so a missing, extra or misplaced
 * binding fails the test. One test goes further and plays a spin, to show that a held reward is
 * paid exactly once.
 */
#include "minigames/slots/SlotsInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "frame/save/ISaveHandler.h"
#include "minigames/slots/bet/CashBackSlotsHandler.h"
#include "minigames/slots/bet/OpenLoseDialogSlotsHandler.h"
#include "minigames/slots/bet/RewardedVideoCashBackRewardActivator.h"
#include "minigames/slots/doubling/FixedLimitRewardModificationCondition.h"
#include "minigames/slots/doubling/LowBalanceRewardModificationCondition.h"
#include "minigames/slots/doubling/RewardModificationManager.h"
#include "minigames/slots/doubling/RewardModificatorBalanceDecorator.h"
#include "minigames/slots/doubling/TutorialRewardModificationCondition.h"
#include "minigames/slots/generation/PredefinedGenerator.h"
#include "minigames/slots/generation/PredefinedGeneratorStateSaveHandler.h"
#include "minigames/slots/generation/RootGenerator.h"
#include "minigames/slots/guarantee/GuaranteeFailingGenerator.h"
#include "minigames/slots/guarantee/GuaranteeWinningGenerator.h"
#include "minigames/slots/guarantee/GuaranteeWinningSlotsRewardedVideoRewardActivator.h"
#include "minigames/slots/guarantee/GuaranteeWinningStateSaveHandler.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/jackpot/BigWinGenerator.h"
#include "minigames/slots/jackpot/BigWinSlotsHandler.h"
#include "minigames/slots/jackpot/JackPotGenerator.h"
#include "minigames/slots/jackpot/JackPotStateSaveHandler.h"
#include "minigames/slots/model/BalanceAdapter.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"
#include "minigames/slots/statistics/SlotsTutorialController.h"
#include "minigames/slots/statistics/SlotsWinningReporter.h"
#include "minigames/slots/statistics/StatisticsSlotsHandler.h"
#include "minigames/testing/SlotsWorld.h"

namespace SlotsIntegration {
namespace {

using ProjectConfig::SlotsInstaller;
using SlotsView::SpinController;
using Testing::SlotsWorld;

// Reads the dynamic type of each object through its interface pointer, which works only when T has
// a virtual function. The objects must not be null, as each is dereferenced.
template <class T>
std::vector<std::type_index> TypesOf(const std::vector<std::shared_ptr<T>>& objects) {
    std::vector<std::type_index> types;
    for (const auto& object : objects) {
        types.emplace_back(typeid(*object));
    }
    return types;
}

// Expands the pack in the order written, so the comparison with TypesOf checks the sequence as
// well as the set of types.
template <class... Ts>
std::vector<std::type_index> Types() {
    return {typeid(Ts)...};
}

class SlotsInstallerTest : public testing::Test {
protected:
    SlotsWorld World{1};
};

// Covers the components, the shared tutorial controller and the fallback generator, because all
// three depend on separate bindings that have to agree.
TEST_F(SlotsInstallerTest, TheRootGeneratorAsksTutorialGuaranteedWinJackPotBigWinGuaranteedLossThenTheTape) {
    const auto root = std::dynamic_pointer_cast<RootGenerator>(World.Get<SpinController::IGenerator>());
    ASSERT_NE(root, nullptr);
    // The extra parentheses keep the macro from splitting its arguments at the commas between the
    // template parameters.
    EXPECT_EQ(TypesOf(root->Components()),
              (Types<SlotsTutorialController, GuaranteeWinningGenerator, JackPotGenerator, BigWinGenerator,
                     GuaranteeFailingGenerator>()));
    // Compares addresses and not types: a second controller of the same class would pass the check
    // above but fail here. The cast is needed because the interface part of an object may have
    // another address than the object.
    EXPECT_EQ(root->Components().front().get(),
              static_cast<IGeneratorComponent*>(World.Get<SlotsTutorialController>().get()));
    // Proves that the conditional binding gave the root the tape, and that it is the very object
    // the container returns for PredefinedGenerator.
    EXPECT_EQ(root->DefaultGenerator().get(),
              static_cast<SpinController::IGenerator*>(World.Get<PredefinedGenerator>().get()));
    EXPECT_EQ(World.Get<PredefinedGenerator>()->Groups().size(), 6u);
}

// Builds its own world instead of using the fixture, since it needs a different constructor
// argument and a prepared balance.
TEST(SlotsCompositionTest, TheSpinControllerPaysThroughTheDecoratorAndBothItAndTheManagerUseTheAdapter) {
    // A low balance: every small coin win is offered for doubling. Without a job every bet is 1.
    SlotsWorld world(1, true);
    world.Payments.SetNet(-100);
    world.Coins->Set(ProjectUtils::BigNumber(250));
    EXPECT_NE(dynamic_cast<RewardModificatorBalanceDecorator*>(world.Get<SpinController::IBalance>().get()),
              nullptr);
    // A single winning step is queued, so the next spin has to win and there is a reward to hold.
    world.Get<GuaranteeWinningSteps>()->SetSteps({true});
    world.Spin();
    const auto manager = world.Get<RewardModificationManager>();
    ASSERT_TRUE(manager->HasReward()) << "the decorator holds it for its dialog";
    // Read before ConsumeReward, since the manager has no reward left afterwards.
    const ProjectUtils::BigNumber held = manager->Reward()->Value();
    // The manager pays through the adapter: the reward is not held again by the decorator.
    manager->ConsumeReward();
    EXPECT_FALSE(manager->HasReward());
    // The coins start at 250, the bet takes 1 and leaves 249, and the held win is added once. A
    // payment that went back through the decorator would leave the balance at 249 and the manager
    // holding a reward again.
    EXPECT_EQ(world.Coins->Value(), ProjectUtils::BigNumber(250 - 1) + held);
}

// The order matters most at the end: the handler that posts the screen update has to follow those
// that change what the screens show.
TEST_F(SlotsInstallerTest, TheSlotsHandlersDispatchReporterStatisticsCashBackLoseDialogBigWinUpdatePost) {
    EXPECT_EQ(
        TypesOf(World.Container.ResolveAll<ISlotsHandler>()),
        (Types<SlotsWinningReporter, StatisticsSlotsHandler, CashBackSlotsHandler, OpenLoseDialogSlotsHandler,
               BigWinSlotsHandler, SlotsInstaller::PostUpdateSlotsHandler>()));
}

// BetReseter is absent from the expected list because it is bound as a post-save handler.
TEST_F(SlotsInstallerTest, TheRecordsSaveStatisticsGuaranteedSpinsJackPotAndTapeInThatOrder) {
    EXPECT_EQ(TypesOf(World.Container.ResolveAll<SaveSystem::ISaveHandler>()),
              (Types<SlotsStatisticsStateSaveHandler, GuaranteeWinningStateSaveHandler,
                     JackPotStateSaveHandler, PredefinedGeneratorStateSaveHandler>()));
}

TEST_F(SlotsInstallerTest, TheOffersConditionsAndTheVideoRewardsOfItsLocations) {
    EXPECT_EQ(TypesOf(World.Container.ResolveAll<IRewardModificationCondition>()),
              (Types<TutorialRewardModificationCondition, LowBalanceRewardModificationCondition,
                     FixedLimitRewardModificationCondition>()));
    // The two activators are bound by different helpers, so this order also pins the order of the
    // calls in InstallBindings. The checks by index below rely on it.
    const auto activators = World.Container.ResolveAll<Ads::IRewardedVideoRewardActivator>();
    EXPECT_EQ(
        TypesOf(activators),
        (Types<RewardedVideoCashBackRewardActivator, GuaranteeWinningSlotsRewardedVideoRewardActivator>()));
    EXPECT_EQ(activators[0]->Locations(),
              std::vector<Ads::RewardedVideoLocation>{Ads::SlotsVideoLocations::SlotsCashBack});
    EXPECT_EQ(activators[1]->Locations(),
              std::vector<Ads::RewardedVideoLocation>{Ads::SlotsVideoLocations::SlotsGuaranteeWinning});
    const auto prices = World.Container.ResolveAll<Ads::ITicketsCostComponent>();
    // Stops the test if the list is empty, because the lines below index its first element.
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0]->Locations(),
              std::vector<Ads::RewardedVideoLocation>{Ads::SlotsVideoLocations::SlotsGuaranteeWinning});
    // The price does not come from the argument here: an empty one still gives the 2 tickets set
    // in the installer.
    EXPECT_EQ(prices[0]->GetRequiredTicketsCount({}), 2u);
}

}  // namespace
}  // namespace SlotsIntegration
