/*
 * Runs the balance checks bound by the started game on fake bundles, made of the built-in tables
 * or of small variations on them. A test puts table texts into a map, the fixture wraps them in a
 * bundle and ticks the game until the validator reports, and the verdict is compared with what the
 * table deserves. Where a built-in table is spoiled by one row, the untouched table is mostly
 * checked too, so that the refusal can be pinned on that row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "flow/testing/HeadlessGame.h"
#include "online/bundles/AssetBundleValidator.h"
#include "online/bundles/testing/FakeAssetBundle.h"
#include "platform/testing/TempFolder.h"
#include "util/bundles/IRemoteBalanceValidator.h"

namespace ProjectUtils {
namespace {

using Assets = std::map<std::string, std::optional<std::string>, std::less<>>;
using RemoteResourcesSystem::testing::FakeAssetBundle;

// A file that does not open gives an empty string and no error, so a wrong table name shows up
// later, as an empty table.
std::string BuiltIn(const std::string& table) {
    std::ifstream file(std::filesystem::path(LIFESIM_DATA_DIR) / "Balance" / (table + ".csv"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The checks the game binds, run on downloaded bundles made of the built-in tables.
class RemoteBalanceValidationFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game.Game->Start();
        ASSERT_TRUE(Game.TickUntilScene("NewGameScene"));
    }

    // Hands the bundle to the game's own validator and ticks up to 30 frames for its verdict. No
    // verdict is recorded as a failure of the test, and the value then returned is true, so a
    // caller expecting a refusal fails as well. When asked for, the names of the assets read are
    // copied out in reading order.
    bool Validate(std::string bundleName, Assets assets, std::vector<std::string>* read = nullptr) {
        auto validator =
            Game.Game->GetContexts().Root().Resolve<RemoteResourcesSystem::AssetBundleValidator>();
        auto bundle = std::make_shared<FakeAssetBundle>(std::move(bundleName), std::move(assets));
        std::optional<bool> result;
        validator->Validate(bundle, [&](const auto&, bool valid) { result = valid; });
        for (int i = 0; i < 30 && !result; ++i) {
            Game.Tick();
        }
        EXPECT_TRUE(result.has_value());
        if (read != nullptr) {
            *read = bundle->Read;
        }
        return result.value_or(true);
    }

    platform::testing::TempFolder Folder;
    // Built from the folder's path, so it must stay declared after the folder; that order also
    // destroys the game first.
    Testing::HeadlessGame Game{Folder.Path()};
};

// The core's tables, then each feature's, in the order their installers bind them.
TEST_F(RemoteBalanceValidationFlowTest, TheCoresTablesAreCheckedInTheirBindingOrder) {
    std::vector<std::string> names;
    for (const auto& validator :
         Game.Game->GetContexts().Root().ResolveAll<RemoteResourcesSystem::IRemoteBalanceValidator>()) {
        names.push_back(validator->FileName());
    }
    // The order matters because a refused table ends the run: what stands after it in this list is
    // not read.
    EXPECT_EQ(names, (std::vector<std::string>{"Job", "Inventory", "Education", "OverrideJob", "TutorialJob",
                                               "HardModeJob", "Welfare", "Store", "WelfareDecay", "Business",
                                               "CarsCollection", "HouseCollection", "Investments"}));
}

TEST_F(RemoteBalanceValidationFlowTest, EveryBuiltInTablePasses) {
    Assets assets;
    for (const char* table : {"Job", "Inventory", "Education", "OverrideJob", "TutorialJob", "HardModeJob",
                              "Welfare", "WelfareDecay", "CarsCollection", "HouseCollection"}) {
        assets[table] = BuiltIn(table);
    }
    std::vector<std::string> read;
    EXPECT_TRUE(Validate("remotebalance", assets, &read));
    // Ten tables go in, and the count guards against a pass that comes from tables nobody looked
    // at.
    EXPECT_EQ(read.size(), 10u);
}

TEST_F(RemoteBalanceValidationFlowTest, ADownloadedInvestmentsTableIsCheckedRowByRow) {
    EXPECT_TRUE(Validate("remotebalance", {{"Investments", BuiltIn("Investments")}}));
    // The Gold row is sound and the Bad row has an empty category and the type Luck, so one bad
    // row is enough to refuse the table.
    EXPECT_FALSE(Validate(
        "remotebalance",
        {{"Investments", "Name,Category,Type,Reward,Periods\nGold,Job,Income,5,1\nBad,,Luck,5,1\n"}}));
}

TEST_F(RemoteBalanceValidationFlowTest, AStoreOnlyBundlePasses) {
    // Tables the bundle does not carry are no reason to refuse it.
    EXPECT_TRUE(
        Validate("remotebalance", {{"Store", "Name,Section,Reward,Price\nTickets1,Tickets,10,0.99\n"}}));
}

TEST_F(RemoteBalanceValidationFlowTest, AStoreTableWithARowTheCatalogueRefusesFails) {
    for (const char* row : {",Coins,100,,1", "Minus,Coins,100,,-1", "Bad,Stars,many,,1",
                            "Kit,Bundles,Nobody,kit,1", "Offer,Offers,Coins1,,1"}) {
        // The sound Coins1 row comes first in every table, so the refusal is down to the row added
        // after it, such as one without a name or one priced at -1.
        const std::string table =
            std::string("Name,Section,Reward,StoreID,Price\nCoins1,Coins,100,,10\n") + row + "\n";
        EXPECT_FALSE(Validate("remotebalance", {{"Store", table}})) << row;
    }
}

TEST_F(RemoteBalanceValidationFlowTest, AnEmptyJobTableFailsAndStopsTheRun) {
    std::vector<std::string> read;
    EXPECT_FALSE(Validate(
        "remotebalance",
        {{"Job", ""}, {"Inventory", BuiltIn("Inventory")}, {"WelfareDecay", BuiltIn("WelfareDecay")}},
        &read));
    // Job is the first table in the binding order, so the two sound tables behind it stay
    // untouched.
    EXPECT_EQ(read, std::vector<std::string>{"Job"}) << "the tables after it are not read";
}

TEST_F(RemoteBalanceValidationFlowTest, AWelfareDecayWithoutLifeEnergyFails) {
    std::string decay = BuiltIn("WelfareDecay");
    // Cuts the table off at the first LifeTime. The assertion below makes sure that Happiness rows
    // are left, so the refusal is about the missing part and not about an empty table.
    decay = decay.substr(0, decay.find("LifeTime"));
    ASSERT_NE(decay.find("Happiness"), std::string::npos);
    EXPECT_FALSE(Validate("remotebalance", {{"Job", BuiltIn("Job")}, {"WelfareDecay", decay}}));
}

TEST_F(RemoteBalanceValidationFlowTest, AWelfareTableWithARowTheReaderDropsFails) {
    // The added row has the word lots in a cell where a number belongs.
    const std::string welfare = BuiltIn("Welfare") + "Health99,Main,Health,lots,2,0,3\n";
    EXPECT_FALSE(Validate("remotebalance", {{"Welfare", welfare}}));
    EXPECT_TRUE(Validate("remotebalance", {{"Welfare", BuiltIn("Welfare")}}));
}

TEST_F(RemoteBalanceValidationFlowTest, ACarsTableWithABadTicketsCellFails) {
    const std::string cars =
        BuiltIn("CarsCollection") + "CarsCollection11,1000,many,,0,00:00:00,60,140,1.0\n";
    EXPECT_FALSE(Validate("remotebalance", {{"CarsCollection", cars}}));
    EXPECT_TRUE(Validate("remotebalance", {{"CarsCollection", BuiltIn("CarsCollection")}}));
}

TEST_F(RemoteBalanceValidationFlowTest, AHousesTableWithAWaitThatDoesNotReadFails) {
    // The wait cell of the added row says soon, which is no time span.
    const std::string houses = BuiltIn("HouseCollection") + "House99,1000,soon\n";
    EXPECT_FALSE(Validate("remotebalance", {{"HouseCollection", houses}}));
    EXPECT_TRUE(Validate("remotebalance", {{"HouseCollection", BuiltIn("HouseCollection")}}));
}

TEST_F(RemoteBalanceValidationFlowTest, TheArtBundlePasses) {
    // An empty Job table is refused in remotebalance but passes here, so the bundle's name decides
    // whether the balance checks apply.
    EXPECT_TRUE(Validate("remoteresources", {{"Job", ""}, {"Characters", std::nullopt}}));
}

}  // namespace
}  // namespace ProjectUtils
