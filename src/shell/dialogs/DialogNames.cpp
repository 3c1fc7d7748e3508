/*
 * Holds the table that maps dialog names to template paths, and the factory that builds panels
 * from it. SetResourcesPath picks rows of the table by name and stores them in the factory, either
 * as a fixed path or, for Restart, as a function that chooses one. Create then looks the name up
 * in what was stored, not in the table, so a dialog in the table can't be opened until it has been
 * picked. Paths are set first and panels created after.
 */
#include "shell/dialogs/DialogNames.h"

#include <algorithm>
#include <array>
#include <utility>

#include "values/Assert.h"

namespace GameView {

namespace {

// The path can't be worked out from the name: MegaManagerOffline, for one, leads to
// BusinessOfflineIncomeDialogPanel, so a lookup has to go through the table. The size is written
// out and must go up with each added row, or the code doesn't compile.
constexpr std::array<DialogNames::Entry, 111> AllDialogs{{
    {"Settings", "Prefabs/SettingsDialogPanel"},
    {"Restart", "Prefabs/RestartDialogPanel"},
    {"RewardTickets", "Prefabs/RewardTicketsPanel"},
    {"RewardCoins", "Prefabs/RewardCoinsPanel"},
    {"VipSlots", "Prefabs/SlotsVipDialogPanel"},
    {"NoAds", "Prefabs/NoAdsDialogPanel"},
    {"Developer", "Prefabs/DevelopmentDialogPanel"},
    {"SlotsDeveloper", "Prefabs/SlotsDevelopmentDialogPanel"},
    {"PushNotifications", "Prefabs/NotificationsDialogPanel"},
    {"HealthAlert", "Prefabs/HealthAlertDialogPanel"},
    {"HappinessAlert", "Prefabs/HappinessAlertDialogPanel"},
    {"WelfareAlert", "Prefabs/WelfareAlertDialogPanel"},
    {"ItemsAlert", "Prefabs/ItemsAlertDialogPanel"},
    {"StarsDialog", "Prefabs/StarsDialogPanel"},
    {"SlotsMaxBet", "Prefabs/SlotsMaxBetDialogPanel"},
    {"SlotsReward", "Prefabs/SlotsRewardDialog"},
    {"SlotsRewardModificator", "Prefabs/SlotsX2RewardDialog"},
    {"SlotsTickets", "Prefabs/SlotsTicketsDialog"},
    {"SlotsStars", "Prefabs/SlotsStarsDialog"},
    {"SlotsBigWin", "Prefabs/SlotsBigWinDialog"},
    {"SlotsCashBack", "Prefabs/SlotsCashBackDialog"},
    {"BalanceAlert", "Prefabs/BalanceAlertDialogPanel"},
    {"BalanceAlert2", "Prefabs/BalanceAlert2DialogPanel"},
    {"LifeTimeAlert", "Prefabs/LifeTimeAlertDialogPanel"},
    {"ConfirmItem", "Prefabs/ConfirmItemDialogPanel"},
    {"SlotsLose", "Prefabs/SlotsLoseDialogPanel"},
    {"FinishGame", "Prefabs/FinishGameDialogPanel"},
    {"Offer", "Prefabs/NewOfferDialog"},
    {"SpecialOffer", "Prefabs/SpecialOfferDialogPanel"},
    {"GameOverConfirmation", "Prefabs/GameOverConfirmationDialogPanel"},
    {"DoubleOffer", "Prefabs/OldDoubleOfferDialog"},
    {"VideoRewardNotification", "Prefabs/VideoRewardNotificationDialogPanel"},
    {"GameOver", "Prefabs/GameOverDialogPanel"},
    {"RateUs", "Prefabs/RateUsController"},
    {"DailyBonus", "Prefabs/DailyBonusDialogPanel"},
    {"MiniGameLock", "Prefabs/MiniGameLockDialogPanel"},
    {"AdsInfo", "Prefabs/AdsInfoDialogPanel"},
    {"BusinessUpgrade", "Prefabs/BusinessUpgradePanel"},
    {"BusinessManager", "Prefabs/BusinessManagerPanel"},
    {"MetaCheatPanel", "Prefabs/CheatPanelWindow"},
    {"SpacePortPreview", "Prefabs/SpacePortDialogPanel1"},
    {"SpacePortBuild", "Prefabs/SpacePortDialogPanel2"},
    {"SpacePortBuilding", "Prefabs/SpacePortDialogPanel3"},
    {"TimeMachinePreview", "Prefabs/TimeMachinePreviewDialogPanel"},
    {"TimeMachine", "Prefabs/TimeMachineDialogPanel"},
    {"GoalsInfo", "Prefabs/GoalsInfoDialogPanel"},
    {"SellCarsCollection", "Prefabs/CarsCollectionSellDialogPanel"},
    {"GuessCardRules", "Prefabs/GuessCardRulesDialogPanel"},
    {"PetsInfo", "Prefabs/PetsInfoDialogPanel"},
    {"PetsPreview", "Prefabs/PetsPreviewDialogPanel"},
    {"MetaLaunchGuard", "Prefabs/MetaLaunchGuardDialogPanel"},
    {"MetaNotCompleted", "Prefabs/MetaNotCompletedDialogPanel"},
    {"MetaLaunchGoals", "Prefabs/MetaLaunchGoalsDialogPanel"},
    {"SpecialBonusReward", "Prefabs/SpecialBonusDialog"},
    {"SpecialBonus", "Prefabs/SpecialBonusDialogPanel"},
    {"OldSpecialBonusReward", "Prefabs/OldSpecialBonusDialog"},
    {"CarsCollectionInfo", "Prefabs/CarsCollectionInfoDialogPanel"},
    {"CarsCollectionNotification", "Prefabs/CarsCollectionNotificationDialogPanel"},
    {"OldPauseTime", "Prefabs/OldPauseTimeDialogPanel"},
    {"OldResumeTime", "Prefabs/OldResumeTimeDialogPanel"},
    {"PauseTime", "Prefabs/PauseTimeDialogPanel"},
    {"SpeedUpTime", "Prefabs/SpeedUpTimeDialogPanel"},
    {"RewardedNotification", "Prefabs/RewardedNotificationDialogPanel"},
    {"Language", "Prefabs/LanguageDialogPanel"},
    {"BankDeposit", "Prefabs/BankDepositDialogPanel"},
    {"StarsInfo", "Prefabs/StarsInfoDialogPanel"},
    {"MegaManagerOffline", "Prefabs/BusinessOfflineIncomeDialogPanel"},
    {"RewardedVideo", "Prefabs/RewardedVideoDialogPanel"},
    {"HealthRewardedVideo", "Prefabs/HealthRewardedVideoDialogPanel"},
    {"HappinessRewardedVideo", "Prefabs/HappinessRewardedVideoDialogPanel"},
    {"CoinsRewardedVideo", "Prefabs/CoinsRewardedVideoDialogPanel"},
    {"SpeedUpRewardedVideo", "Prefabs/SpeedUpRewardedVideoDialogPanel"},
    {"Bankrupt", "Prefabs/BankruptDialogPanel"},
    {"BuyCoins", "Prefabs/BuyCoinsDialogPanel"},
    {"ConfirmBankrupt", "Prefabs/ConfirmBankruptDialogPanel"},
    {"SellCars", "Prefabs/SellCarsDialogPanel"},
    {"SellCollection", "Prefabs/SellCollectionDialogPanel"},
    {"SupportReward", "Prefabs/SupportRewardDialog"},
    {"InAppsInfo", "Prefabs/InAppsInfoDialogPanel"},
    {"InAppsList", "Prefabs/InAppsListDialogPanel"},
    {"BankTutorial", "Prefabs/OldBankTutorialDialogPanel"},
    {"BankPushNotifications", "Prefabs/BankNotificationsDialogPanel"},
    {"UpgradeCarsCollection", "Prefabs/CarsCollectionUpgradeDialogPanel"},
    {"CooldownCarsCollection", "Prefabs/CarsCollectionCooldownDialogPanel"},
    {"RewardYacht", "Prefabs/RewardYachtDialogPanel"},
    {"Invite", "Prefabs/InviteDialogPanel"},
    {"InviteReward", "Prefabs/InviteRewardDialogPanel"},
    {"InvitesDeveloper", "Prefabs/InvitesInfoDialogPanel"},
    {"StatisticsInfo", "Prefabs/StatisticsInfoDialogPanel"},
    {"ServerStateVersionMismatch", "Prefabs/ServerVersionMismatchDialogPanel"},
    {"ServerStateStateMismatch", "Prefabs/ServerUserMismatchDialogPanel"},
    {"UserInfo", "Prefabs/UserInfoDialogPanel"},
    {"PetRewardedVideo", "Prefabs/PetsVideoDialogPanel"},
    {"EndlessHealth", "Prefabs/HealthStoreDialogPanel"},
    {"EndlessHappiness", "Prefabs/HappinessStoreDialogPanel"},
    {"BusinessAutocollect", "Prefabs/BusinessStoreDialogPanel"},
    {"SurveyStart", "Prefabs/SurveyStartDialogPanel"},
    {"SurveyQuestion", "Prefabs/SurveyQuestionDialogPanel"},
    {"EndlessFortune", "Prefabs/PurchaseRewardDialogPanel"},
    {"BuyTickets", "Prefabs/BuyTicketsDialogPanel"},
    {"RemoveAccount", "Prefabs/RemoveAccountDialogPanel"},
    {"SpeedUpCooldown", "Prefabs/UpdateCooldownItemDialogPanel"},
    {"StartCooldown", "Prefabs/GetCooldownItemDialogPanel"},
    {"Confirm", "Prefabs/StandardConfirmDialogPanel"},
    {"ConfirmOpposite", "Prefabs/OppositeConfirmDialogPanel"},
    {"Info", "Prefabs/StandardInfoDialogPanel"},
    {"CarUpgradeUnlockInfo", "Prefabs/CarUpgradeInfoDialogPanel"},
    {"VizoradoMultiplier", "Prefabs/VizoradoMultiplierDialogPanel"},
    {"WishDialog", "Prefabs/WishDialogPanel"},
    {"ItemQuit", "Prefabs/ItemQuitDialogPanel"},
    {"RemoteResourcesGuard", "Prefabs/RemoteResourcesLoadDialogPanel"},
}};

// A dialog opens once its panel is built: a feature adds its name here with its template.
constexpr std::string_view RegisteredDialogs[] = {
    DialogNames::ConfirmItem,
    "WelfareAlert",
    DialogNames::Confirm,
    DialogNames::ConfirmOpposite,
    DialogNames::Info,
    "OldPauseTime",
    "OldResumeTime",
    "PauseTime",
    "SpeedUpTime",
    DialogNames::Restart,
    "GameOverConfirmation",
    "GameOver",
    "ItemQuit",
    "SpeedUpCooldown",
    "StartCooldown",
    "ItemsAlert",
    "BalanceAlert",
    "BalanceAlert2",
    "LifeTimeAlert",
};

}  // namespace

// The span refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const DialogNames::Entry> DialogNames::All() {
    return AllDialogs;
}

