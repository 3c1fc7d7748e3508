/*
 * Holds the ordered table of the game's installers and runs it against the root container. Each
 * row ties an installer type to a position number and carries a function that installs it. Both
 * ways of installing, the direct one and the stepwise one that reports progress, walk the same
 * table from front to back and fill the same container, so they make the same calls in the same
 * order. A caller picks one of them; neither remembers that it has run, and a second run would
 * call every installer again.
 */
#include "flow/install/RootInstaller.h"

#include "ads/AdsInstaller.h"
#include "ads/pass/VideoPassInstaller.h"
#include "ads/state/AdsStateInstaller.h"
#include "ads/video/VideoRewardInstaller.h"
#include "analytics/GameStatisticsInstaller.h"
#include "analytics/StatisticsInstaller.h"
#include "analytics/publisher/BrimbleAnalyticsInstaller.h"
#include "boosters/GameBoostersInstaller.h"
#include "collections/CollectionInstaller.h"
#include "collections/pets/PetsInstaller.h"
#include "collections/pets/view/PetsViewInstaller.h"
#include "collections/welfare/WelfareActivatorInstaller.h"
#include "collections/welfare/WelfareLibraryInstaller.h"
#include "collections/wishes/WishesConfigurator.h"
#include "core/GameInstaller.h"
#include "core/analyzers/ItemsActivationAnalyzerInstaller.h"
#include "core/catalogue/CoreItemsInstaller.h"
#include "core/catalogue/GameItemsSettingsLibraryInstaller.h"
#include "core/cooldown/ItemsCooldownConfigurator.h"
#include "core/items/CoreItemsFactoryInstaller.h"
#include "core/loop/CalendarAnimationConfigurator.h"
#include "core/loop/MainInstaller.h"
#include "core/payments/PaymentsListProviderInstaller.h"
#include "core/queries/ItemsInfoInstaller.h"
#include "core/requirements/RequirementsLibraryInstaller.h"
#include "core/speedup/SpeedUpTimeInstaller.h"
#include "currencies/stars/MetaInstaller.h"
#include "currencies/tickets/TicketInstaller.h"
#include "devtools/panels/DevelopmentPanelInstaller.h"
#include "economy/bank/BankInstaller.h"
#include "economy/bankrupt/BankruptInstaller.h"
#include "economy/install/BusinessInstaller.h"
#include "economy/investments/InvestmentsInstaller.h"
#include "flow/install/frame/FormatContextInstaller.h"
#include "flow/install/frame/GameManagementInstaller.h"
#include "flow/install/frame/GameObjectFactoryInstaller.h"
#include "flow/install/frame/GameStateInstaller.h"
#include "flow/install/frame/ProjectUtilsInstaller.h"
#include "flow/install/frame/RemoteResourcesInstaller.h"
#include "flow/install/frame/SDKInstaller.h"
#include "flow/install/frame/SaveGameInstaller.h"
#include "flow/newgame/NewGameControllerInstaller.h"
#include "flow/newgame/names/NameFieldInstaller.h"
#include "frame/save/SaveProcessor.h"
#include "meta/install/FinaleSceneInstaller.h"
#include "meta/install/MetaGuardInstaller.h"
#include "meta/install/MetaSceneInstaller.h"
#include "meta/install/MetaStateInstaller.h"
#include "meta/install/SpacePortInstaller.h"
#include "meta/install/TimeMachineInstaller.h"
#include "meta/vizorado/VizoradoConfigurator.h"
#include "minigames/MiniGamesInstaller.h"
#include "minigames/guesscard/GuessCardInstaller.h"
#include "minigames/slots/SlotsAnimationInstaller.h"
#include "minigames/slots/SlotsInstaller.h"
#include "minigames/slots/SlotsSymbolInstaller.h"
#include "minigames/twocards/TwoCardsInstallers.h"
#include "online/region/RegionInstaller.h"
#include "online/time/ServerTimeInstaller.h"
#include "rewards/animation/RewardAnimationInstaller.h"
#include "rewards/bonuses/daily/DailyBonusInstaller.h"
#include "rewards/bonuses/rateus/RateUsInstaller.h"
#include "rewards/bonuses/timed/TimedBonusInstaller.h"
#include "rewards/bonuses/view/DailyBonusViewInstaller.h"
#include "rewards/consumers/RewardConsumerInstaller.h"
#include "rewards/invite/InviteInstaller.h"
#include "rewards/mail/SupportInstaller.h"
#include "rewards/notifications/PushNotificationsInstaller.h"
#include "rewards/resolvers/RewardStateResolverInstaller.h"
#include "rewards/stars/StarsDialogInstaller.h"
#include "rewards/stars/StarsTaskInstaller.h"
#include "rewards/texts/RewardFormatterInstaller.h"
#include "shell/dialogs/DialogManagerInstaller.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/navigation/ToggleGroupInstaller.h"
#include "shell/scene/loading/LoadIndicatorInstaller.h"
#include "shell/tasks/TasksQueueInstaller.h"
#include "store/install/ProductDefinitionInstaller.h"
#include "store/install/StoreItemsActivatorInstaller.h"
#include "store/install/StoreItemsFactoryInstaller.h"
#include "store/install/StoreItemsInstaller.h"
#include "store/ladder/PurchaseRewardInstaller.h"
#include "store/offers/OffersInstaller.h"
#include "store/offers/view/OffersFormatterInstaller.h"
#include "store/offers/view/OffersViewInstallers.h"
#include "store/view/StoreViewInstallers.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/goals/GoalsInstaller.h"
#include "tutorial/goals/view/GoalsViewInstaller.h"
#include "tutorial/hints/HintLauncherInstaller.h"
#include "tutorial/plot/PlotTutorialInstaller.h"
#include "tutorial/sections/JobSections.h"
#include "ui/achievements/BestItemsListInstaller.h"
#include "ui/alerts/AlertLevelInstaller.h"
#include "ui/alerts/balance/BalanceAlertComponent.h"
#include "ui/alerts/balance/BalanceAlertInstaller.h"
#include "ui/alerts/items/ItemsAlertFactoryInstaller.h"
#include "ui/alerts/items/ItemsAlertInstaller.h"
#include "ui/alerts/items/ItemsAlertPerformerInstaller.h"
#include "ui/alerts/lifetime/LifeTimeAlertComponent.h"
#include "ui/alerts/lifetime/LifeTimeAlertInstaller.h"
#include "ui/alerts/welfare/WelfareAlertInstaller.h"
#include "ui/alerts/welfare/WelfareAlertUpdator.h"
#include "ui/balances/BequestInstaller.h"
#include "ui/character/CharacterBehaviourInstaller.h"
#include "ui/character/CharacterCreatingBehaviourInstaller.h"
#include "ui/character/animation/CharacterAnimationInstaller.h"
#include "ui/character/portrait/PortraitProviderInstaller.h"
#include "ui/character/profile/CharacterIconAtlasInstaller.h"
#include "ui/character/profile/CharacterInfoInstaller.h"
#include "ui/gameover/GameOverDialogInstaller.h"
#include "ui/gameover/GameOverDialogPresenterInstaller.h"
#include "ui/inventory/InventoryImageBehaviourInstaller.h"
#include "ui/items/activation/ActivatorInstaller.h"
#include "ui/items/cells/icons/IconBehaviourInstaller.h"
#include "ui/items/cells/texts/PremiumInfoFormatterInstaller.h"
#include "ui/items/cells/texts/TextProviderBehaviourInstaller.h"
#include "ui/items/factories/ItemsDialogFactoryInstaller.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/glossary/GlossaryInstaller.h"
#include "ui/items/jobs/HiddenJobInstaller.h"
#include "ui/items/lists/builders/ItemsListBuilderInstaller.h"
#include "ui/items/lists/focus/ItemsListFocusInstaller.h"
#include "ui/items/markers/MarkersInstaller.h"
#include "ui/items/payments/lines/PaymentsListInstaller.h"
#include "ui/items/payments/lines/PaymentsViewPrefabInstaller.h"
#include "ui/items/requirements/RequirementsFactoryInstaller.h"
#include "ui/items/requirements/views/RequirementsBehaviourInstaller.h"
#include "ui/items/requirements/views/RequirementsListBehaviourInstaller.h"
#include "ui/items/stars/MetaStarBehaviourInstaller.h"
#include "ui/items/timers/factories/TimerFactoryInstaller.h"
#include "ui/items/welfare/WelfareInfoItemInstaller.h"
#include "ui/items/welfare/services/WelfareItemsIconsInstaller.h"
#include "ui/rewards/RewardsListInstaller.h"
#include "ui/settings/HintsSettingsInstaller.h"
#include "util/audio/SoundInstaller.h"
#include "util/web/URLManagerInstaller.h"

