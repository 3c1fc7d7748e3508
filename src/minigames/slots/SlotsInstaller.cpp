/*
 * Registers the slot machine's objects in the dependency container and supplies the constants they
 * are built with. InstallBindings runs one helper per area, and the helpers mostly store factory
 * lambdas that resolve their dependencies later, so an object can be named before the helper that
 * binds it has run. State is shared through AsSingle bindings: the queue of guaranteed steps, the
 * big-win pot, the cash back and the statistics each exist once and reach their users by
 * resolution. Order still matters where several bindings serve one interface, because ResolveAll
 * returns them in the order they were bound.
 */
#include "minigames/slots/SlotsInstaller.h"

#include <algorithm>

#include "core/items/IBalance.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/ItemsCategory.h"
#include "core/loop/GameLoop.h"
#include "core/payments/PaymentsList.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "minigames/hub/WinPossTicketCostComponent.h"
#include "minigames/slots/bet/BalanceLimitedBetLimitsDecorator.h"
#include "minigames/slots/bet/BetReseter.h"
#include "minigames/slots/bet/CashBack.h"
#include "minigames/slots/bet/CashBackActivator.h"
#include "minigames/slots/bet/CashBackSlotsHandler.h"
#include "minigames/slots/bet/IncomeBetLimits.h"
#include "minigames/slots/bet/OpenLoseDialogSlotsHandler.h"
#include "minigames/slots/bet/RewardedVideoCashBackRewardActivator.h"
#include "minigames/slots/dialogs/SlotsDialogTemplates.h"
#include "minigames/slots/doubling/FixedLimitRewardModificationCondition.h"
#include "minigames/slots/doubling/LowBalanceRewardModificationCondition.h"
#include "minigames/slots/doubling/RewardModificationManager.h"
#include "minigames/slots/doubling/RewardModificatorBalanceDecorator.h"
#include "minigames/slots/doubling/TutorialRewardModificationCondition.h"
#include "minigames/slots/generation/AggregateGenerator.h"
#include "minigames/slots/generation/ExcludingGenerator.h"
#include "minigames/slots/generation/PredefinedGenerator.h"
#include "minigames/slots/generation/PredefinedGeneratorStateSaveHandler.h"
#include "minigames/slots/generation/RootGenerator.h"
#include "minigames/slots/generation/SlotsGenerators.h"
#include "minigames/slots/guarantee/GuaranteeFailingGenerator.h"
#include "minigames/slots/guarantee/GuaranteeWinningActivator.h"
#include "minigames/slots/guarantee/GuaranteeWinningActivatorLockerDecorator.h"
#include "minigames/slots/guarantee/GuaranteeWinningGenerator.h"
#include "minigames/slots/guarantee/GuaranteeWinningLockerVipPassDecorator.h"
#include "minigames/slots/guarantee/GuaranteeWinningManager.h"
#include "minigames/slots/guarantee/GuaranteeWinningSlotsRewardedVideoRewardActivator.h"
#include "minigames/slots/guarantee/GuaranteeWinningStateSaveHandler.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/guarantee/GuaranteeWinningStepsGenerator.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/jackpot/BigWinCooldown.h"
#include "minigames/slots/jackpot/BigWinGameComponent.h"
#include "minigames/slots/jackpot/BigWinGenerator.h"
#include "minigames/slots/jackpot/BigWinItemsProcessor.h"
#include "minigames/slots/jackpot/BigWinSlotsHandler.h"
#include "minigames/slots/jackpot/BigWinWelfareActivator.h"
#include "minigames/slots/jackpot/GuaranteeBigWin.h"
#include "minigames/slots/jackpot/GuaranteeJackPot.h"
#include "minigames/slots/jackpot/JackPotGenerator.h"
#include "minigames/slots/jackpot/JackPotStateSaveHandler.h"
#include "minigames/slots/model/BalanceAdapter.h"
#include "minigames/slots/model/Bet.h"
#include "minigames/slots/model/BigWinRewardCounter.h"
#include "minigames/slots/model/CoinsRewardCounter.h"
#include "minigames/slots/model/CountRewardCounter.h"
#include "minigames/slots/model/RewardConsumer.h"
#include "minigames/slots/model/RewardCounter.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/slots/model/SpinController.h"
#include "minigames/slots/screen/SlotsLayerTemplates.h"
#include "minigames/slots/statistics/CohortsSelector.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"
#include "minigames/slots/statistics/SlotsTutorialController.h"
#include "minigames/slots/statistics/SlotsWinningReporter.h"
#include "minigames/slots/statistics/StatisticsSlotsHandler.h"
#include "util/random/IRandom.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"

