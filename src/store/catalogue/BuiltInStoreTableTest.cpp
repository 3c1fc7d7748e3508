/*
 * Loads the "Store" table from the data directory with the installed reward readers and checks the
 * outcome as a whole. One reader instance first serves the validator and then the loader, whose
 * items fill a library that is asked for a fixed list of names. The helpers only assemble that
 * list. The checks are EXPECTs, so one run reports every missing name instead of stopping at the
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/BalanceLoader.h"
#include "engine/resources/Resources.h"
#include "rewards/model/TicketsReward.h"
#include "store/catalogue/Library.h"
#include "store/catalogue/ProductsConfiguration.h"
#include "store/catalogue/RewardColumnReader.h"
#include "store/catalogue/StoreItemsLoader.h"
#include "store/catalogue/StoreItemsRemoteBalanceValidator.h"

namespace StoreItems {
namespace {

// Both ends are included: Numbered("Stars", 1, 6) gives Stars1 to Stars6. A from above to gives an
// empty list.
std::vector<std::string> Numbered(const std::string& stem, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) {
        names.push_back(stem + std::to_string(i));
    }
    return names;
}

// Every name the pages, offers, ladder, businesses, inventory and pets ask the store for.
std::vector<std::string> NamesTheGameUses() {
    std::vector<std::string> names = {
        "NoAds",
        "SpeedUp",
        "StarsSoft1",
        "CoinsX",
        "Chief",
        "RewardedVideoPass",
        "LifeTimeVideo",
        "Immortal7",
        "NoAdsOffer1",
        "NoAdsOffer2",
        "TicketsOffer2",
        "TicketsOffer3",
        "AutocollectOffer",
        "IncomeOffer1",
        "IncomeOffer2",
        "InvestmentOffer",
        "StarsOffer1",
        "StarsOffer2",
        "ImmortalityOffer",
        "LifeTimeOffer",
        "StarterKit",
        "PlayerKit",
        "ProPlayerKit",
        "WinnerKit",
        "TemporaryDiscounts1",
        "TemporaryDiscounts2",
        "TemporaryDiscounts3",
        "NewTemporaryDiscounts4",
        "PremiumFood1",
        "PremiumAccommodation1",
        "PremiumClothes1",
        "PremiumTransport1",
        "PremiumTransport2",
        "PremiumLovers1",
    };
    // Adds 48 names in all. A range widened here needs a matching row in the table, or the test
    // fails.
    for (const auto& group : {Numbered("Stars", 1, 6), Numbered("Coins", 1, 6), Numbered("Tickets", 1, 4),
                              Numbered("Income", 1, 4), Numbered("LifeTime", 1, 3), Numbered("Health", 1, 4),
                              Numbered("Happiness", 1, 4), Numbered("Chief", 1, 4),
                              Numbered("MegaManager", 1, 4), Numbered("PurchaseReward", 1, 9)}) {
        names.insert(names.end(), group.begin(), group.end());
    }
    // Two names for each of seven categories, such as JobInvestment and JobPremiumInvestment.
    for (const char* category :
         {"Job", "Marital", "Education", "Clothes", "Food", "Transport", "Accommodation"}) {
        names.push_back(std::string(category) + "Investment");
        names.push_back(std::string(category) + "PremiumInvestment");
    }
    // Three names for each of six pets, such as Dog, DogPolice and DogGlasses.
    for (const char* pet : {"Dog", "Cat", "Mouse", "Goat", "Goose", "Meerkat"}) {
        names.emplace_back(pet);
        names.push_back(std::string(pet) + "Police");
        names.push_back(std::string(pet) + "Glasses");
    }
    return names;
}

TEST(BuiltInStoreTableTest, LoadsWithNoRowLeftOutAndHoldsEveryNameTheGameUses) {
    const auto balance =
        std::make_shared<ProjectUtils::BalanceLoader>(std::make_shared<engine::Resources>(LIFESIM_DATA_DIR));
    const auto table = balance->LoadCSV("Store");
    // The id prefix only shapes the product ids. The false makes rows of a section without a
    // reader consumable.
    auto reader = std::make_shared<StoreItemsReader>(RewardColumnReader::Installed(), "com.test", false);
    EXPECT_TRUE(StoreItemsRemoteBalanceValidator(reader, "Store").Validate(table));

    StoreItemsLoader loader(reader, balance, "Store");
    // Load() must run before GetItems() and GetProducts(), which are empty until then.
    loader.Load();
    const Library library(loader.GetItems());
    for (const std::string& name : NamesTheGameUses()) {
        EXPECT_TRUE(library.HasItem(name)) << name;
    }
    for (const ItemPtr& item : library.GetItems("Tickets")) {
        EXPECT_TRUE(RewardSystem::RewardAs<RewardSystem::TicketsReward>(item->Reward())) << item->Name();
    }
    // Holds as soon as one row with a store id has a price above zero, because a price of zero
    // marks the product obsolete.
    EXPECT_FALSE(
        StoreItemsIntegration::ProductsConfiguration(loader.GetProducts()).GetActiveProducts().empty());
}

}  // namespace
}  // namespace StoreItems
