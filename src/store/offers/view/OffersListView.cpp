/*
 * Supplies what the offers list shows: a template path and a row object for an offer, an icon
 * sprite for an offer, and the component that stacks the rows. On enabling, the list drops its old
 * rows, sorts the offers that want to be listed by their end, has the row factory make the rows
 * and places them downwards. Icons take a separate path: the alias sets are merged once in the
 * atlas constructor and afterwards only looked up.
 */
#include "store/offers/view/OffersListView.h"

#include <algorithm>

#include "rewards/model/CoinsReward.h"
#include "store/catalogue/BundleItem.h"
#include "store/offers/view/OfferViews.h"

namespace OffersSystem {

// Names and groups share one map, and a match on the offer's name wins over one on its group.
std::string OfferRowsFactory::GetItemResourcesPath(const Offer& offer) {
    if (const auto byName = m_SpecialItemsResourcesPaths.find(offer.Name());
        byName != m_SpecialItemsResourcesPaths.end()) {
        return byName->second;
    }
    std::string path = m_DefaultItemResourcesPath;
    if (!offer.Group().empty()) {
        if (const auto byGroup = m_SpecialItemsResourcesPaths.find(offer.Group());
            byGroup != m_SpecialItemsResourcesPaths.end()) {
            path = byGroup->second;
        }
    }
    // Even the default path is stored under the offer's name, so a group's special item must be
    // set before the first lookup of its offers. One set for the offer's own name still takes
    // effect later.
    m_SpecialItemsResourcesPaths[offer.Name()] = path;
    return path;
}

engine::GameObject* OfferRowsFactory::Create(const OfferPtr& offer, engine::GameObject* parent) {
    if (!offer || !m_Factory) {
        return nullptr;
    }
    engine::GameObject* row = m_Factory->Create(GetItemResourcesPath(*offer), parent);
    if (row) {
        OfferComponents::SetItem(*row, offer);
    }
    return row;
}

OfferItemIconsSet CoinsOfferIcons(const StoreItems::Library& library, int order) {
    static constexpr std::string_view Section = "Offers";
    static constexpr std::string_view Icon = "CoinsOffer";
    OfferItemIconsSet set{{}, order};
    for (const StoreItems::ItemPtr& item : library.GetItems(Section)) {
        const StoreItems::BundleItem* bundle = item->AsBundle();
        // Coins sold together with something else are skipped; the size check also makes front()
        // below valid.
        if (!bundle || bundle->Items().size() != 1) {
            continue;
        }
        const RewardSystem::RewardPtr& reward = bundle->Items().front()->Reward();
        if (reward && RewardSystem::RewardAs<RewardSystem::CoinsReward>(*reward)) {
            set.Pairs.emplace_back(item->Name(), std::string(Icon));
        }
    }
    return set;
}

OfferItemIconSpriteAtlas::OfferItemIconSpriteAtlas(std::shared_ptr<const StoreItems::Library> library,
                                                   std::vector<std::shared_ptr<OfferItemIconsSet>> iconsSets,
                                                   std::shared_ptr<const engine::Sprites> sprites,
                                                   std::string resourcesPath)
    : m_ItemsLibrary(std::move(library)), m_Folder(std::move(resourcesPath), std::move(sprites)) {
    // Nulls must go first, since the sort dereferences each pointer.
    std::erase(iconsSets, nullptr);
    // emplace keeps an entry that is already there, so for a repeated name the lowest order wins,
    // and among equal orders the set passed in earlier; that is why the sort is stable.
    std::stable_sort(iconsSets.begin(), iconsSets.end(),
                     [](const auto& a, const auto& b) { return *a < *b; });
    for (const auto& set : iconsSets) {
        for (const auto& [name, icon] : set->Pairs) {
            m_Aliases.emplace(name, icon);
        }
    }
}

const std::string* OfferItemIconSpriteAtlas::FindAlias(std::string_view name) const {
    const auto found = m_Aliases.find(name);
    return found != m_Aliases.end() ? &found->second : nullptr;
}

std::optional<std::string> OfferItemIconSpriteAtlas::Load(std::string_view name) const {
    return name.empty() ? std::nullopt : m_Folder.Load(name);
}

// An alias whose sprite does not load is no dead end: the search goes on with the content's own
// name. An offer without content can get its icon only by an alias of its own name.
std::optional<std::string> OfferItemIconSpriteAtlas::GetIconSprite(const Offer& offer) const {
    const std::optional<std::string> content = offer.GetContentName();
    const std::string* alias = FindAlias(offer.Name());
    if (!alias && content && *content != offer.Name()) {
        alias = FindAlias(*content);
    }
    if (alias) {
        if (std::optional<std::string> sprite = Load(*alias)) {
            return sprite;
        }
    }
    if (!content) {
        return std::nullopt;
    }
    if (std::optional<std::string> sprite = Load(*content)) {
        return sprite;
    }
    const StoreItems::ItemPtr item = m_ItemsLibrary ? m_ItemsLibrary->GetItem(*content) : nullptr;
    const StoreItems::BundleItem* bundle = item ? item->AsBundle() : nullptr;
    if (bundle && !bundle->Items().empty()) {
        return Load(bundle->Items().front()->Name());
    }
    return std::nullopt;
}

std::vector<OfferPtr> OffersListBehaviour::ListedOffers() const {
    std::vector<OfferPtr> offers;
    if (!m_Offers) {
        return offers;
    }
    for (OfferPtr& offer : m_Offers->GetActiveOffers()) {
        if (offer->ShowInOffersList) {
            offers.push_back(std::move(offer));
        }
    }
    std::sort(offers.begin(), offers.end(), [](const OfferPtr& a, const OfferPtr& b) {
        return a->GetDeactivationTime() < b->GetDeactivationTime();
    });
    return offers;
}

void OffersListBehaviour::OnEnable() {
    Clear();
    if (!m_Offers || !m_Rows) {
        return;
    }
    engine::GameObject* container = m_Container ? m_Container : &GetGameObject();
    float top = 0.0f;
    for (const OfferPtr& offer : ListedOffers()) {
        engine::GameObject* row = m_Rows->Create(offer, container);
        // An offer without a row leaves no gap, as the offset has not moved yet.
        if (!row) {
            continue;
        }
        engine::RectTransform& rt = row->GetRectTransform();
        rt.SetAnchorMin({0.5f, 1.0f});
        rt.SetAnchorMax({0.5f, 1.0f});
        rt.SetPivot({0.5f, 1.0f});
        // With rows 100 high, the first sits at 0 and the second at -108; the content then becomes
        // 216 high, the last spacing included.
        rt.SetAnchoredPosition({0.0f, -top});
        top += rt.GetSizeDelta().Y + RowSpacing;
        m_Shown.emplace_back(offer, row);
    }
    // Without a container the rows go under the list's own object, whose size is left alone.
    if (m_Container) {
        engine::RectTransform& content = m_Container->GetRectTransform();
        content.SetSizeDelta({content.GetSizeDelta().X, top});
    }
}

void OffersListBehaviour::OnDisable() {
    Clear();
}

void OffersListBehaviour::Clear() {
    for (auto& [offer, row] : m_Shown) {
        row->Destroy();
    }
    m_Shown.clear();
}

}  // namespace OffersSystem