namespace ProjectConfig {

using namespace SlotsIntegration;
using ProjectUtils::BigNumber;
using SlotsView::SpinController;

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The levels rise from 100000 to 100000000 and are handed to CohortsSelector below.
const std::vector<BigNumber>& SlotsInstaller::RewardReportingLevels() {
    static const std::vector<BigNumber> levels{BigNumber(100000), BigNumber(500000), BigNumber(2000000),
                                               BigNumber(10000000), BigNumber(100000000)};
    return levels;
}

// The position in the list carries the meaning, so entries can't be sorted, merged or dropped
// freely. A new pot starts at 5000, and after one big win the next pot starts at the second entry,
// 100000.
const std::vector<BigNumber>& SlotsInstaller::BigWinReward() {
    static const std::vector<BigNumber> values{BigNumber(5000), BigNumber(100000), BigNumber(1000000),
                                               BigNumber(100000000)};
    return values;
}

// The values are looked up by position and aren't in rising order: the third wait, 10000, is
// shorter than the second, 20000. Sorting them would change which win each wait belongs to.
const std::vector<std::uint32_t>& SlotsInstaller::GuaranteeBigWinSteps() {
    static const std::vector<std::uint32_t> steps{30, 20000, 10000, 1000000};
    return steps;
}

// Scans the combinations in their stored order and stops at the first that accepts the symbols.
// When several accept the same symbols the earlier one decides the multiplier, so reordering
// AllCombinations can change what the pay table shows. Symbols that no combination accepts give 0.
std::uint32_t SlotsInstaller::CombinationsInfo::GetMultiplier(const SlotsView::SpinSymbols& symbols) const {
    const auto accepting =
        std::find_if(m_Combinations.begin(), m_Combinations.end(),
                     [&symbols](const auto& combination) { return combination->Accept(symbols); });
    return accepting == m_Combinations.end() ? 0 : static_cast<std::uint32_t>((*accepting)->Multiplier());
}

// The time stamp is in whole seconds. Both conditions are needed: with charges left there is
// nothing to lock, and a start time that is already set must not move, or each later sync would
// postpone the restore. If the last charge went while no time was known and the clock then syncs
// at T, T is stored and Time::RestoreTime yields T plus 30 minutes; a sync at T plus 5 minutes
// changes nothing.
void SlotsInstaller::GuaranteeWinningChargesTimeHandler::OnSynced(std::int64_t timeStamp) {
    if (!m_Charges->HasCharges() && !m_Charges->LastActivationTime()) {
        m_Charges->SetLastActivationTime(ProjectUtils::ServerDateTime(std::chrono::seconds(timeStamp)));
    }
}

namespace {

// Builds the losing generator used both by the tutorial and by the guaranteed losses. The
// combinations are passed by reference from the container's single object, which stays alive after
// the temporary pointer here is gone.
std::shared_ptr<ExcludingGenerator> Failing(di::Container& context) {
    return ExcludingGenerator::Failing(context.Resolve<ProjectUtils::IRandom>(),
                                       *context.Resolve<SlotsCombinations>());
}

// Wraps a set of combinations into one generator that gets the container's random source, so a
// caller can ask for some combination of the set without naming which. The order of the set is
// kept.
std::shared_ptr<AggregateGenerator> Either(di::Container& context, const Combinations& combinations) {
    std::vector<GeneratorPtr> generators;
    for (const auto& combination : combinations) {
        // This is a cast across to a second interface, so each combination passed in must also
        // implement IGenerator; for one that does not, the cast yields a null pointer.
        generators.push_back(std::dynamic_pointer_cast<SpinController::IGenerator>(combination));
    }
    return std::make_shared<AggregateGenerator>(context.Resolve<ProjectUtils::IRandom>(),
                                                std::move(generators));
}

void BindModel(di::Container& container) {
    container.Bind<SlotsCombinations>().AsSingle();
    container.Bind<SlotsGenerators>().AsSingle();
    container.Bind<SlotsView::Bet>().AsSingle();
    // The limits are layered: IncomeBetLimits works from the payments list with a step of 0.1, and
    // the decorator around it adds the player's balance. Code that resolves ILimits, such as the
    // lose dialog's handler, gets the layered version and not the inner one.
    container.Bind<SlotsView::Bet::ILimits>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BalanceLimitedBetLimitsDecorator>(
                context.Resolve<GameCore::IBalance>(),
                std::make_shared<IncomeBetLimits>(context.Resolve<PaymentsSystem::PaymentsList>(), 1.0,
                                                  SlotsInstaller::BetStepPercents));
        })
        .AsSingle();
    container.Bind<SpinController>().AsSingle();
    // Bound through a factory because the reporting levels are a plain list the container can't
    // supply.
    container.Bind<CohortsSelector>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<CohortsSelector>(context.Resolve<TextUtils::IFormatContext>(),
                                                     SlotsInstaller::RewardReportingLevels());
        })
        .AsSingle();
}

