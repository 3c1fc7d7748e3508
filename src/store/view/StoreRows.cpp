/*
 * Names item types and store sections, derives template paths from the type names, and gives an
 * offer row its cell. Both name tables are read by enum value, so their order is part of the
 * contract.
 */
#include "store/view/StoreRows.h"

#include <array>
#include <utility>

namespace StoreView {

namespace {

// Entries must follow the numbers of ItemType: Coins is 8, so entry 8 yields
// "Prefabs/CoinsStoreItem".
constexpr std::array<std::string_view, ItemTypesCount> ItemTypeNames = {
    "BestOffer",
    "TemporaryOffer",
    "TemporaryCoinsOffer",
    "Default",
    "DefaultBig",
    "DefaultBigNamed",
    "Stars",
    "StarsSoftCurrency",
    "Coins",
    "Age",
    "AgeVideo",
    "Immortal",
    "Tickets",
    "TicketsExtended",
    "TicketsSoftCurrency",
    "Investment",
    "InvestmentPremium",
    "JobIncome",
    "BusinessIncome",
    "Chief",
    "Stub",
    "CoinsWide",
    "Health",
    "Happiness",
    "BusinessAutoCollect",
    "BusinessUnlimitedAutoCollect",
    "TicketsDialog",
    "TicketsDialogVideo",
    "CoinsOld",
    "TicketsOld",
    "IncomeOld",
    "InvestmentOld",
    "DefaultBigNamedOld",
    "SpeedUpOld",
    "StarsOld",
    "StarsSoftCurrencyOld",
    "BestOfferOld",
    "TemporaryOfferOld",
    "BestOffer2",
    "BestOffer3",
    "BestOffer4",
    "BestOffer6",
};

constexpr std::array<std::string_view, 17> StoreSectionNames = {
    "BestOffers",
    "TemporaryDiscounts",
    "NoAds",
    "Stars",
    "Coins",
    "Tickets",
    "Investments",
    "AgeStore",
    "DailyBonus",
    "Job",
    "Business",
    "Chief",
    "Health",
    "Happiness",
    "BusinessAutoCollect",
    "TicketsDialog",
    "IncomeX2",
};

}  // namespace

// A negative value turns into a huge index, so it too fails the bound check and gives an empty
// name.
std::string_view ItemTypeName(ItemType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < ItemTypeNames.size() ? ItemTypeNames[index] : std::string_view{};
}

std::string ItemTemplatePath(ItemType type) {
    return "Prefabs/" + std::string(ItemTypeName(type)) + "StoreItem";
}

std::string_view SectionName(StoreSection section) {
    const auto index = static_cast<std::size_t>(section);
    return index < StoreSectionNames.size() ? StoreSectionNames[index] : std::string_view{};
}

// m_SingleItem is declared before m_Offer and so is initialised first, which lets it read the
// offer before the move. A null offer or a missing content name gives an empty name. The newly
// allocated cell is also the row's identity: copies share it and compare equal, while two rows
// made from one offer do not.
OfferItem::OfferItem(ItemType type, OffersSystem::OfferPtr offer)
    : m_SingleItem(std::make_shared<const SingleItem>(
          SingleItem{type, offer ? offer->GetContentName().value_or(std::string()) : std::string()})),
      m_Offer(std::move(offer)) {}

}  // namespace StoreView
