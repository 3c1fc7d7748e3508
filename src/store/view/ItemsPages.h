#pragma once

#include <climits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/seams/IInterstitialState.h"
#include "shell/navigation/IMetaGuard.h"
#include "shell/navigation/StoreSectionsInfo.h"
#include "store/catalogue/Library.h"
#include "store/offers/OffersList.h"
#include "store/view/StoreRows.h"

namespace StoreView {

namespace ItemsPagePriority {
inline constexpr int Highest = INT_MAX;
inline constexpr int Normal = 0;
inline constexpr int Low = -1;
}  // namespace ItemsPagePriority

// One page of the store window. Its rows are worked out anew at each call, so a page shows the
// offers, the ad state and the stars of the moment it is filled.
class IItemsPageListBuilder {
public:
    virtual ~IItemsPageListBuilder() = default;
    virtual int Priority() const = 0;
    // Where the page opens from its tab; the key a single-section list picks its page by.
    virtual StoreSection DefaultSection() const = 0;
    // Opening the window at the section shows this page.
    virtual bool ContainsSection(StoreSection section) const = 0;
    virtual StoreRows GetItems() const = 0;
};

using PageBuilders = std::vector<std::shared_ptr<IItemsPageListBuilder>>;

// The pages in their order: higher priority first, equal ones in binding order.
class ItemsPagesBuilder {
public:
    using Inject = di::Deps<PageBuilders>;
    explicit ItemsPagesBuilder(PageBuilders builders);

    int PagesCount() const { return static_cast<int>(m_PagesBuilders.size()); }
    // The first page holding the section; -1 when none does.
    int GetPage(StoreSection section) const;
    // BestOffers past the last page.
    StoreSection GetDefaultSection(int page) const;
    // Empty past the last page.
    StoreRows GetItems(int page) const;

private:
    PageBuilders m_PagesBuilders;
};

// The item categories that have investments, in the pages' order.
std::span<const std::string_view> InvestmentCategoryNames();

// Rows of two cells of the type, named "{name}{n}" from 1: (1, 2), (3, 4)... while both are at most
// count; an odd count ends with a single cell.
void AppendDuplexItems(StoreRows& rows, ItemType type, const std::string& name, int count);
// The header of the section before the offers running in the group of its name, one offer row each;
// nothing while none runs.
void AppendOffers(StoreRows& rows, const OffersSystem::OffersList* offers, StoreSection section,
                  ItemType type);

// The main page: offers, no ads while interstitials run, coins, tickets, and stars once they sell.
class MainItemsPageListBuilder final : public IItemsPageListBuilder {
public:
    using Inject = di::Deps<di::Optional<OffersSystem::OffersList>, di::Optional<GameView::IMetaGuard>,
                            di::Optional<RewardSystem::IInterstitialState>>;
    MainItemsPageListBuilder(di::Optional<OffersSystem::OffersList> offers,
                             di::Optional<GameView::IMetaGuard> guard,
                             di::Optional<RewardSystem::IInterstitialState> ads);

    int Priority() const override { return ItemsPagePriority::Highest; }
    StoreSection DefaultSection() const override { return StoreSection::NoAds; }
    bool ContainsSection(StoreSection section) const override;
    StoreRows GetItems() const override;

    // Rows of three cells "{type}{n}": 1 to 3, 4 to 6... while three names up to count remain.
    static void AppendTriplexItems(StoreRows& rows, ItemType type, int count);

private:
    std::shared_ptr<const OffersSystem::OffersList> m_Offers;
    std::shared_ptr<const GameView::IMetaGuard> m_Guard;
    std::shared_ptr<const RewardSystem::IInterstitialState> m_Ads;
};

// Coins packs in wide cells, two a row.
class CoinsItemsPageListBuilder final : public IItemsPageListBuilder {
public:
    int Priority() const override { return ItemsPagePriority::Low; }
    StoreSection DefaultSection() const override { return StoreSection::Coins; }
    bool ContainsSection(StoreSection section) const override { return section == StoreSection::Coins; }
    StoreRows GetItems() const override;
};

// The plain and the premium investment of each category, a row each.
class InvestmentsItemsPageListBuilder final : public IItemsPageListBuilder {
public:
    int Priority() const override { return ItemsPagePriority::Normal; }
    StoreSection DefaultSection() const override { return StoreSection::Investments; }
    bool ContainsSection(StoreSection section) const override { return section == StoreSection::Investments; }
    StoreRows GetItems() const override;
};

// The store's long page of the old layout, the last of the pages.
class OldItemsPageListBuilder final : public IItemsPageListBuilder {
public:
    static constexpr ItemType DefaultBestOfferType = ItemType::BestOfferOld;

    using Inject = di::Deps<di::Optional<OffersSystem::OffersList>, GameView::StoreSectionsInfo>;
    OldItemsPageListBuilder(di::Optional<OffersSystem::OffersList> offers,
                            std::shared_ptr<GameView::StoreSectionsInfo> sectionsInfo);

    int Priority() const override { return ItemsPagePriority::Low; }
    StoreSection DefaultSection() const override { return StoreSection::IncomeX2; }
    bool ContainsSection(StoreSection section) const override;
    StoreRows GetItems() const override;

    // The kit's own cell, or the default one.
    ItemType GetItemType(const OffersSystem::Offer& offer) const;

private:
    std::shared_ptr<const OffersSystem::OffersList> m_Offers;
    std::shared_ptr<const GameView::StoreSectionsInfo> m_SectionsInfo;
    std::map<std::string, ItemType, std::less<>> m_BestOffersPairs;
};

// The life-time, health and happiness pages: fixed rows, no header.
class FixedItemsPageListBuilder final : public IItemsPageListBuilder {
public:
    FixedItemsPageListBuilder(StoreSection section, StoreRows rows)
        : m_Section(section), m_Rows(std::move(rows)) {}

    static std::shared_ptr<FixedItemsPageListBuilder> Age();
    static std::shared_ptr<FixedItemsPageListBuilder> Health();
    static std::shared_ptr<FixedItemsPageListBuilder> Happiness();
    // The chiefs that collect the businesses' income: four for a while, one for good.
    static std::shared_ptr<FixedItemsPageListBuilder> BusinessAutoCollect();

    int Priority() const override { return ItemsPagePriority::Low; }
    StoreSection DefaultSection() const override { return m_Section; }
    bool ContainsSection(StoreSection section) const override { return section == m_Section; }
    StoreRows GetItems() const override { return m_Rows; }

private:
    StoreSection m_Section;
    StoreRows m_Rows;
};

// The tickets packs of the catalogue, two a row, for the "BuyTickets" dialog.
class TicketsDialogStoreItemsPageListBuilder final : public IItemsPageListBuilder {
public:
    static constexpr std::string_view TicketsSection = "Tickets";

    using Inject = di::Deps<StoreItems::Library>;
    explicit TicketsDialogStoreItemsPageListBuilder(std::shared_ptr<const StoreItems::Library> library)
        : m_Library(std::move(library)) {}

    int Priority() const override { return ItemsPagePriority::Low; }
    StoreSection DefaultSection() const override { return StoreSection::TicketsDialog; }
    bool ContainsSection(StoreSection section) const override {
        return section == StoreSection::TicketsDialog;
    }
    StoreRows GetItems() const override;

private:
    std::shared_ptr<const StoreItems::Library> m_Library;
};

}  // namespace StoreView
