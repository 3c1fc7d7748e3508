#pragma once

#include <memory>
#include <string_view>

#include "collections/cars/cards/CarMiniGameSettings.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/status/BuyStatusSettings.h"
#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameCollection {

// The cars collection: its table, statuses and record, the buy and sell rules, the upgrade and
// its timer, the cards game's rules, the attribution statistics and the collection guards. The
// car screens and the purchase join it later.
class CollectionInstaller final : public di::IInstaller {
public:
    static constexpr bool CollectionCanBeSold = false;
    static constexpr std::string_view UpgradeAvailableStartJob = "Job4.1";
    static constexpr double SellCostMultiplier = 0.5;

    void InstallBindings(di::Container& container) override;

    // The table read once; every upgraded car's stars go to the stars catalogue.
    static std::shared_ptr<CarsCollection> CreateCollection(di::Container& context);
    static std::shared_ptr<BuyStatusSettings> CreateBuyStatusSettings(di::Container& context);
    static std::shared_ptr<CarMiniGameSettings> CreateMiniGameSettings();
    // Each upgraded car needs the one before it built.
    static CarsUpgradeResolver::Dependency CarsUpgradeDependency();
};

}  // namespace GameCollection
