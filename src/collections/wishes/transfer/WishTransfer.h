#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/model/CarsCollection.h"
#include "collections/transfer/Transfer.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "shell/scene/layers/LayersManager.h"

namespace WishesSystem {

// Takes the player to where a wish's solution lies; false when it took the player nowhere.
class IWishTransfer {
public:
    virtual ~IWishTransfer() = default;
    virtual bool Go(const std::string& wish) = 0;
};

class IWishLocker {
public:
    virtual ~IWishLocker() = default;
    virtual bool IsLocked(const std::string& wish) const = 0;
};

// Asks the bound transfers in order until one goes; nothing while a locker holds the wish.
class WishTransfer {
public:
    using Inject =
        di::Deps<std::vector<std::shared_ptr<IWishTransfer>>, std::vector<std::shared_ptr<IWishLocker>>>;
    WishTransfer(std::vector<std::shared_ptr<IWishTransfer>> transfers,
                 std::vector<std::shared_ptr<IWishLocker>> lockers)
        : m_Transfers(std::move(transfers)), m_Lockers(std::move(lockers)) {}

    bool IsLocked(const std::string& wish) const;
    bool Go(const std::string& wish);

private:
    std::vector<std::shared_ptr<IWishTransfer>> m_Transfers;
    std::vector<std::shared_ptr<IWishLocker>> m_Lockers;
};

// The main-screen location of the partner, manager and home wishes.
class SimpleWishTransfer final : public IWishTransfer {
public:
    using Inject = di::Deps<di::Optional<GameView::LayersManager>>;
    explicit SimpleWishTransfer(di::Optional<GameView::LayersManager> layers) : m_Layers(std::move(layers)) {}
    bool Go(const std::string& wish) override;

private:
    std::shared_ptr<GameView::LayersManager> m_Layers;
};

// The car wish opens the car list at the first collected car still lacking its upgrade.
class CollectionWishTransfer final : public IWishTransfer {
public:
    using Inject =
        di::Deps<di::Optional<GameCollection::CarsCollection>, di::Optional<GameCollection::Transfer>>;
    CollectionWishTransfer(di::Optional<GameCollection::CarsCollection> collection,
                           di::Optional<GameCollection::Transfer> transfer)
        : m_Collection(std::move(collection)), m_Transfer(std::move(transfer)) {}
    bool Go(const std::string& wish) override;

private:
    std::shared_ptr<const GameCollection::CarsCollection> m_Collection;
    std::shared_ptr<GameCollection::Transfer> m_Transfer;
};

}  // namespace WishesSystem
