#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/resources/Sprites.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "store/catalogue/Library.h"
#include "store/offers/Offer.h"
#include "store/offers/OffersList.h"
#include "store/view/StoreItemTexts.h"

namespace OffersSystem {

// The rows of the offers list: a template by offer name or group, else the default one. An offer
// keeps the template it got first, so a group's row added later does not change its look.
class OfferRowsFactory {
public:
    OfferRowsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory, std::string defaultPath)
        : m_Factory(std::move(factory)), m_DefaultItemResourcesPath(std::move(defaultPath)) {}

    void SetSpecialItem(const std::string& offerOrGroupName, std::string path) {
        m_SpecialItemsResourcesPaths[offerOrGroupName] = std::move(path);
    }
    std::string GetItemResourcesPath(const Offer& offer);
    // The row with the offer handed to its offer components; null without a template.
    engine::GameObject* Create(const OfferPtr& offer, engine::GameObject* parent);

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::string m_DefaultItemResourcesPath;
    std::map<std::string, std::string, std::less<>> m_SpecialItemsResourcesPaths;
};

// Pairs of an offer or content name and its icon; sets with a lower order are read first.
struct OfferItemIconsSet {
    std::vector<std::pair<std::string, std::string>> Pairs;
    int Order = 0;

    friend bool operator<(const OfferItemIconsSet& a, const OfferItemIconsSet& b) {
        return a.Order < b.Order;
    }
};

// The coins offers of the catalogue: every bundle of the section "Offers" made of one coins item.
OfferItemIconsSet CoinsOfferIcons(const StoreItems::Library& library, int order);

// Offers' icons under one folder: the alias of the offer's name or content, else the content's
// own name, else the first item of a bundle content.
class OfferItemIconSpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "Icons/Premium";

    OfferItemIconSpriteAtlas(std::shared_ptr<const StoreItems::Library> library,
                             std::vector<std::shared_ptr<OfferItemIconsSet>> iconsSets,
                             std::shared_ptr<const engine::Sprites> sprites,
                             std::string resourcesPath = std::string(ResourcesPath));

    std::optional<std::string> GetIconSprite(const Offer& offer) const;
    // The alias first read for the name, when there is one.
    const std::string* FindAlias(std::string_view name) const;

private:
    std::optional<std::string> Load(std::string_view name) const;

    std::shared_ptr<const StoreItems::Library> m_ItemsLibrary;
    std::map<std::string, std::string, std::less<>> m_Aliases;
    StoreView::IconSpriteFolder m_Folder;
};

// The running offers that want to be listed, the first to end first; built at each enabling.
class OffersListBehaviour final : public engine::Behaviour,
                                  public ProjectUtils::Injectable<OffersListBehaviour> {
public:
    using Inject = di::Deps<di::Optional<OffersList>, di::Optional<OfferRowsFactory>>;
    void Init(di::Optional<OffersList> offers, di::Optional<OfferRowsFactory> rows) {
        m_Offers = std::move(offers);
        m_Rows = std::move(rows);
    }

    // Where the rows go, one under the other.
    engine::GameObject* m_Container = nullptr;
    static constexpr float RowSpacing = 8.0f;

    // The listed offers in their order.
    std::vector<OfferPtr> ListedOffers() const;
    const std::vector<std::pair<OfferPtr, engine::GameObject*>>& Rows() const { return m_Shown; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Clear();

    std::shared_ptr<const OffersList> m_Offers;
    std::shared_ptr<OfferRowsFactory> m_Rows;
    std::vector<std::pair<OfferPtr, engine::GameObject*>> m_Shown;
};

}  // namespace OffersSystem
