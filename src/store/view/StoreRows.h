#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "shell/navigation/StoreSection.h"
#include "store/offers/Offer.h"

namespace StoreView {

using GameView::StoreSection;

// The kind of a store cell; its name picks the cell's template, "Prefabs/{name}StoreItem".
enum class ItemType : int {
    BestOffer = 0,
    TemporaryOffer = 1,
    TemporaryCoinsOffer = 2,
    Default = 3,
    DefaultBig = 4,
    DefaultBigNamed = 5,
    Stars = 6,
    StarsSoftCurrency = 7,
    Coins = 8,
    Age = 9,
    AgeVideo = 10,
    Immortal = 11,
    Tickets = 12,
    TicketsExtended = 13,
    TicketsSoftCurrency = 14,
    Investment = 15,
    InvestmentPremium = 16,
    JobIncome = 17,
    BusinessIncome = 18,
    Chief = 19,
    Stub = 20,
    CoinsWide = 21,
    Health = 22,
    Happiness = 23,
    BusinessAutoCollect = 24,
    BusinessUnlimitedAutoCollect = 25,
    TicketsDialog = 26,
    TicketsDialogVideo = 27,
    CoinsOld = 28,
    TicketsOld = 29,
    IncomeOld = 30,
    InvestmentOld = 31,
    DefaultBigNamedOld = 32,
    SpeedUpOld = 33,
    StarsOld = 34,
    StarsSoftCurrencyOld = 35,
    BestOfferOld = 36,
    TemporaryOfferOld = 37,
    BestOffer2 = 38,
    BestOffer3 = 39,
    BestOffer4 = 40,
    BestOffer6 = 41,
};

inline constexpr int ItemTypesCount = 42;

std::string_view ItemTypeName(ItemType type);
// "Prefabs/{name}StoreItem".
std::string ItemTemplatePath(ItemType type);
std::string_view SectionName(StoreSection section);

// A separator between two groups of a page.
struct Delimiter {
    friend bool operator==(const Delimiter&, const Delimiter&) = default;
};

// The purchase rewards panel; no page of this build yields it.
struct RewardsPanel {
    friend bool operator==(const RewardsPanel&, const RewardsPanel&) = default;
};

// A row of text.
struct Description {
    std::string LocalizationKey;
    friend bool operator==(const Description&, const Description&) = default;
};

// One cell: a catalogue item in the template of its type.
struct SingleItem {
    ItemType Type = ItemType::Default;
    std::string Name;
    friend bool operator==(const SingleItem&, const SingleItem&) = default;
};

struct DuplexItem {
    SingleItem FirstItem;
    SingleItem SecondItem;

    DuplexItem(SingleItem first, SingleItem second)
        : FirstItem(std::move(first)), SecondItem(std::move(second)) {}
    DuplexItem(ItemType type, std::string first, std::string second)
        : DuplexItem({type, std::move(first)}, {type, std::move(second)}) {}
    friend bool operator==(const DuplexItem&, const DuplexItem&) = default;
};

struct TriplexItem {
    SingleItem FirstItem;
    SingleItem SecondItem;
    SingleItem ThirdItem;

    TriplexItem(SingleItem first, SingleItem second, SingleItem third)
        : FirstItem(std::move(first)), SecondItem(std::move(second)), ThirdItem(std::move(third)) {}
    TriplexItem(ItemType type, std::string first, std::string second, std::string third)
        : TriplexItem({type, std::move(first)}, {type, std::move(second)}, {type, std::move(third)}) {}
    friend bool operator==(const TriplexItem&, const TriplexItem&) = default;
};

// An offer's cell, named after the offer's content of the moment. Every offer row is a row of its
// own: two rows are equal only when they are one, so a list rebuilds offer rows at each update.
class OfferItem {
public:
    OfferItem(ItemType type, OffersSystem::OfferPtr offer);

    const SingleItem& GetSingleItem() const { return *m_SingleItem; }
    const OffersSystem::OfferPtr& GetOffer() const { return m_Offer; }

    friend bool operator==(const OfferItem& a, const OfferItem& b) {
        return a.m_SingleItem == b.m_SingleItem;
    }

private:
    std::shared_ptr<const SingleItem> m_SingleItem;
    OffersSystem::OfferPtr m_Offer;
};

// What a page yields: a header (a section), a separator, a text, or cells.
using StoreRow = std::variant<StoreSection, Delimiter, RewardsPanel, Description, SingleItem, DuplexItem,
                              TriplexItem, OfferItem>;
using StoreRows = std::vector<StoreRow>;

// The row's kind: its alternative's index.
inline std::size_t RowKind(const StoreRow& row) {
    return row.index();
}
namespace detail {
template <class T, class... Ts>
constexpr std::size_t IndexIn(const std::variant<Ts...>*) {
    std::size_t index = 0;
    ((std::is_same_v<T, Ts> ? false : (++index, true)) && ...);
    return index;
}
}  // namespace detail
template <class T>
constexpr std::size_t RowKindOf() {
    return detail::IndexIn<T>(static_cast<const StoreRow*>(nullptr));
}

}  // namespace StoreView
