#pragma once

#include <memory>
#include <string>
#include <utility>

#include "store/activation/StoreItemsStateResolver.h"
#include "store/catalogue/Item.h"
#include "store/offers/Offer.h"

namespace OffersSystem {

// One catalogue item, a bundle included.
class StoreItemOfferContent final : public IOfferContent {
public:
    StoreItemOfferContent(std::shared_ptr<const StoreItemsActivation::StoreItemsStateResolver> resolver,
                          StoreItems::ItemPtr item)
        : m_Resolver(std::move(resolver)), m_Item(std::move(item)) {}

    const std::string& Name() const override { return m_Item->Name(); }
    bool IsBought() const override { return m_Resolver->IsBought(*m_Item); }
    bool IsPartlyBought() const override;
    // A no-ads reward, or the unlimited rewarded-video pass, in the item or in a member of its bundle.
    bool ContainsNoAds() const override;

private:
    std::shared_ptr<const StoreItemsActivation::StoreItemsStateResolver> m_Resolver;
    StoreItems::ItemPtr m_Item;
};

// Two contents shown as one under a name of its own.
class DoubleOfferContent final : public IOfferContent {
public:
    DoubleOfferContent(std::string name, OfferContentPtr first, OfferContentPtr second)
        : m_Name(std::move(name)), m_First(std::move(first)), m_Second(std::move(second)) {}

    const std::string& Name() const override { return m_Name; }
    const std::string& FirstContentName() const { return m_First->Name(); }
    const std::string& SecondContentName() const { return m_Second->Name(); }
    bool IsBought() const override { return m_First->IsBought() && m_Second->IsBought(); }
    bool IsPartlyBought() const override { return m_First->IsPartlyBought() || m_Second->IsPartlyBought(); }
    bool ContainsNoAds() const override { return m_First->ContainsNoAds() || m_Second->ContainsNoAds(); }

private:
    std::string m_Name;
    OfferContentPtr m_First;
    OfferContentPtr m_Second;
};

}  // namespace OffersSystem