// The order of the IGeneratorComponent bindings is the order in which the root generator holds its
// components: tutorial, guaranteed win, jackpot, big win, guaranteed loss. Moving a binding
// changes which of them is asked first. The factories resolve GuaranteeWinningSteps, which is
// bound only later in BindGuaranteedSpins; this works because they run on resolution and not here.
void BindGenerators(di::Container& container) {
    container.Bind<SpinController::IGenerator>().To<RootGenerator>().AsSingle();
    // Bound under its own type so that it can be resolved directly as well as used as a component.
    // It gets the shared steps, a generator of tutorial combinations and a losing generator.
    container.Bind<SlotsTutorialController>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SlotsTutorialController>(
                context.Resolve<GuaranteeWinningSteps>(),
                Either(context, context.Resolve<SlotsCombinations>()->TutorialCombinations()),
                Failing(context));
        })
        .AsSingle();
    // FromResolve reuses the controller bound above. Binding the type a second time with AsSingle
    // alone could leave the root generator with a different object from the one other code
    // resolves.
    container.Bind<IGeneratorComponent>().To<SlotsTutorialController>().FromResolve();
    container.Bind<IGeneratorComponent>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GuaranteeWinningGenerator>(
                context.Resolve<GuaranteeWinningSteps>(),
                Either(context, context.Resolve<SlotsCombinations>()->GuaranteeWinningCombinations()));
        })
        .AsSingle();
    // The generator gets the JJJ combination and the single GuaranteeJackPot, which BindPot
    // creates with 8000 steps.
    container.Bind<IGeneratorComponent>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<JackPotGenerator>(context.Resolve<SlotsCombinations>()->JJJ,
                                                      context.Resolve<GuaranteeJackPot>());
        })
        .AsSingle();
    // The generator shares the guarantee counter, the cooldown and the pot with the rest of the
    // big-win code, so all three must stay single objects.
    container.Bind<IGeneratorComponent>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BigWinGenerator>(
                context.Resolve<SlotsCombinations>()->OOO, context.Resolve<GuaranteeBigWin>(),
                context.Resolve<BigWinCooldown>(), context.Resolve<BigWin>());
        })
        .AsSingle();
    // Reads the same steps as the guaranteed-win generator, and so covers the losing entries of a
    // queue whose winning entries are served earlier in the list.
    container.Bind<IGeneratorComponent>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GuaranteeFailingGenerator>(context.Resolve<GuaranteeWinningSteps>(),
                                                               Failing(context));
        })
        .AsSingle();
    // This conditional binding applies only inside RootGenerator, which needs an IGenerator as its
    // fallback. Without it the root would be given the general IGenerator binding, which is the
    // root itself, and could not be built.
    container.Bind<SpinController::IGenerator>()
        .To<PredefinedGenerator>()
        .FromResolve()
        .WhenInjectedInto<RootGenerator>();
    // Kept under its concrete type as a single object, so the root's fallback and any code that
    // resolves PredefinedGenerator see the same tape.
    container.Bind<PredefinedGenerator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<PredefinedGenerator>(context.Resolve<SlotsGenerators>()->TapeGroups());
        })
        .AsSingle();
    // The pot takes in a hundredth of what is reported to it: an increase of 100000 lifts a pot of
    // 5000 to 6000.
    container.Bind<BigWin>()
        .FromMethod([] {
            return std::make_shared<BigWin>(SlotsInstaller::BigWinIncreaseMultiplier,
                                            SlotsInstaller::BigWinReward());
        })
        .AsSingle();
    container.Bind<SpinController::IReward>()
        .FromMethod([](di::Container& context) {
            const auto combinations = context.Resolve<SlotsCombinations>();
            // The vector type is spelled out because make_shared can't deduce it from a braced
            // list. Each counter is given its own group of combinations; the stars and tickets
            // counters also get the amount 1, and the big-win counter takes the pot, since its
            // prize changes over time.
            return std::make_shared<RewardCounter>(std::vector<std::shared_ptr<const IRewardCounter>>{
                std::make_shared<CoinsRewardCounter>(combinations->CoinsRewardCombinations()),
                std::make_shared<StarsRewardCounter>(1, combinations->StarsRewardCombinations()),
                std::make_shared<TicketsRewardCounter>(1, combinations->TicketsRewardCombinations()),
                std::make_shared<BigWinRewardCounter>(context.Resolve<BigWin>(),
                                                      combinations->BigWinCombinations())});
        })
        .AsSingle();
}

