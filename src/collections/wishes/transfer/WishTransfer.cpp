/*
 * Routes a wish to the screen that helps fulfil it. WishTransfer first asks the lockers, then
 * tries its transfers in order; each transfer answers false for a wish it does not handle or
 * cannot serve, which passes the wish on to the next.
 */
#include "collections/wishes/transfer/WishTransfer.h"

#include <algorithm>
#include <memory>

#include "collections/wishes/model/Wishes.h"
#include "collections/wishes/model/WishesRules.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/navigation/InventorySection.h"

namespace WishesSystem {

// One locker is enough to lock a wish; with no lockers bound, nothing is locked.
bool WishTransfer::IsLocked(const std::string& wish) const {
    return std::any_of(m_Lockers.begin(), m_Lockers.end(),
                       [&](const auto& locker) { return locker->IsLocked(wish); });
}

bool WishTransfer::Go(const std::string& wish) {
    if (IsLocked(wish)) {
        return false;
    }
    // any_of stops at the first true, so at most one transfer moves the player and the bound order
    // decides which.
    return std::any_of(m_Transfers.begin(), m_Transfers.end(),
                       [&](const auto& transfer) { return transfer->Go(wish); });
}

bool SimpleWishTransfer::Go(const std::string& wish) {
    using GameView::InventorySection;
    // Held by pointer to the base so that an inventory location keeps its own type, and so that
    // null can mean an unknown wish.
    std::unique_ptr<GameView::GameLocation> location;
    if (wish == WishNames::DogWish) {
        location = std::make_unique<GameView::InventoryGameLocation>(
            GameView::MakeInventoryLocation(InventorySection::Marital, "Marital1"));
    } else if (wish == WishNames::DatingWish) {
        location = std::make_unique<GameView::InventoryGameLocation>(
            GameView::MakeInventoryLocation(InventorySection::Marital, "Lovers1"));
    } else if (wish == WishNames::ManagerWish) {
        location = std::make_unique<GameView::GameLocation>(GameView::GameLayer::Business);
    } else if (wish == WishNames::AccommodationWish) {
        location = std::make_unique<GameView::InventoryGameLocation>(
            GameView::MakeInventoryLocation(InventorySection::Accommodation));
    }
    if (!location || !m_Layers) {
        return false;
    }
    m_Layers->OpenLocation(*location);
    return true;
}

bool CollectionWishTransfer::Go(const std::string& wish) {
    if (wish != WishNames::CarWish || !m_Collection || !m_Transfer) {
        return false;
    }
    const GameCollection::ItemPtr car = FindCarToUpgrade(*m_Collection);
    // Without a car to upgrade the wish counts as not handled.
    if (car == nullptr) {
        return false;
    }
    m_Transfer->Open2DCarsCollection(car->Name());
    return true;
}

}  // namespace WishesSystem