namespace ProjectUtils {

namespace {

// The installers that exist, each at its position in the finished game's list. Every list of
// bindings of one interface follows this order.
constexpr RootInstaller::Entry Installers[] = {
    RootInstaller::Row<StoreItemsIntegration::ProductDefinitionInstaller>(0),
    RootInstaller::Row<ProjectConfig::SlotsSymbolInstaller>(1),
    RootInstaller::Row<CharacterView::CharacterBehaviourInstaller>(2),
    RootInstaller::Row<WelfareView::WelfareItemsIconsInstaller>(3),
    RootInstaller::Row<ProjectConfig::FormatContextInstaller>(4),
    RootInstaller::Row<PaymentsView::PaymentsViewPrefabInstaller>(5),
    RootInstaller::Row<PaymentsView::PaymentsListInstaller>(6),
    RootInstaller::Row<GameObjectFactoryInstaller>(7),
    RootInstaller::Row<SaveGameInstaller>(8),
    RootInstaller::Row<ProjectUtilsInstaller>(9),
    RootInstaller::Row<GameView::LoadIndicatorInstaller>(10),
    RootInstaller::Row<URLManagerInstaller>(11),
    RootInstaller::Row<RewardSystem::StarsDialogInstaller>(12),
    RootInstaller::Row<RewardSystem::RewardAnimationInstaller>(13),
    RootInstaller::Row<GameView::DialogPresenterInstaller>(14),
    RootInstaller::Row<Ads::AdsStateInstaller>(15),
    RootInstaller::Row<GameStateInstaller>(16),
    RootInstaller::Row<ServerTimeInstaller>(17),
    RootInstaller::Row<ItemsTexts::GlossaryInstaller>(18),
    RootInstaller::Row<RegionInstaller>(19),
    RootInstaller::Row<GameView::HintsSettingsInstaller>(20),
    RootInstaller::Row<ProjectConfig::GameBoostersInstaller>(21),
    RootInstaller::Row<GameCore::CoreItemsInstaller>(22),
    RootInstaller::Row<Ads::VideoPassInstaller>(23),
    RootInstaller::Row<PetsSystem::PetsInstaller>(24),
    RootInstaller::Row<SDKInstaller>(25),
    RootInstaller::Row<PetsView::PetsViewInstaller>(26),
    RootInstaller::Row<GameCore::CoreItemsFactoryInstaller>(27),
    RootInstaller::Row<WelfareIntegration::WelfareLibraryInstaller>(28),
    RootInstaller::Row<WishesSystem::WishesConfigurator>(29),
    RootInstaller::Row<GameCore::GameItemsSettingsLibraryInstaller>(30),
    RootInstaller::Row<StoreItems::StoreItemsInstaller>(31),
    RootInstaller::Row<Statistics::StatisticsInstaller>(32),
    RootInstaller::Row<GameTasks::TasksQueueInstaller>(33),
    RootInstaller::Row<Quenby::Audio::SoundInstaller>(34),
    RootInstaller::Row<Tutorial::TutorialBaseInstaller>(35),
    RootInstaller::Row<MetaSceneIntegration::MetaStateInstaller>(36),
    RootInstaller::Row<GameManagementInstaller>(37),
    RootInstaller::Row<GameView::DialogManagerInstaller>(38),
    RootInstaller::Row<MetaIntegration::MetaInstaller>(39),
    RootInstaller::Row<Tickets::TicketInstaller>(40),
    RootInstaller::Row<GameView::GameOverDialogPresenterInstaller>(41),
    RootInstaller::Row<GameCore::GameInstaller>(42),
    RootInstaller::Row<ProjectConfig::BankruptInstaller>(43),
    RootInstaller::Row<Statistics::GameStatisticsInstaller>(44),
    RootInstaller::Row<ProjectConfig::MiniGamesInstaller>(45),
    RootInstaller::Row<MetaSceneIntegration::MetaSceneInstaller>(46),
    RootInstaller::Row<DialogPanel::RateUs::RateUsInstaller>(47),
    RootInstaller::Row<ProjectConfig::BusinessInstaller>(48),
    RootInstaller::Row<GameCore::CalendarAnimationConfigurator>(49),
    RootInstaller::Row<GameCollection::CollectionInstaller>(50),
    RootInstaller::Row<ProjectConfig::GuessCardInstaller>(51),
    RootInstaller::Row<StoreItemsActivation::StoreItemsActivatorInstaller>(52),
    RootInstaller::Row<BestItemsListInstaller>(53),
    RootInstaller::Row<PushNotifications::PushNotificationsInstaller>(54),
    RootInstaller::Row<WelfareIntegration::WelfareActivatorInstaller>(55),
    RootInstaller::Row<GameCore::ItemsInfoInstaller>(56),
    RootInstaller::Row<GameCore::PaymentsListProviderInstaller>(57),
    RootInstaller::Row<ProjectConfig::BequestInstaller>(58),
    RootInstaller::Row<GameView::CharacterInfoInstaller>(59),
    RootInstaller::Row<GameCore::MainInstaller>(60),
    RootInstaller::Row<GameView::CharacterIconAtlasInstaller>(61),
    RootInstaller::Row<StoreView::AgeStoreInstaller>(62),
    RootInstaller::Row<ItemsRequirements::RequirementsLibraryInstaller>(63),
    RootInstaller::Row<GameCore::ItemsActivationAnalyzerInstaller>(64),
    RootInstaller::Row<MetaGame::MetaGuardInstaller>(65),
    RootInstaller::Row<TimeMachineSystem::TimeMachineInstaller>(66),
    RootInstaller::Row<NewGame::NewGameControllerInstaller>(67),
    RootInstaller::Row<NewGame::NameFieldInstaller>(68),
    RootInstaller::Row<Tutorial::TutorialInstaller>(69),
    RootInstaller::Row<Ads::VideoReward::VideoRewardInstaller>(70),
    RootInstaller::Row<GameView::GameOverDialogInstaller>(71),
    RootInstaller::Row<ProjectConfig::TwoCardIntegrationInstaller>(72),
    RootInstaller::Row<ProjectConfig::TwoCardTicketsIntegrationInstaller>(73),
    RootInstaller::Row<ProjectConfig::TwoCardCoinsIntegrationInstaller>(74),
    RootInstaller::Row<GameView::SpeedUpTimeInstaller>(75),
    RootInstaller::Row<ProjectConfig::SlotsInstaller>(76),
    RootInstaller::Row<SpacePortDialog::SpacePortInstaller>(77),
    RootInstaller::Row<RewardSystem::RewardStateResolverInstaller>(78),
    RootInstaller::Row<RewardSystem::RewardFormatterInstaller>(79),
    RootInstaller::Row<RewardSystem::RewardConsumerInstaller>(80),
    RootInstaller::Row<StoreItemsIntegration::StoreItemsFactoryInstaller>(81),
    RootInstaller::Row<RequirementsView::RequirementsBehaviourInstaller>(82),
    RootInstaller::Row<RequirementsView::RequirementsListBehaviourInstaller>(83),
    RootInstaller::Row<TimerView::TimerFactoryInstaller>(84),
    RootInstaller::Row<RequirementsView::RequirementsFactoryInstaller>(85),
    RootInstaller::Row<Ads::AdsInstaller>(86),
    RootInstaller::Row<Tutorial::PlotTutorialInstaller>(87),
    RootInstaller::Row<DailyBonus::DailyBonusInstaller>(88),
    RootInstaller::Row<GoalsSystem::GoalsInstaller>(89),
    RootInstaller::Row<GoalsSystem::GoalsViewInstaller>(90),
    RootInstaller::Row<Markers::MarkersInstaller>(91),
#if LIFESIM_DEVELOPMENT_TOOLS
    RootInstaller::Row<Development::DevelopmentPanelInstaller>(92),
#endif
    RootInstaller::Row<OffersSystem::OffersInstaller>(93),
    RootInstaller::Row<ProjectConfig::OffersFormatterInstaller>(94),
    RootInstaller::Row<ProjectConfig::OffersListBehaviourInstaller>(95),
    RootInstaller::Row<ProjectConfig::OffersViewInstaller>(96),
    RootInstaller::Row<ItemsViewIntegration::HiddenJobInstaller>(97),
    RootInstaller::Row<ItemsListView::ItemsListBuilderInstaller>(98),
    RootInstaller::Row<GameView::ToggleGroupInstaller>(99),
    RootInstaller::Row<ItemsListView::ItemsListFocusInstaller>(100),
    RootInstaller::Row<ItemsViewIntegration::ActivatorInstaller>(101),
    RootInstaller::Row<ItemsView::ItemsDialogFactoryInstaller>(102),
    RootInstaller::Row<ItemsView::ItemsFactoryInstaller>(103),
    RootInstaller::Row<CharacterView::CharacterCreatingBehaviourInstaller>(104),
    RootInstaller::Row<CharacterViewIntegration::PortraitProviderInstaller>(105),
    RootInstaller::Row<InventoryView::InventoryImageBehaviourInstaller>(106),
    RootInstaller::Row<StoreView::StoreRewardFormatterInstaller>(107),
    RootInstaller::Row<StoreView::StoreIconInstaller>(108),
    RootInstaller::Row<RewardSystem::RewardsListInstaller>(109),
    RootInstaller::Row<GameView::ItemsAlertInstaller>(110),
    RootInstaller::Row<GameView::WelfareAlertInstaller>(111),
    RootInstaller::Row<GameView::BalanceAlertInstaller>(112),
    RootInstaller::Row<ProjectConfig::VizoradoConfigurator>(113),
    RootInstaller::Row<GameView::AlertLevelInstaller>(114),
    RootInstaller::Row<GameView::LifeTimeAlertInstaller>(115),
    RootInstaller::Row<Tutorial::HintLauncherInstaller>(116),
    RootInstaller::Row<GameView::ItemsAlertFactoryInstaller>(117),
    RootInstaller::Row<ItemsView::MetaStarBehaviourInstaller>(118),
    RootInstaller::Row<ItemsView::IconBehaviourInstaller>(119),
    RootInstaller::Row<ItemsView::PremiumInfoFormatterInstaller>(120),
    RootInstaller::Row<ItemsView::TextProviderBehaviourInstaller>(121),
    RootInstaller::Row<PushNotifications::NotificationAuthorizationInstaller>(122),
    RootInstaller::Row<GameView::BalanceAlertPerformerInstaller>(123),
    RootInstaller::Row<GameView::ItemsAlertPerformerInstaller>(124),
    RootInstaller::Row<ItemsCooldown::ItemsCooldownConfigurator>(125),
    RootInstaller::Row<GameView::LifeTimeAlertPerformerInstaller>(126),
    RootInstaller::Row<GameView::WelfareAlertPerformerInstaller>(127),
    RootInstaller::Row<RewardSystem::StarsTaskInstaller>(128),
    RootInstaller::Row<DailyBonusView::DailyBonusViewInstaller>(129),
    RootInstaller::Row<TimedBonusSystem::TimedBonusInstaller>(130),
    RootInstaller::Row<ProjectConfig::BankInstaller>(131),
    RootInstaller::Row<FinaleScene::FinaleSceneInstaller>(132),
    RootInstaller::Row<CharacterView::CharacterAnimationInstaller>(133),
    RootInstaller::Row<JobSections::JobSectionsGuardInstaller>(134),
    RootInstaller::Row<SupportSystem::SupportInstaller>(135),
    RootInstaller::Row<StoreView::StoreViewInstaller>(136),
    RootInstaller::Row<StoreView::StoreViewOldInstaller>(137),
    RootInstaller::Row<Tutorial::BankTutorialInstaller>(138),
    RootInstaller::Row<PurchaseRewardSystem2::PurchaseRewardInstaller>(139),
    RootInstaller::Row<InviteSystem::InviteInstaller>(140),
    RootInstaller::Row<Common::BrimbleAnalytics::BrimbleAnalyticsInstaller>(141),
    RootInstaller::Row<ProjectConfig::SlotsAnimationInstaller>(142),
    RootInstaller::Row<ProjectConfig::InvestmentsInstaller>(143),
    RootInstaller::Row<ItemsView::WelfareInfoItemInstaller>(144),
    RootInstaller::Row<RemoteResourcesInstaller>(145),
};

}  // namespace

// Gives a view of the table, not a copy. The table has static storage, so the view stays valid for
// the whole run of the program. It has 146 rows, positions 0 to 145, when the development tools
// are compiled in, and 145 without them, because row 92 drops out. From there on index and
// position differ by one: position 93 is at index 92. Code that wants a certain row should
// therefore compare Position and not index by it.
std::span<const RootInstaller::Entry> RootInstaller::InstallersTypes() {
    // The span takes its length from the array itself, so a row added to or removed from the table
    // needs no count changed here.
    return Installers;
}

// Installs everything in one uninterrupted call, with no progress reported. If an installer
// throws, the loop ends there: the rows before it have already put their bindings in the container
// and nothing here takes them back.
void RootInstaller::InstallBindings() {
    // The place in the array decides the order; Position is not read here or in the stepwise
    // version. A new row must therefore be written at its proper place in the table, since giving
    // it the right number would not move it.
    for (const Entry& entry : InstallersTypes()) {
        // Every installer gets the same container, so a later one adds to what the earlier ones
        // have bound.
        entry.Install(m_Container);
    }
}

// The same installation as a coroutine, which pauses after each installer so that the caller can
// show progress or draw a frame between steps. It has to be resumed until it ends: dropped
// halfway, it leaves the container with only the first part of the bindings. It reaches the
// container through this object, and a coroutine keeps only a pointer to that, so the
// RootInstaller must outlive the routine.
engine::Routine RootInstaller::InstallBindingsAsync() {
    // The view is kept across the pauses, which is sound because the table it points to is static
    // and constant.
    const std::span<const Entry> installers = InstallersTypes();
    // Converted to float so that the division below is not a whole-number one, which would give 0
    // for every step but the last. The count cannot be zero, as all rows except the development
    // panel's are compiled in unconditionally.
    const float count = static_cast<float>(installers.size());
    // Counts by index, unlike the direct version, because the index also gives the share of the
    // work done.
    for (std::size_t i = 0; i < installers.size(); ++i) {
        // One installer runs whole between two pauses, so a slow one holds up the caller for its
        // full length; the steps are equal in number, not in time.
        installers[i].Install(m_Container);
        // The step is counted after its installer has run, hence i + 1. With 146 rows the first
        // report is 1/146, about 0.007, the one at i = 72 is 73/146 = 0.5, and the last is 146/146
        // = 1. So 0 is never reported, and 1 means that the last installer has finished, though
        // the routine still needs one more resume to leave the loop and end.
        co_yield engine::Progress{static_cast<float>(i + 1) / count};
    }
}

}  // namespace ProjectUtils