// One queue of steps links this group together: the manager fills it and the generators bound in
// BindGenerators read it. That is why GuaranteeWinningSteps has to be a single object.
void BindGuaranteedSpins(di::Container& container) {
    container.Bind<GuaranteeWinningSteps>().AsSingle();
    container.Bind<GuaranteeWinningManager>().AsSingle();
    // Spin rewards land in the same queue as bought spins.
    container.Bind<RewardSystem::IWinPosSpins>().To<GuaranteeWinningManager>().FromResolve();
    // Builds each bonus as 3 steps of which 1 wins. Using all 3 charges one after another
    // therefore queues 9 steps, 3 of them wins.
    container.Bind<IGuaranteeWinningStepsGenerator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GuaranteeWinningStepsGenerator>(
                context.Resolve<ProjectUtils::IRandom>(),
                SlotsInstaller::GuaranteeWinningBonusTotalStepsCount,
                SlotsInstaller::GuaranteeWinningBonusWinStepsCount);
        })
        .AsSingle();
    container.Bind<GuaranteeWinningCharges>()
        .FromMethod([] {
            return std::make_shared<GuaranteeWinningCharges>(SlotsInstaller::GuaranteeWinningBonusCount);
        })
        .AsSingle();
    // The VIP pass decorator sits outside the ordinary lock, so code that resolves
    // IGuaranteeWinningLocker always has the pass taken into account. The inner lock works on the
    // shared charges and the server clock.
    container.Bind<IGuaranteeWinningLocker>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GuaranteeWinningLockerVipPassDecorator>(
                context.Resolve<IGuaranteeWinningVipPass>(),
                std::make_shared<GuaranteeWinningLocker>(context.Resolve<GuaranteeWinningLocker::ITime>(),
                                                         context.Resolve<GuaranteeWinningCharges>()));
        })
        .AsSingle();
    container.Bind<GuaranteeWinningLocker::ITime>().To<SlotsInstaller::Time>().AsSingle();
    // Transient is enough for both interfaces, since VipPass keeps nothing but the booster manager
    // and asks it again on each call. Two instances therefore can't disagree.
    container.Bind<IGuaranteeWinningVipPass>().To<SlotsInstaller::VipPass>().AsTransient();
    container.Bind<IGuaranteeWinningVipPassIndicator>().To<SlotsInstaller::VipPass>().AsTransient();
    container.Bind<SlotsCombinationFormatterBehaviour::ICombinationsInfo>()
        .To<SlotsInstaller::CombinationsInfo>()
        .AsSingle();
}

