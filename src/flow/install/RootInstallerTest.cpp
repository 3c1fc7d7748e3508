/*
 * Checks the root installer list from two sides. The first three tests read only the static rows,
 * so they need no container: they compare positions, types and names, and run no installer. The
 * last test starts a headless game on a temporary folder, waits for the first scene and compares
 * the dialogs bound in the root container with a fixed set of names. A change to a row's position
 * or to the bound dialogs has to be matched here.
 */
#include "flow/install/RootInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "collections/pets/PetsInstaller.h"
#include "collections/pets/view/PetsViewInstaller.h"
#include "collections/selected/SelectedInventoryItems.h"
#include "collections/wishes/WishesConfigurator.h"
#include "engine/Engine.h"
#include "flow/install/frame/SaveGameInstaller.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/game/DevelopmentTools.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/TemplateSource.h"
#include "platform/testing/TempFolder.h"

namespace ProjectUtils {
namespace {

// Neighbours are compared with a strict less-than, so a repeated position fails while a gap
// passes: 8 followed by 10 is fine, 8 followed by 8 is not.
TEST(RootInstallerListTest, PositionsTypesAndNamesAreUniqueAndInIncreasingOrder) {
    const auto installers = RootInstaller::InstallersTypes();
    // This stops the test on an empty list, because front() and back() below need at least one
    // row.
    ASSERT_FALSE(installers.empty());
    std::set<di::TypeId> types;
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < installers.size(); ++i) {
        const RootInstaller::Entry& entry = installers[i];
        // insert() reports false in second when the value is already in the set, so the later of
        // two equal rows is the one named in the message.
        EXPECT_TRUE(types.insert(entry.Type).second) << entry.Name << " is listed twice";
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name << " names two rows";
        EXPECT_FALSE(entry.Name.empty());
        EXPECT_NE(entry.Install, nullptr) << entry.Name;
        // The first row has no predecessor, and i - 1 would wrap round at zero because i is
        // unsigned.
        if (i > 0) {
            EXPECT_LT(installers[i - 1].Position, entry.Position)
                << installers[i - 1].Name << " before " << entry.Name;
        }
    }
    // The finished game's list has 146 places, from 0.
    EXPECT_GE(installers.front().Position, 0);
    // Position 145 is the last of the 146. As the rows increase strictly, checking the two ends
    // bounds every row between them.
    EXPECT_LE(installers.back().Position, 145);
}

TEST(RootInstallerListTest, ARowIsNamedAfterItsType) {
    // Declaring the row constexpr makes the compiler evaluate Row, so the type's identity and
    // short name must stay available at compile time. A wrong name then breaks the build instead
    // of failing a run.
    constexpr RootInstaller::Entry row = RootInstaller::Row<SaveGameInstaller>(8);
    static_assert(row.Name == "SaveGameInstaller");
    EXPECT_EQ(row.Type, di::TypeIdOf<SaveGameInstaller>());
    EXPECT_EQ(row.Position, 8);
    const auto installers = RootInstaller::InstallersTypes();
    // The row is searched for by its position, not indexed with it: the list may have gaps, so
    // position 8 need not be the ninth element.
    const auto listed = std::find_if(installers.begin(), installers.end(),
                                     [](const RootInstaller::Entry& entry) { return entry.Position == 8; });
    // The lines below dereference the iterator, so a missing row has to end the test here.
    ASSERT_NE(listed, installers.end());
    EXPECT_EQ(listed->Type, row.Type);
    EXPECT_EQ(listed->Name, row.Name);
}

// The pets and the wishes have their places; the selected transport's installer has none.
TEST(RootInstallerListTest, ThePetsAndWishesAreListedTheSelectedTransportIsNot) {
    const auto installers = RootInstaller::InstallersTypes();
    // Gives the type at a position, or a default TypeId when no row has it, so an absent row shows
    // up as a failed comparison and the end iterator is never dereferenced.
    const auto at = [&](int position) {
        const auto found =
            std::find_if(installers.begin(), installers.end(),
                         [&](const RootInstaller::Entry& entry) { return entry.Position == position; });
        return found == installers.end() ? di::TypeId() : found->Type;
    };
    // These are absolute places. Moving one of the three installers fails here even if their order
    // among themselves stays the same.
    EXPECT_EQ(at(24), di::TypeIdOf<PetsSystem::PetsInstaller>());
    EXPECT_EQ(at(26), di::TypeIdOf<PetsView::PetsViewInstaller>());
    EXPECT_EQ(at(29), di::TypeIdOf<WishesSystem::WishesConfigurator>());
    // The search goes by type through the whole list, so the configurator would be found at
    // whatever position it was added.
    EXPECT_TRUE(std::none_of(installers.begin(), installers.end(), [](const RootInstaller::Entry& entry) {
        return entry.Type ==
               di::TypeIdOf<SelectedInventoryItemsImplementation::SelectedInventoryItemsConfigurator>();
    }));
}

// What start-up makes of the list: the dialogs the game can open, each once, with its panels
// registered before the first scene.
TEST(RootInstallerListTest, EveryDialogHasOneNameAndItsPanelsAreRegisteredBeforeTheFirstScene) {
    // Declared before the game so that it is destroyed after it: the game is given this folder's
    // path.
    platform::testing::TempFolder folder;
    Testing::HeadlessGame game(folder.Path());
    game.Game->Start();
    // The checks below describe the state once this scene is reached, so the test ends here if it
    // never is.
    ASSERT_TRUE(game.TickUntilScene("NewGameScene"));
    di::Container& root = game.Game->GetContexts().Root();
    const engine::Templates& templates = root.Resolve<engine::Engine>()->GetTemplates();
    std::set<std::string_view> names;
    for (const DialogTemplate& dialog : BoundDialogs(root)) {
        EXPECT_TRUE(names.insert(dialog.Name).second) << dialog.Name << " is bound twice";
        EXPECT_TRUE(templates.Has(dialog.Path)) << dialog.Path;
        // The hard-mode template is optional: an empty path means there is no second panel to look
        // up.
        if (!dialog.HardModePath.empty()) {
            EXPECT_TRUE(templates.Has(dialog.HardModePath)) << dialog.HardModePath;
        }
    }
    // A set ignores order, so these names may be listed in any sequence. A dialog added to or
    // removed from the game needs the same change here.
    const std::set<std::string_view> expected{"ConfirmItem",
                                              "WelfareAlert",
                                              "Confirm",
                                              "ConfirmOpposite",
                                              "Info",
                                              "OldPauseTime",
                                              "OldResumeTime",
                                              "PauseTime",
                                              "SpeedUpTime",
                                              "Restart",
                                              "GameOverConfirmation",
                                              "GameOver",
                                              "ItemQuit",
                                              "SpeedUpCooldown",
                                              "StartCooldown",
                                              "ItemsAlert",
                                              "BalanceAlert",
                                              "BalanceAlert2",
                                              "LifeTimeAlert",
                                              "SlotsRewardModificator",
                                              "SlotsBigWin",
                                              "SlotsCashBack",
                                              "SlotsLose",
                                              "SlotsMaxBet",
                                              "Settings",
                                              "Language",
                                              "Achievements",
                                              "VizoradoMultiplier",
                                              "StarsDialog",
                                              "SpacePortPreview",
                                              "SpacePortBuild",
                                              "SpacePortBuilding",
                                              "DailyBonus",
                                              "SpecialBonusReward",
                                              "SpecialBonus",
                                              "BankDeposit",
                                              "BankTutorial",
                                              "RateUs",
                                              "MetaNotCompleted",
                                              "MetaLaunchGoals",
                                              "SupportReward",
                                              "Invite",
                                              "InviteReward",
                                              "PushNotifications",
                                              "BankPushNotifications",
                                              "RemoteResourcesGuard",
                                              "Bankrupt",
                                              "ConfirmBankrupt",
                                              "SellCars",
                                              "SellCollection",
                                              "UpgradeCarsCollection",
                                              "CooldownCarsCollection",
                                              "CarsCollectionInfo",
                                              "CarsCollectionNotification",
                                              "WishDialog",
                                              "BusinessUpgrade",
                                              "BusinessManager",
                                              "BusinessAutocollect",
                                              "MegaManagerOffline",
                                              "RewardedVideo",
                                              "CoinsRewardedVideo",
                                              "PetRewardedVideo",
                                              "PetsInfo",
                                              "PetsPreview",
                                              "SpeedUpRewardedVideo",
                                              "HealthRewardedVideo",
                                              "HappinessRewardedVideo",
                                              "EndlessHealth",
                                              "EndlessHappiness",
                                              "BuyTickets",
                                              "RewardTickets",
                                              "RewardCoins",
                                              "Offer",
                                              "SpecialOffer",
                                              "DoubleOffer",
                                              "GuessCardRules",
                                              "GoalsInfo",
                                              "EndlessFortune",
                                              "RewardYacht"};
    // The rocket's cheats and the development panel come with the development tools only.
    std::set<std::string_view> built = expected;
    // The three names join a copy, so the expected set is the same in both kinds of build.
    if (DevelopmentToolsBuilt) {
        built.insert("MetaCheatPanel");
        built.insert("Developer");
        built.insert("SlotsDeveloper");
    }
    // Equality works both ways: a dialog that is no longer bound fails, and so does a new one
    // missing from the list. With the development tools, binding only two of their three panels
    // fails too.
    EXPECT_EQ(names, built);
}

}  // namespace
}  // namespace ProjectUtils
