/*
 * Decides when each wish may start, what starts and fulfils it, and how it is saved. The resolvers
 * answer whether a wish's solution is still out of reach; the reporters turn taken items, business
 * events and collected cars into calls on WishesActivator, which consults those resolvers for
 * activations only. The partner wishes run on the two tables, while the home, manager and car
 * wishes have reporters of their own for their fulfilment. WishSaveHandler works on Wishes
 * directly, past the activator.
 */
#include "collections/wishes/model/WishesRules.h"

#include <algorithm>

#include "boosters/model/BoosterManager.h"
#include "core/items/ItemsCategory.h"
#include "economy/model/BusinessManager.h"

namespace WishesSystem {

using ItemsDefinition::ItemsCategory;

const Table& TriggerTable() {
    // Built at the first call, so other code may use the table during its own static
    // initialisation.
    static const Table table{{"Job1.6", std::string(WishNames::DogWish)},
                             {"Job2.2", std::string(WishNames::DatingWish)},
                             {std::string(ManagerWishBusiness), std::string(WishNames::ManagerWish)},
                             {"Job3.4", std::string(WishNames::AccommodationWish)},
                             {"Job7.1", std::string(WishNames::CarWish)}};
    return table;
}

const Table& SolutionTable() {
    static const Table table{{"Marital1", std::string(WishNames::DogWish)},
                             {"Lovers1", std::string(WishNames::DatingWish)}};
    return table;
}

GameCollection::ItemPtr FindCarToUpgrade(const GameCollection::CarsCollection& collection) {
    for (const GameCollection::ItemPtr& car : collection.GetAllItems()) {
        // Cars without an upgrade are passed over, and that test must precede the dereference of
        // the name.
        if (car->IsCollected() && car->UpgradedItemName() &&
            !collection.IsCollected(*car->UpgradedItemName())) {
            return car;
        }
    }
    return nullptr;
}

bool CarsCollectionResolver::Available(const std::string& wishName) const {
    // Without a cars collection the wish is never available.
    return wishName == WishNames::CarWish && m_Collection && FindCarToUpgrade(*m_Collection) != nullptr;
}

bool InventoryItemsResolver::Available(const std::string& wishName) const {
    const Table& solutions = SolutionTable();
    // The table is keyed by item, so finding a wish's solution means searching the values; with
    // two items for one wish, the first by key would decide.
    const auto found = std::find_if(solutions.begin(), solutions.end(),
                                    [&](const auto& entry) { return entry.second == wishName; });
    if (found == solutions.end()) {
        return false;
    }
    const CoreItems::InventoryItemPtr item = m_Library->GetItem(found->first);
    // The comparison is strict: for a solution of level 1, holding level 0 makes the wish
    // available and holding level 1 does not. An item the library does not return makes it
    // unavailable.
    return item && m_Inventory->GetLevelInCategory(item->Category) < item->Level;
}

bool AccommodationResolver::Available(const std::string& wishName) const {
    return wishName == WishNames::AccommodationWish &&
           m_Inventory->GetLevelInCategory(ItemsCategory::Accommodation) <
               m_Library->GetHighestLevelInCategory(ItemsCategory::Accommodation);
}

bool BusinessManagerResolver::Available(const std::string& wishName) const {
    if (wishName != WishNames::ManagerWish) {
        return false;
    }
    // Missing businesses count as having no manager, and missing boosters below as never used, so
    // with neither bound the wish is available.
    if (m_Businesses && m_Businesses->HasManager()) {
        return false;
    }
    return !m_Boosters || (!m_Boosters->IsActive(BusinessBooster) && !m_Boosters->IsWasUsed(BusinessBooster));
}

const std::string& JobWishReporter::Category() const {
    // The caller gets a reference, so the string has to outlive the call.
    static const std::string category(ItemsCategory::Job);
    return category;
}

void JobWishReporter::Activate(const GameCore::ItemPtr& item) {
    const auto found = TriggerTable().find(item->Name());
    if (found != TriggerTable().end()) {
        Activator().TryToActivate(found->second);
    }
}

void BusinessManagerWishReporter::OnBusinessBought(const std::string& businessName) {
    if (businessName == ManagerWishBusiness) {
        // The activator is held weakly; once it is gone, the event is dropped without an error.
        if (const auto activator = m_Activator.lock()) {
            activator->TryToActivate(std::string(WishNames::ManagerWish));
        }
    }
}

void BusinessManagerWishReporter::OnManagerBought(const std::string&) {
    Complete(false);
}

void BusinessManagerWishReporter::OnMegaManagerBought(const std::string&) {
    Complete(false);
}

void BusinessManagerWishReporter::OnAutoCollectBought() {
    Complete(true);
}

// The flag is passed on as isNewGameToo: with true, the completion survives the reset at a new
// life; with false, that reset clears it.
void BusinessManagerWishReporter::Complete(bool autoCollect) {
    if (const auto activator = m_Activator.lock()) {
        activator->TryToComplete(std::string(WishNames::ManagerWish), autoCollect);
    }
}

void InventoryWishReporter::Activate(const GameCore::ItemPtr& item) {
    // Taking a solution with its wish inactive is harmless, because Wishes refuses the completion
    // and no handler is told.
    const auto found = SolutionTable().find(item->Name());
    if (found != SolutionTable().end()) {
        Activator().TryToComplete(found->second, false);
    }
}

const std::string& AccommodationWishReporter::Category() const {
    static const std::string category(ItemsCategory::Accommodation);
    return category;
}

void AccommodationWishReporter::Activate(const GameCore::ItemPtr& item) {
    if (item->Category() == ItemsCategory::Accommodation) {
        Activator().TryToComplete(std::string(WishNames::AccommodationWish), false);
    }
}

void CollectionCarWishReporter::OnCollected(const GameCollection::ItemPtr& item, GameCollection::Source) {
    // A base car fulfils nothing, and a null item is ignored.
    if (item && GameCollection::CarsCollection::IsUpgrade(*item)) {
        m_Activator->TryToComplete(std::string(WishNames::CarWish), false);
    }
}

// A wish that was fulfilled and then triggered again is written to both lists.
State WishSaveHandler::GetState() const {
    State state;
    for (const WishPtr& wish : m_Wishes->GetCompletedWishes()) {
        state.CompletedWishes.push_back(wish->GetName());
    }
    for (const WishPtr& wish : m_Wishes->GetActiveWishes()) {
        state.ActiveWishes.push_back(wish->GetName());
    }
    return state;
}

void WishSaveHandler::SetState(const std::optional<State>& state) {
    // Without a record the wishes stay as they are.
    if (!state) {
        return;
    }
    for (const std::string& name : state->ActiveWishes) {
        m_Wishes->Activate(name);
    }
    // Completions follow the activations because Complete clears the active flag: a name in both
    // lists ends completed and inactive. The wish is completed directly since Wishes::Complete
    // would refuse one that is not active. Names that are no wish are skipped.
    for (const std::string& name : state->CompletedWishes) {
        if (const WishPtr wish = m_Wishes->Find(name)) {
            wish->Complete(false);
        }
    }
}

void WishSaveHandler::Restart(const SaveSystem::RestartSettings&) {
    for (const WishPtr& wish : m_Wishes->GetAll()) {
        wish->Reset();
    }
}

}  // namespace WishesSystem