// Holds the doubled-win offer, the cash back and the free side of the guaranteed spins. The three
// conditions are registered in the order tutorial, low balance, fixed limit, which is also the
// order in which ResolveAll returns them.
void BindOffers(di::Container& container) {
    container.Bind<SlotsStatisticsState>().AsSingle();
    container.Bind<RewardModificationManager>().AsSingle();
    container.Bind<IRewardModificationCondition>().To<TutorialRewardModificationCondition>().AsSingle();
    container.Bind<IRewardModificationCondition>().To<LowBalanceRewardModificationCondition>().AsSingle();
    // The range is given as zero and 10000, the constant being converted from double to BigNumber
    // here.
    container.Bind<IRewardModificationCondition>()
        .FromMethod([] {
            return std::make_shared<FixedLimitRewardModificationCondition>(
                BigNumber::Zero, BigNumber(SlotsInstaller::RewardModificationMaxValue));
        })
        .AsSingle();
    container.Bind<CashBack>().AsSingle();
    container.Bind<CashBackActivator>().AsSingle();
    // First of two activators for this interface; the second is bound in BindPot. Code that takes
    // them by position depends on cash back coming first.
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoCashBackRewardActivator>()
        .AsSingle();
    // The paid road (a video or its tickets) reaches the activator behind the lock itself.
    container.Bind<GuaranteeWinningActivator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GuaranteeWinningActivator>(
                context.Resolve<GuaranteeWinningManager>(),
                SlotsInstaller::GuaranteeWinningBonusTotalStepsCount);
        })
        .AsSingle();
    // The free road: whoever asks for the interface gets the activator wrapped in the lock. The
    // wrapped object is the same single GuaranteeWinningActivator the paid road uses, so both feed
    // one manager.
    container.Bind<IGuaranteeWinningActivator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GuaranteeWinningActivatorLockerDecorator>(
                context.Resolve<IGuaranteeWinningLocker>(), context.Resolve<GuaranteeWinningActivator>());
        })
        .AsSingle();
}

// The save handlers come back from ResolveAll in this order: statistics, guaranteed spins,
// jackpot, tape. A new record has to be placed with that in mind.
void BindRecords(di::Container& container) {
    container.Bind<SaveSystem::ISaveHandler>().To<SlotsStatisticsStateSaveHandler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<GuaranteeWinningStateSaveHandler>().AsSingle();
    // Registered under a different interface, so it does not appear in the list of save handlers
    // although it is bound between them.
    container.Bind<SaveSystem::IPostSaveHandler>().To<BetReseter>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<JackPotStateSaveHandler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<PredefinedGeneratorStateSaveHandler>().AsSingle();
}

void BindPot(di::Container& container) {
    container.Bind<GuaranteeJackPot>()
        .FromMethod(
            [] { return std::make_shared<GuaranteeJackPot>(SlotsInstaller::StepsToGuaranteeJackPot); })
        .AsSingle();
    container.Bind<GuaranteeBigWin>()
        .FromMethod([] { return std::make_shared<GuaranteeBigWin>(SlotsInstaller::GuaranteeBigWinSteps()); })
        .AsSingle();
    // The unqualified BigWinCooldown is the class, while the qualified name is the 24-hour
    // constant. The constant is held in hours and must be cast to the platform's time span before
    // it is passed on.
    container.Bind<BigWinCooldown>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BigWinCooldown>(
                context.Resolve<ProjectUtils::IServerTime>(),
                std::chrono::duration_cast<platform::TimeSpan>(SlotsInstaller::BigWinCooldown));
        })
        .AsSingle();
    // Needed for charges that ran out before the server time was known; its OnSynced gives them
    // the start time from which the restore is counted.
    container.Bind<TimeUtils::IServerTimeHandler>()
        .To<SlotsInstaller::GuaranteeWinningChargesTimeHandler>()
        .AsSingle();
    container.Bind<GameCore::GameLoop::IComponent>().To<BigWinGameComponent>().AsSingle();
    // Ties the pot to a single item category, Transport, through the same BigWin object the
    // generator and the reward counter use.
    container.Bind<GameCore::ICategoryItemsProcessor>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BigWinItemsProcessor>(
                context.Resolve<BigWin>(), std::string(ItemsDefinition::ItemsCategory::Transport));
        })
        .AsSingle();
    // The last link of the welfare services' chain: a service only feeds the pot once taken.
    container.Bind<WelfareSystem::IActivator>().To<BigWinWelfareActivator>().AsSingle();
    // Resolves the concrete GuaranteeWinningActivator on purpose. Asking for
    // IGuaranteeWinningActivator instead would return the locked wrapper and put the paid road
    // under the same lock as the free button. The locker is still passed in separately.
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GuaranteeWinningSlotsRewardedVideoRewardActivator>(
                context.Resolve<IGuaranteeWinningLocker>(), context.Resolve<GuaranteeWinningActivator>());
        })
        .AsSingle();
}

