#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "collections/wishes/model/Wishes.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IDefaultItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/welfare/IWelfareBooster.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/BusinessManager.h"
#include "economy/model/IBusinessHandler.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"

namespace WishesSystem {

using Table = std::map<std::string, std::string, std::less<>>;

// Item name -> the wish it triggers ("business_5" never matches a job: the business listener
// triggers that wish).
const Table& TriggerTable();
// Item name -> the wish it fulfils.
const Table& SolutionTable();
inline constexpr std::string_view ManagerWishBusiness = "business_5";
inline constexpr std::string_view BusinessBooster = "Business";

// The first base car that is collected while its upgraded car is not, or null.
GameCollection::ItemPtr FindCarToUpgrade(const GameCollection::CarsCollection& collection);

// "CarWish": some collected base car still lacks its upgraded car.
class CarsCollectionResolver final : public IAvailabilityResolver {
public:
    using Inject = di::Deps<di::Optional<GameCollection::CarsCollection>>;
    explicit CarsCollectionResolver(di::Optional<GameCollection::CarsCollection> collection)
        : m_Collection(std::move(collection)) {}
    bool Available(const std::string& wishName) const override;

private:
    std::shared_ptr<const GameCollection::CarsCollection> m_Collection;
};

// What the wishes judged by the inventory read: what the player holds, against its table.
class InventoryWishSources {
public:
    using Inject = di::Deps<GameCore::Inventory, CoreItems::InventoryLibrary>;
    InventoryWishSources(std::shared_ptr<const GameCore::Inventory> inventory,
                         std::shared_ptr<const CoreItems::InventoryLibrary> library)
        : m_Inventory(std::move(inventory)), m_Library(std::move(library)) {}

protected:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
};

// The partner wishes: the player holds less than the solution item's level in its category.
class InventoryItemsResolver final : public IAvailabilityResolver, public InventoryWishSources {
public:
    using InventoryWishSources::InventoryWishSources;
    bool Available(const std::string& wishName) const override;
};

// "AccommodationWish": a better home exists.
class AccommodationResolver final : public IAvailabilityResolver, public InventoryWishSources {
public:
    using InventoryWishSources::InventoryWishSources;
    bool Available(const std::string& wishName) const override;
};

// "ManagerWish": no manager anywhere, and the "Business" booster neither running nor ever used.
class BusinessManagerResolver final : public IAvailabilityResolver {
public:
    using Inject =
        di::Deps<di::Optional<BusinessSystem::BusinessManager>, di::Optional<GameBoosters::BoosterManager>>;
    BusinessManagerResolver(di::Optional<BusinessSystem::BusinessManager> businesses,
                            di::Optional<GameBoosters::BoosterManager> boosters)
        : m_Businesses(std::move(businesses)), m_Boosters(std::move(boosters)) {}
    bool Available(const std::string& wishName) const override;

private:
    std::shared_ptr<const BusinessSystem::BusinessManager> m_Businesses;
    std::shared_ptr<const GameBoosters::BoosterManager> m_Boosters;
};

// Hands the items the player takes to the wishes; giving one up or restoring one at a load
// changes no wish.
template <class TProcessor>
class ItemsWishReporter : public TProcessor {
public:
    using Inject = di::Deps<WishesActivator>;
    explicit ItemsWishReporter(std::shared_ptr<WishesActivator> activator)
        : m_Activator(std::move(activator)) {}
    void Deactivate(const GameCore::ItemPtr&) override {}
    void Restore(const GameCore::ItemPtr&) override {}

protected:
    WishesActivator& Activator() const { return *m_Activator; }

private:
    std::shared_ptr<WishesActivator> m_Activator;
};

// Taking a job of the trigger table.
class JobWishReporter final : public ItemsWishReporter<GameCore::ICategoryItemsProcessor> {
public:
    using ItemsWishReporter::ItemsWishReporter;
    const std::string& Category() const override;
    void Activate(const GameCore::ItemPtr& item) override;
};

// "business_5" bought triggers the manager wish; a manager, a mega manager or the auto-collect
// fulfils it, the auto-collect for later lives too.
// The businesses' dispatcher holds its handlers, and the wishes reach the businesses for their
// rules: the reporter only watches the activator, so that neither keeps the other alive.
class BusinessManagerWishReporter final : public BusinessSystem::IBusinessHandler {
public:
    using Inject = di::Deps<WishesActivator>;
    explicit BusinessManagerWishReporter(const std::shared_ptr<WishesActivator>& activator)
        : m_Activator(activator) {}
    void OnBusinessBought(const std::string& businessName) override;
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
    void OnManagerBought(const std::string&) override;
    void OnMegaManagerBought(const std::string&) override;
    void OnAutoCollectBought() override;

private:
    void Complete(bool autoCollect);

    std::weak_ptr<WishesActivator> m_Activator;
};

// Taking an item of the solution table.
class InventoryWishReporter final : public ItemsWishReporter<GameCore::IDefaultItemsProcessor> {
public:
    using ItemsWishReporter::ItemsWishReporter;
    void Activate(const GameCore::ItemPtr& item) override;
};

// Taking any home.
class AccommodationWishReporter final : public ItemsWishReporter<GameCore::ICategoryItemsProcessor> {
public:
    using ItemsWishReporter::ItemsWishReporter;
    const std::string& Category() const override;
    void Activate(const GameCore::ItemPtr& item) override;
};

// Collecting any upgraded car.
class CollectionCarWishReporter final : public GameCollection::ICollectionHandler {
public:
    using Inject = di::Deps<WishesActivator>;
    explicit CollectionCarWishReporter(std::shared_ptr<WishesActivator> activator)
        : m_Activator(std::move(activator)) {}
    void OnCollected(const GameCollection::ItemPtr& item, GameCollection::Source source) override;
    void OnSold(const GameCollection::ItemPtr&) override {}

private:
    std::shared_ptr<WishesActivator> m_Activator;
};

// Doubles the month's happiness change, gains and decay alike, while any wish is active.
class WishHappinessReducer final : public GameCore::IWelfareBooster {
public:
    using Inject = di::Deps<Wishes>;
    explicit WishHappinessReducer(std::shared_ptr<const Wishes> wishes) : m_Wishes(std::move(wishes)) {}
    GameCore::WelfareType Type() const override { return GameCore::WelfareType::Happiness; }
    double GetMultiplier() const override { return m_Wishes->HasActiveWishes() ? 2.0 : 1.0; }

private:
    std::shared_ptr<const Wishes> m_Wishes;
};

// The record under "Wishes".
struct State {
    std::vector<std::string> CompletedWishes;
    std::vector<std::string> ActiveWishes;
};

SAVE_RECORD(State, CompletedWishes, ActiveWishes)

// Keeps the wishes under "Wishes". A load tells no handler and asks no availability; every new
// life starts with none active.
class WishSaveHandler final : public SaveSystem::RecordHandler<WishSaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "Wishes";

    using Inject = di::Deps<Wishes>;
    explicit WishSaveHandler(std::shared_ptr<Wishes> wishes) : m_Wishes(std::move(wishes)) {}

    State GetState() const;
    // Every saved completion is kept, an active wish's too: a completed wish is not active.
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<Wishes> m_Wishes;
};

}  // namespace WishesSystem
