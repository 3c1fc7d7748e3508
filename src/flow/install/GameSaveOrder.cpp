/*
 * Builds the one value that fixes in which order the game's saved records are handled. Two lists
 * of types go into it: the first ranks the handlers that save, load and reset state, the second
 * ranks those that act afterwards on what was restored. The lists name classes and take no
 * objects, so nothing is constructed, loaded or saved here; the includes only make those class
 * names known. A dependency between two handlers is expressed by nothing but their places, so a
 * handler that reads another's state has to stand after it.
 */
#include "flow/install/GameSaveOrder.h"

#include "ads/cascade/AppLovinExperiment.h"
#include "ads/gate/StoreVersionStateSaver.h"
#include "ads/revenue/AccumulatedRevenue.h"
#include "ads/state/SaveHandler.h"
#include "ads/state/TimerHandlers.h"
#include "ads/video/CounterBasedReward.h"
#include "analytics/game/AppsFlyerBestBalanceReporter.h"
#include "analytics/purchases/PurchasesStateSaveHandler.h"
#include "analytics/purchases/ReportedPurchasesSaveHandler.h"
#include "analytics/userprops/UserPropsReportingTrigger.h"
#include "boosters/changes/GameBoostersChangeDetectorController.h"
#include "boosters/save/SaveHandler.h"
#include "collections/cars/cards/CarMiniGameController.h"
#include "collections/cars/guards/HouseCollectionUnlocker.h"
#include "collections/cars/model/CarsCollectionSaveHandler.h"
#include "collections/cars/statistics/AppsFlyerCarsCollectionStatisticsSaveHandler.h"
#include "collections/cars/upgrade/CooldownSaveHandler.h"
#include "collections/houses/CooldownStateSaveHandler.h"
#include "collections/houses/SaveHandler.h"
#include "collections/houses/SimpleCollectionSaveHandler.h"
#include "collections/pets/effects/PetsEffects.h"
#include "collections/pets/save/StateSaver.h"
#include "collections/pets/statistics/PetsStatistics.h"
#include "collections/welfare/system/SaveHandler.h"
#include "collections/wishes/markers/WishesMarkers.h"
#include "collections/wishes/model/WishesRules.h"
#include "core/CharacterStateSaveHandler.h"
#include "core/best/BestBalanceSaveHandler.h"
#include "core/best/BestJobSaveHandler.h"
#include "core/catalogue/jobs/JobLibraryReloadHandler.h"
#include "core/cooldown/CooldownController.h"
#include "core/cooldown/SaveHandler.h"
#include "core/cooldown/State.h"
#include "core/dismissal/FireSaveState.h"
#include "core/dismissal/FireStateSaveHandler.h"
#include "core/experience/ExperienceReportSchedulePostSaveHandler.h"
#include "core/experience/ExperienceSaveHandler.h"
#include "core/gameover/ResurrectionReporter.h"
#include "core/items/ItemsSaveHandler.h"
#include "core/items/activation/ActivationTimeSaveHandler.h"
#include "core/loop/CalendarSaveHandler.h"
#include "core/money/BalanceSaveHandler.h"
#include "core/scheduler/GameSchedulerSaveHandler.h"
#include "core/speedup/ServerTimeSpeedUpSaveHandler.h"
#include "core/welfare/WelfareSaveHandler.h"
#include "currencies/stars/HardModeSaveHandler.h"
#include "currencies/stars/SaveHandler.h"
#include "currencies/tickets/TicketSaveHandler.h"
#include "devtools/diagnostics/DevelopmentLog.h"
#include "economy/bank/SaveHandler.h"
#include "economy/bank/view/BankViewModel.h"
#include "economy/bankrupt/BankruptWays.h"
#include "economy/install/BusinessInstaller.h"
#include "economy/investments/InvestmentsEffects.h"
#include "economy/investments/InvestmentsStateSaveHandler.h"
#include "economy/managers/ManagersStatisticsSaveHandler.h"
#include "economy/managers/MegaManagerPurchaseStateSaveHandler.h"
#include "economy/offline/OfflineWorkSaveHandler.h"
#include "economy/statistics/BusinessStatisticsSaveHandler.h"
#include "frame/game/GameStateSaveHandler.h"
#include "frame/session/SessionsStatisticsController.h"
#include "meta/finale/AnimationInfo.h"
#include "meta/progress/HardModeSaveHandler.h"
#include "meta/progress/MetaQuestDispatcher.h"
#include "meta/progress/MetaStatisticsSaveHandler.h"
#include "meta/progress/SaveHandler.h"
#include "meta/spaceport/SpacePortSaveHandler.h"
#include "meta/timemachine/StateSaveHandler.h"
#include "meta/vizorado/SaveHandler.h"
#include "minigames/guesscard/StateSaver.h"
#include "minigames/hub/JobMiniGamesUnlocker.h"
#include "minigames/hub/StateSaver.h"
#include "minigames/slots/bet/BetReseter.h"
#include "minigames/slots/generation/PredefinedGeneratorStateSaveHandler.h"
#include "minigames/slots/guarantee/GuaranteeWinningStateSaveHandler.h"
#include "minigames/slots/jackpot/JackPotStateSaveHandler.h"
#include "minigames/slots/statistics/SlotsStatisticsStateSaveHandler.h"
#include "online/region/RegionSaver.h"
#include "online/server/SaveUploader.h"
#include "online/time/StateSavers.h"
#include "rewards/bonuses/daily/SaveHandler.h"
#include "rewards/bonuses/timed/SaveHandler.h"
#include "rewards/invite/SaveHandler.h"
#include "rewards/mail/SaveHandler.h"
#include "rewards/notifications/Notifications.h"
#include "shell/tasks/TasksQueueInstaller.h"
#include "store/activation/SaveHandler.h"
#include "store/activation/StatisticsSaveHandler.h"
#include "store/ladder/RewardSaveHandler.h"
#include "store/offers/MainTutorialGuardSaveHandler.h"
#include "store/offers/OfferTriggerHandlers.h"
#include "store/offers/OffersHistoryController.h"
#include "store/offers/OffersOnLoadActivator.h"
#include "store/offers/OffersSaveHandler.h"
#include "tutorial/goals/GoalsStateSaver.h"
#include "tutorial/items/ItemsTutorialController.h"
#include "tutorial/items/TutorialTimer.h"
#include "tutorial/sections/JobSections.h"
#include "tutorial/stages/SaveHandler.h"
#include "ui/alerts/balance/BalanceAlertComponent.h"
#include "ui/alerts/items/ItemsAlertPerformerInstaller.h"
#include "ui/alerts/lifetime/LifeTimeAlertComponent.h"
#include "ui/alerts/welfare/WelfareAlertUpdator.h"
#include "util/audio/SaveHandler.h"
#include "util/localization/LanguageSaveHandler.h"
#include "util/time/GameTimeSaveHandler.h"
#include "util/time/RetentionSaveHandler.h"
#include "util/time/TimeInPauseController.h"

