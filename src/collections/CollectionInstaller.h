#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "collections/cars/cards/CarMiniGameSettings.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/status/BuyStatusSettings.h"
#include "collections/houses/SimpleCollection.h"
#include "core/guards/JobGuardInfo.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameCollection {

// The cars collection: its table, statuses and record, the buy and sell rules, the upgrade and
// its timer, the cards game's rules, the purchase, the attribution statistics and the collection
// guards; the houses and the yacht with their wait, buyer and records; the car screens.
class CollectionInstaller final : public di::IInstaller {
public:
    static constexpr bool CollectionCanBeSold = false;
    static constexpr std::string_view UpgradeAvailableStartJob = "Job4.1";
    static constexpr double SellCostMultiplier = 0.5;
    static constexpr std::uint32_t StarsForHouse = 5;
    static constexpr std::string_view YachtName = "Yacht";
    // Whether the house collection exists at all.
    static constexpr bool HouseCollectionAvailable = true;
    // The house icons, "HouseCollection/{house}".
    static constexpr std::string_view HouseIconsPath = "HouseCollection";
    // Whether the houses show before any is bought.
    static constexpr bool HouseCollectionShouldBeShown = true;
    static constexpr std::string_view CarUpgradeUnlockInfoName = "CarUpgradeUnlock";
    static constexpr std::string_view CarUpgradeUnlockInfoDialog = "CarUpgradeUnlockInfo";

    void InstallBindings(di::Container& container) override;

    // The table read once; every upgraded car's stars go to the stars catalogue.
    static std::shared_ptr<CarsCollection> CreateCollection(di::Container& context);
    // The yacht, then the houses of "HouseCollection"; every house's stars go to the stars catalogue.
    static std::shared_ptr<SimpleCollection> CreateSimpleCollection(di::Container& context);
    static std::shared_ptr<BuyStatusSettings> CreateBuyStatusSettings(di::Container& context);
    static std::shared_ptr<CarMiniGameSettings> CreateMiniGameSettings();
    // Each base car's name opens with its unlock job, each upgraded car's with the upgrades' job.
    static std::vector<std::shared_ptr<GameCore::JobGuardInfo>> CreateCarsCollectionJobGuardInfo(
        di::Container& context);
    // Each upgraded car needs the one before it built.
    static CarsUpgradeResolver::Dependency CarsUpgradeDependency();
};

}  // namespace GameCollection
