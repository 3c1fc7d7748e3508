/*
 * Works out the markers for the wishes that are active now. WishesMarkersSet files each markers
 * set under its wish's name once, at construction, and Build then gathers the markers of the
 * active wishes into one set. The set for an improvable category reads the inventory and the
 * library at every call, so its answer moves with what the player holds.
 */
#include "collections/wishes/markers/WishesMarkers.h"

#include <stdexcept>
#include <utility>

#include "values/Assert.h"

namespace WishesSystem {

namespace {
constexpr std::string_view PremiumSection = "Premium";
}  // namespace

ImproveInventoryItemWishMarkersSet::ImproveInventoryItemWishMarkersSet(
    std::string wishName, std::string category, std::shared_ptr<const GameCore::Inventory> inventory,
    std::shared_ptr<const CoreItems::InventoryLibrary> library)
    : m_WishName(std::move(wishName)),
      m_Category(std::move(category)),
      m_Inventory(std::move(inventory)),
      m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Inventory);
    DebugUtils::Assert::IsNotNull(m_Library);
}

std::vector<std::string> ImproveInventoryItemWishMarkersSet::Markers() const {
    std::vector<std::string> markers{m_Category};
    const std::uint32_t level = m_Inventory->GetLevelInCategory(m_Category);
    CoreItems::InventoryItemPtr next;
    // Finds the lowest level above the held one in a single pass, whatever the order of the items.
    // Holding level 3 with 5 and 4 on offer, it takes 5, then replaces it with 4; on equal levels
    // the first one stays.
    for (const CoreItems::InventoryItemPtr& item : m_Library->GetItems(m_Category)) {
        if (item->Section != PremiumSection && item->Level > level && (!next || item->Level < next->Level)) {
            next = item;
        }
    }
    if (next) {
        markers.push_back(next->Name);
    }
    return markers;
}

WishesMarkersSet::WishesMarkersSet(const std::vector<std::shared_ptr<IWishMarkersSet>>& sets,
                                   std::shared_ptr<const Wishes> wishes)
    : m_Wishes(std::move(wishes)) {
    DebugUtils::Assert::IsNotNull(m_Wishes);
    for (const auto& set : sets) {
        // A map's emplace keeps the existing entry and reports false, so a second set for a wish
        // is refused, not silently dropped.
        if (!m_Sets.emplace(set->WishName(), set).second) {
            throw std::invalid_argument("two markers sets for the wish " + set->WishName());
        }
    }
}

void WishesMarkersSet::Build() {
    // Starting from empty is what puts out the markers of wishes that have ended.
    m_ActiveMarkers.clear();
    for (const WishPtr& wish : m_Wishes->GetActiveWishes()) {
        // A wish without a markers set lights nothing.
        if (const auto found = m_Sets.find(wish->GetName()); found != m_Sets.end()) {
            for (std::string& marker : found->second->Markers()) {
                m_ActiveMarkers.insert(std::move(marker));
            }
        }
    }
}

}  // namespace WishesSystem