// Arranges what happens to a bet and its reward: the balance the spin is paid through, then the
// handlers that are told about it.
void BindSpinRoad(di::Container& container) {
    container.Bind<SlotsDispatcher>().AsSingle();
    container.Bind<BalanceAdapter>().AsSingle();
    // The manager must pay straight into the adapter. Given the decorator, a reward released from
    // the doubling offer would be caught and held again and would not reach the balance.
    container.Bind<SpinController::IBalance>()
        .To<BalanceAdapter>()
        .FromResolve()
        .WhenInjectedInto<RewardModificationManager>();
    // The decorator wraps an IBalance itself, so it needs its own binding to the adapter; the
    // general binding below would hand it its own type.
    container.Bind<SpinController::IBalance>()
        .To<BalanceAdapter>()
        .FromResolve()
        .WhenInjectedInto<RewardModificatorBalanceDecorator>();
    // The general case, used by the spin controller: rewards pass through the decorator, which can
    // hold a win for the doubling offer before it reaches the adapter.
    container.Bind<SpinController::IBalance>().To<RewardModificatorBalanceDecorator>().AsSingle();
    // The bindings from here to PostUpdateSlotsHandler form one ordered list. A handler that
    // relies on what another has already recorded must be bound after it.
    container.Bind<ISlotsHandler>().To<SlotsWinningReporter>().AsSingle();
    container.Bind<ISlotsHandler>().To<StatisticsSlotsHandler>().AsSingle();
    container.Bind<ISlotsHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<CashBackSlotsHandler>(context.Resolve<CashBack>(),
                                                          SlotsInstaller::CashBackMultiplier);
        })
        .AsSingle();
    container.Bind<ISlotsHandler>()
        .FromMethod([](di::Container& context) {
            // The dialog manager is fetched with TryResolve, unlike the other two, so this handler
            // can also be built in a container that has no dialogs.
            return std::make_shared<OpenLoseDialogSlotsHandler>(context.TryResolve<GameView::DialogManager>(),
                                                                context.Resolve<SlotsView::Bet::ILimits>(),
                                                                context.Resolve<GameCore::IBalance>());
        })
        .AsSingle();
    container.Bind<ISlotsHandler>().To<BigWinSlotsHandler>().AsSingle();
    // Kept last, behind the handlers for statistics, cash back and the pot, so that the refresh it
    // posts follows their changes.
    container.Bind<ISlotsHandler>().To<SlotsInstaller::PostUpdateSlotsHandler>().AsSingle();
    container.Bind<RewardConsumer>().AsSingle();
    // The price is the constant 2, the number of tickets that can stand in for the video at the
    // guaranteed-win location.
    container.Bind<Ads::ITicketsCostComponent>()
        .FromMethod([] {
            return std::make_shared<MiniGames::WinPossTicketCostComponent>(
                SlotsInstaller::GuaranteeWinningTicketsCost);
        })
        .AsSingle();
}

}  // namespace

void SlotsInstaller::InstallBindings(di::Container& container) {
    // In the composition's order, so that the handlers' lists and the records keep it.
    BindModel(container);
    BindGenerators(container);
    BindGuaranteedSpins(container);
    BindOffers(container);
    BindRecords(container);
    // Must stay after BindOffers: both helpers bind an IRewardedVideoRewardActivator, and the
    // cash-back one is expected first.
    BindPot(container);
    BindSpinRoad(container);
    ProjectUtils::BindTemplates<SlotsDialogTemplates>(container);
    ProjectUtils::BindTemplates<SlotsView::SlotsLayerTemplates>(container);
}

}  // namespace ProjectConfig
