/*
 * Decides which rows the pages of the store show, and in what order. ItemsPagesBuilder sorts the
 * page builders by priority and answers by page index, while each page builder composes its rows
 * afresh or hands out a fixed list. Rows are section headers, delimiters, offers, and single,
 * double or triple item rows that refer to catalogue items by name. Many of those names are put
 * together from a prefix and a number or suffix, so they have to match the catalogue. Optional
 * services decide whether some sections appear.
 */
#include "store/view/ItemsPages.h"

#include <algorithm>
#include <array>
#include <utility>

#include "store/catalogue/Item.h"

namespace StoreView {

namespace {

// Prefixes of item names as well as the row order: "Job" leads to JobInvestment and
// JobPremiumInvestment. Renaming an entry changes the items the rows ask for.
constexpr std::array<std::string_view, 7> InvestmentCategories = {
    "Job", "Marital", "Education", "Clothes", "Food", "Transport", "Accommodation"};

// Used for membership only; the order of the rows is set in GetItems. NoAds and Stars count as
// part of the page even while GetItems leaves them out, so a page found for a section may have no
// rows for it.
constexpr std::array<StoreSection, 6> MainSections = {
    StoreSection::BestOffers, StoreSection::TemporaryDiscounts,
    StoreSection::NoAds,      StoreSection::Coins,
    StoreSection::Tickets,    StoreSection::Stars};

// A section added to the old page's GetItems belongs here too, or GetPage will not find it.
constexpr std::array<StoreSection, 8> OldSections = {
    StoreSection::BestOffers, StoreSection::TemporaryDiscounts,
    StoreSection::NoAds,      StoreSection::Coins,
    StoreSection::Tickets,    StoreSection::Stars,
    StoreSection::IncomeX2,   StoreSection::Investments};

template <std::size_t N>
bool HoldsSection(const std::array<StoreSection, N>& sections, StoreSection section) {
    return std::find(sections.begin(), sections.end(), section) != sections.end();
}

// Numbered("Coins", 3) gives "Coins3".
std::string Numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const std::string_view> InvestmentCategoryNames() {
    return InvestmentCategories;
}

ItemsPagesBuilder::ItemsPagesBuilder(PageBuilders builders) : m_PagesBuilders(std::move(builders)) {
    // Nulls go first, because the comparison below and all later lookups dereference the builders
    // without a check.
    std::erase(m_PagesBuilders, nullptr);
    // Higher priority comes first, and builders of equal priority keep the order they were given
    // in: priorities 1, 5, 5 become 5, 5, 1. The resulting positions are the page numbers used by
    // the other methods.
    std::stable_sort(m_PagesBuilders.begin(), m_PagesBuilders.end(),
                     [](const auto& a, const auto& b) { return a->Priority() > b->Priority(); });
}

// When several pages hold the section, the one with the highest priority wins. The -1 for a
// section on no page may be passed on to GetDefaultSection and GetItems, which accept any index.
int ItemsPagesBuilder::GetPage(StoreSection section) const {
    for (int i = 0; i < PagesCount(); ++i) {
        if (m_PagesBuilders[static_cast<std::size_t>(i)]->ContainsSection(section)) {
            return i;
        }
    }
    return -1;
}

// An index out of range, including -1 from GetPage, falls back to BestOffers.
StoreSection ItemsPagesBuilder::GetDefaultSection(int page) const {
    return page >= 0 && page < PagesCount()
               ? m_PagesBuilders[static_cast<std::size_t>(page)]->DefaultSection()
               : StoreSection::BestOffers;
}

StoreRows ItemsPagesBuilder::GetItems(int page) const {
    return page >= 0 && page < PagesCount() ? m_PagesBuilders[static_cast<std::size_t>(page)]->GetItems()
                                            : StoreRows{};
}

// Numbers start at 1 and go in pairs. A count of 5 gives (1, 2), (3, 4) and a single 5; a count of
// 4 gives two pairs; a count of 0 adds nothing.
void AppendDuplexItems(StoreRows& rows, ItemType type, const std::string& name, int count) {
    int number = 1;
    for (; number + 1 <= count; number += 2) {
        rows.emplace_back(DuplexItem(type, Numbered(name, number), Numbered(name, number + 1)));
    }
    // After the pairs, number equals count only when the count is odd: 5 stops at 5, while 4 stops
    // at 5 and is past its end.
    if (number == count) {
        rows.emplace_back(SingleItem{type, Numbered(name, count)});
    }
}

// Appends the active offers of the section's group, one per row. A null list adds nothing, so
// pages also work without the offers feature.
void AppendOffers(StoreRows& rows, const OffersSystem::OffersList* offers, StoreSection section,
                  ItemType type) {
    if (offers == nullptr) {
        return;
    }
    bool first = true;
    for (const OffersSystem::OfferPtr& offer : offers->GetActiveOffersInGroup(SectionName(section))) {
        // The header waits for the first offer, so a group with no active offers leaves no empty
        // section behind.
        if (first) {
            rows.emplace_back(section);
            first = false;
        }
        rows.emplace_back(OfferItem(type, offer));
    }
}

MainItemsPageListBuilder::MainItemsPageListBuilder(di::Optional<OffersSystem::OffersList> offers,
                                                   di::Optional<GameView::IMetaGuard> guard,
                                                   di::Optional<RewardSystem::IInterstitialState> ads)
    : m_Offers(std::move(offers)), m_Guard(std::move(guard)), m_Ads(std::move(ads)) {}

bool MainItemsPageListBuilder::ContainsSection(StoreSection section) const {
    return HoldsSection(MainSections, section);
}

// Adds full rows of three only: 6 gives (1, 2, 3) and (4, 5, 6), and 7 gives the same two rows.
// Callers pass a multiple of three to have every item shown.
void MainItemsPageListBuilder::AppendTriplexItems(StoreRows& rows, ItemType type, int count) {
    // The type's name doubles as the prefix of the item names, so the two have to agree with the
    // catalogue.
    const std::string name(ItemTypeName(type));
    for (int number = 1; number + 2 <= count; number += 3) {
        rows.emplace_back(TriplexItem(type, Numbered(name, number), Numbered(name, number + 1),
                                      Numbered(name, number + 2)));
    }
}

StoreRows MainItemsPageListBuilder::GetItems() const {
    StoreRows rows;
    AppendOffers(rows, m_Offers.get(), StoreSection::BestOffers, ItemType::BestOffer);
    AppendOffers(rows, m_Offers.get(), StoreSection::TemporaryDiscounts, ItemType::TemporaryOffer);
    // Without the ads feature interstitials run, as they do until no ads is bought.
    if (!m_Ads || m_Ads->IsInterstitialEnabled()) {
        rows.emplace_back(StoreSection::NoAds);
        rows.emplace_back(SingleItem{ItemType::DefaultBigNamed, "NoAds"});
    }
    rows.emplace_back(StoreSection::Coins);
    AppendTriplexItems(rows, ItemType::Coins, 6);
    rows.emplace_back(StoreSection::Tickets);
    AppendTriplexItems(rows, ItemType::Tickets, 6);
    // Stars are shown only when a guard is there and allows them; unlike the ads check above, a
    // missing service hides the section.
    if (m_Guard && m_Guard->IsStarsPurchasingAvailable()) {
        rows.emplace_back(StoreSection::Stars);
        AppendTriplexItems(rows, ItemType::Stars, 6);
    }
    return rows;
}

StoreRows CoinsItemsPageListBuilder::GetItems() const {
    StoreRows rows;
    // Six items make three rows, with no section header.
    AppendDuplexItems(rows, ItemType::CoinsWide, "Coins", 6);
    return rows;
}

StoreRows InvestmentsItemsPageListBuilder::GetItems() const {
    StoreRows rows;
    for (const std::string_view category : InvestmentCategories) {
        rows.emplace_back(
            DuplexItem({ItemType::Investment, std::string(category) + "Investment"},
                       {ItemType::InvestmentPremium, std::string(category) + "PremiumInvestment"}));
    }
    return rows;
}

OldItemsPageListBuilder::OldItemsPageListBuilder(di::Optional<OffersSystem::OffersList> offers,
                                                 std::shared_ptr<GameView::StoreSectionsInfo> sectionsInfo)
    : m_Offers(std::move(offers)),
      m_SectionsInfo(std::move(sectionsInfo)),
      m_BestOffersPairs{{"StarterKit", ItemType::BestOffer2},
                        {"PlayerKit", ItemType::BestOffer3},
                        {"ProPlayerKit", ItemType::BestOffer4},
                        {"WinnerKit", ItemType::BestOffer6}} {}

bool OldItemsPageListBuilder::ContainsSection(StoreSection section) const {
    return HoldsSection(OldSections, section);
}

// An offer whose name is not in the map still gets a row, with the default type.
ItemType OldItemsPageListBuilder::GetItemType(const OffersSystem::Offer& offer) const {
    const auto found = m_BestOffersPairs.find(offer.Name());
    return found != m_BestOffersPairs.end() ? found->second : DefaultBestOfferType;
}

StoreRows OldItemsPageListBuilder::GetItems() const {
    StoreRows rows;
    if (m_Offers) {
        // Follows the same header rule as AppendOffers, but is written out because the type here
        // depends on each offer rather than on the section.
        bool first = true;
        for (const OffersSystem::OfferPtr& offer :
             m_Offers->GetActiveOffersInGroup(SectionName(StoreSection::BestOffers))) {
            if (first) {
                rows.emplace_back(StoreSection::BestOffers);
                first = false;
            }
            rows.emplace_back(OfferItem(GetItemType(*offer), offer));
        }
    }
    AppendOffers(rows, m_Offers.get(), StoreSection::TemporaryDiscounts, ItemType::TemporaryOffer);
    // This page adds NoAds and SpeedUp without asking about ads, so they stay listed after a
    // purchase.
    rows.emplace_back(StoreSection::NoAds);
    rows.emplace_back(SingleItem{ItemType::DefaultBigNamedOld, "NoAds"});
    rows.emplace_back(SingleItem{ItemType::SpeedUpOld, "SpeedUp"});
    rows.emplace_back(Delimiter{});
    // Without the sections info the page behaves as if stars were not available. The answer is
    // taken once, so the Stars and Coins sections below always agree.
    const bool stars = m_SectionsInfo && m_SectionsInfo->IsStarsSectionAvailable();
    if (stars) {
        rows.emplace_back(StoreSection::Stars);
        rows.emplace_back(SingleItem{ItemType::StarsSoftCurrencyOld, "StarsSoft1"});
        AppendDuplexItems(rows, ItemType::StarsOld, "Stars", 6);
        rows.emplace_back(Delimiter{});
    }
    rows.emplace_back(StoreSection::Coins);
    // The Coins section depends on the stars: with them it is the single CoinsX row, without them
    // Coins1 to Coins6 in three pairs.
    if (stars) {
        rows.emplace_back(SingleItem{ItemType::CoinsOld, "CoinsX"});
    } else {
        AppendDuplexItems(rows, ItemType::CoinsOld, "Coins", 6);
    }
    rows.emplace_back(Delimiter{});
    rows.emplace_back(StoreSection::Tickets);
    AppendDuplexItems(rows, ItemType::TicketsOld, "Tickets", 4);
    rows.emplace_back(Delimiter{});
    rows.emplace_back(StoreSection::IncomeX2);
    AppendDuplexItems(rows, ItemType::IncomeOld, "Income", 4);
    rows.emplace_back(Delimiter{});
    rows.emplace_back(StoreSection::Investments);
    for (const std::string_view category : InvestmentCategories) {
        rows.emplace_back(DuplexItem(ItemType::InvestmentOld, std::string(category) + "Investment",
                                     std::string(category) + "PremiumInvestment"));
    }
    return rows;
}

namespace {

// Four numbered items in two pairs, then the Immortal7 item shared with the age page: "Health"
// gives Health1 to Health4.
StoreRows WelfareRows(ItemType type, const std::string& name) {
    return {DuplexItem(type, name + "1", name + "2"), DuplexItem(type, name + "3", name + "4"),
            SingleItem{ItemType::Immortal, "Immortal7"}};
}

}  // namespace

// The rows are made once, at creation, and do not depend on offers, ads or other state. The first
// pair mixes two types, as the video item differs from the numbered ones.
std::shared_ptr<FixedItemsPageListBuilder> FixedItemsPageListBuilder::Age() {
    return std::make_shared<FixedItemsPageListBuilder>(
        StoreSection::AgeStore,
        StoreRows{DuplexItem({ItemType::AgeVideo, "LifeTimeVideo"}, {ItemType::Age, "LifeTime1"}),
                  DuplexItem(ItemType::Age, "LifeTime2", "LifeTime3"),
                  SingleItem{ItemType::Immortal, "Immortal7"}});
}

std::shared_ptr<FixedItemsPageListBuilder> FixedItemsPageListBuilder::Health() {
    return std::make_shared<FixedItemsPageListBuilder>(StoreSection::Health,
                                                       WelfareRows(ItemType::Health, "Health"));
}

std::shared_ptr<FixedItemsPageListBuilder> FixedItemsPageListBuilder::Happiness() {
    return std::make_shared<FixedItemsPageListBuilder>(StoreSection::Happiness,
                                                       WelfareRows(ItemType::Happiness, "Happiness"));
}

// The last row is "Chief" without a number and with a type of its own, so it is not part of the
// numbered run.
std::shared_ptr<FixedItemsPageListBuilder> FixedItemsPageListBuilder::BusinessAutoCollect() {
    return std::make_shared<FixedItemsPageListBuilder>(
        StoreSection::BusinessAutoCollect,
        StoreRows{DuplexItem(ItemType::BusinessAutoCollect, "Chief1", "Chief2"),
                  DuplexItem(ItemType::BusinessAutoCollect, "Chief3", "Chief4"),
                  SingleItem{ItemType::BusinessUnlimitedAutoCollect, "Chief"}});
}

// Takes names and order from the catalogue's tickets section instead of building them from
// numbers, so a new item there appears here by itself. Without a library the page is empty.
StoreRows TicketsDialogStoreItemsPageListBuilder::GetItems() const {
    StoreRows rows;
    if (!m_Library) {
        return rows;
    }
    const auto& items = m_Library->GetItems(TicketsSection);
    std::size_t i = 0;
    // Written as i + 1 < size because size is unsigned: size - 1 would wrap round for an empty
    // section. Three items give one pair and leave i at 2 for the single row below.
    for (; i + 1 < items.size(); i += 2) {
        rows.emplace_back(DuplexItem(ItemType::TicketsDialog, items[i]->Name(), items[i + 1]->Name()));
    }
    if (i < items.size()) {
        rows.emplace_back(SingleItem{ItemType::TicketsDialog, items[i]->Name()});
    }
    return rows;
}

}  // namespace StoreView