// The names used when the factory is given none. They are a part of the table: Settings has a row
// there but is not among them, so with these defaults Create("Settings") gives null while
// PathOf("Settings") still gives its path.
std::span<const std::string_view> DialogNames::Registered() {
    return RegisteredDialogs;
}

// Searches the whole table from the top for an exact match, case included, whether or not the
// factory has the name. It knows nothing of hard mode: for Restart it gives the plain path. The
// view returned points at the constant table and stays valid.
std::optional<std::string_view> DialogNames::PathOf(std::string_view name) {
    auto it =
        std::find_if(AllDialogs.begin(), AllDialogs.end(), [&](const Entry& e) { return e.Name == name; });
    if (it == AllDialogs.end()) {
        return std::nullopt;
    }
    return it->Path;
}

// Leaves the factory without any paths, so Create returns null for each name until
// SetResourcesPath has run.
DialogFactory::DialogFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsTrue(m_Factory != nullptr);
}

// Adds the wanted dialogs to those already stored. Nothing is cleared, so after a second call with
// other names the first ones can still be opened. The loop runs over the table and not over the
// names, so a name given twice is stored once and a name without a row is skipped without a word.
void DialogFactory::SetResourcesPath(std::shared_ptr<ProjectUtils::GameState> gameState,
                                     std::span<const std::string_view> names) {
    // An empty list means the default names, not no dialogs.
    if (names.empty()) {
        names = DialogNames::Registered();
    }
    // Registration order is the table's, whatever order the names come in.
    for (const DialogNames::Entry& entry : DialogNames::All()) {
        // A linear search for each row is enough here: both lists are short and this is setup
        // work, not done when a dialog opens.
        if (std::find(names.begin(), names.end(), entry.Name) == names.end()) {
            continue;
        }
        // Restart is the one dialog whose panel depends on the state of the game, so it gets a
        // function in place of a path.
        if (entry.Name == DialogNames::Restart) {
            std::string path(entry.Path);
            // The function runs at each lookup, so it sees HardMode as it is when the dialog
            // opens, not as it was at setup. It holds its own copy of the path, because the local
            // one is gone by then, and a shared pointer that keeps the game state alive as long as
            // the function. Without a game state it gives the plain path.
            m_ConditionalPath[std::string(entry.Name)] = [gameState, path] {
                return gameState && gameState->HardMode ? std::string(DialogNames::HardModeRestartPath)
                                                        : path;
            };
        } else {
            // Copied into strings that the factory owns. Storing a name again just overwrites the
            // same path.
            m_ResourcesPath[std::string(entry.Name)] = std::string(entry.Path);
        }
    }
}

// Looks among the fixed paths first and the conditional ones second. The order doesn't change the
// result, since SetResourcesPath puts a name in just one of the two. The string returned is a copy
// and stays valid if paths are set again.
std::optional<std::string> DialogFactory::GetResourcesPath(std::string_view name) const {
    if (auto it = m_ResourcesPath.find(name); it != m_ResourcesPath.end()) {
        return it->second;
    }
    if (auto it = m_ConditionalPath.find(name); it != m_ConditionalPath.end()) {
        // Calls the stored function, so two lookups of the same name can give different paths.
        return it->second();
    }
    return std::nullopt;
}

// For Restart in hard mode the name is not among the fixed paths, the stored function gives
// HardModeRestartPath, and the panel is built from that template. Nothing is cached: each call
// asks the object factory again.
engine::GameObject* DialogFactory::Create(std::string_view name) {
    std::optional<std::string> path = GetResourcesPath(name);
    // An unknown name is an ordinary result here and is not logged; DialogManager writes the error
    // when it gets the null.
    if (!path) {
        return nullptr;
    }
    return m_Factory->Create(*path);
}

}  // namespace GameView