namespace ProjectUtils {

// Place in the list is the meaning here, so an entry is moved only after checking what it reads.
// For example, JobLibraryReloadHandler is 13th and BestJobSaveHandler 19th, so the catalogue is
// there before a job is looked up by name. RetentionSaveHandler is the one type in both lists: it
// takes its turn among the records right after the clock's ClockStateSaver, and comes first in the
// second list. Many classes share the plain name SaveHandler or StateSaver, so the namespace tells
// the entries apart; MetaSceneIntegration and MetaIntegration each have both a SaveHandler and a
// HardModeSaveHandler.
SaveSystem::SaveOrder GameSaveOrder() {
    using SaveSystem::SaveOrder;
    // The job catalogue of the life is in place before the records that name jobs; the stars start
    // a new life before their hard-mode snapshot, which may set them back; experience comes before
    // the items, so that a finished course comes back as its completed item; the warnings start
    // from the welfare, coins and items loaded before them.
    return SaveOrder(
        SaveOrder::Of<
            LocalizationUtils::LanguageSaveHandler, SessionsStatisticsController, GameTimeSaveHandler,
            TimeInPauseController, Ads::SaveHandler, GameStateSaveHandler,
            GameView::CharacterStateSaveHandler, TimeUtils::TunerStateSaver, TimeUtils::ClockStateSaver,
            RetentionSaveHandler, RegionSaver, GameBoosters::SaveHandler, CoreItems::JobLibraryReloadHandler,
            PetsSystem::StateSaver, PetsSystem::PetsStatisticsSaveHandler, WishesSystem::WishSaveHandler,
            Ads::StoreVersionStateSaver, Ads::AppLovinExperimentSaveHandler, GameCore::BestJobSaveHandler,
            GameCore::BestBalanceSaveHandler, Statistics::PurchasesStateSaveHandler,
            Statistics::ReportedPurchasesSaveHandler, GameTasks::TasksQueueInstaller::SaveHandler,
            Quenby::Audio::SaveHandler, Tutorial::SaveHandler, Tutorial::ItemsTutorialControllerSaveHandler,
            Tutorial::TutorialTimerSaveHandler, GoalsSystem::GoalsStateSaver,
            MetaSceneIntegration::SaveHandler, MetaSceneIntegration::HardModeSaveHandler,
            MetaIntegration::SaveHandler, MetaIntegration::HardModeSaveHandler, Tickets::TicketSaveHandler,
            GameCore::BalanceSaveHandler, GameCore::CalendarSaveHandler, GameCore::ExperienceSaveHandler,
            GameCore::WelfareSaveHandler, GameCore::FireStateSaveHandler, GameCore::ItemsSaveHandler,
            GameCore::GameSchedulerSaveHandler, GameCore::ActivationTimeSaveHandler,
            BankruptSystem::SaveHandler, MiniGames::StateSaver,
            MetaSceneIntegration::MetaStatisticsSaveHandler,
            ProjectConfig::BusinessInstaller::BusinessSystemDataSaver,
            BusinessSystem::MegaManagerPurchaseStateSaveHandler, BusinessSystem::OfflineWorkSaveHandler,
            BusinessSystem::ManagersStatisticsSaveHandler, BusinessSystem::BusinessStatisticsSaveHandler,
            GameCollection::CarsCollectionSaveHandler, GameCollection::SimpleCollectionSaveHandler,
            GameCollection::SaveHandler, GameCollection::AppsFlyerCarsCollectionStatisticsSaveHandler,
            GameCollection::CarMiniGameControllerSaveHandler, GameCollection::CooldownStateSaveHandler,
            GameCollection::CooldownSaveHandler, GuessCardMiniGame::StateSaver,
            StoreItemsActivation::SaveHandler, StoreItemsActivation::StatisticsSaveHandler,
            PushNotifications::SaveHandler, WelfareSystem::SaveHandler, TimeMachineSystem::StateSaveHandler,
            Ads::VideoReward::SaveHandler, GameCore::ResurrectionReporter,
            GameView::ServerTimeSpeedUpSaveHandler, SlotsIntegration::SlotsStatisticsStateSaveHandler,
            SpacePortDialog::SpacePortSaveHandler, SlotsIntegration::GuaranteeWinningStateSaveHandler,
            SlotsIntegration::JackPotStateSaveHandler, SlotsIntegration::PredefinedGeneratorStateSaveHandler,
            Ads::AccumulatedRevenueSaveHandler, Vizorado::SaveHandler,
            GameView::BalanceAlertPerformerInstaller::BalanceAlertComponent,
            GameView::ItemsAlertPerformerInstaller::LostItemsReset, ItemsCooldown::SaveHandler,
            GameView::LifeTimeAlertPerformerInstaller::LifeTimeAlertComponent, DailyBonus::SaveHandler,
            OffersSystem::SaveHandler, StoreView::MainTutorialGuardSaveHandler, TimedBonusSystem::SaveHandler,
            BankSystem::SaveHandler, FinaleScene::AnimationInfo, SupportSystem::SaveUploader,
            SupportSystem::SaveHandler, PurchaseRewardSystem2::SaveHandler, InviteSystem::SaveHandler,
            InvestmentsSystem::InvestmentsStateSaveHandler, JobSections::JobSectionsStateSaver>(),
        // The retention's first launch from the loaded clock, the experience schedule from the
        // loaded items, the services' verbose logging from the loaded development mode, the mini-games the
        // held jobs open, the houses the loaded cars open and the slots' start bet from the loaded coins,
        // then a cooldown that ran out meanwhile takes its item; the bank's cells follow the loaded deposits
        // and the investments' effects their levels.
        SaveOrder::Of<
            RetentionSaveHandler, Statistics::DiagnosticsSaveHandler,
            GameBoosters::GameBoostersChangeDetectorController, PetsSystem::PetsTimersSchedulerController,
            WishesSystem::WishesMarkersPostSaveHandler, Statistics::UserPropsReportingTrigger,
            GameCore::ExperienceReportSchedulePostSaveHandler, Statistics::AppsFlyerBestBalanceReporter,
            MiniGames::JobMiniGamesUnlocker, GameCollection::HouseCollectionUnlocker,
            GuessCardMiniGame::StateResetter, SlotsIntegration::BetReseter,
            MetaSceneIntegration::MetaQuestDispatcher, Ads::TimerRestartHandler,
            ItemsCooldown::CooldownController, GameView::WelfareAlertPerformerInstaller::WelfareAlertUpdator,
            OffersSystem::OffersHistoryController, OffersSystem::LifeTimeOfferTriggerGameLoopComponent,
            OffersSystem::RestartGameOfferTriggerSaveHandler, OffersSystem::OffersOnLoadActivator,
            BankView::ItemsList, InvestmentsSystem::InvestmentsPaymentsController,
            InvestmentsSystem::InvestmentsWelfareController,
            InvestmentsSystem::InvestmentsTimersSchedulerController, JobSections::JobSectionsUnlocker>());
}

}  // namespace ProjectUtils
