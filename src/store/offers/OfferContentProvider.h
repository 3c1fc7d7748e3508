#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "store/activation/StoreItemsStateResolver.h"
#include "store/catalogue/Library.h"
#include "store/offers/Offer.h"

namespace OffersSystem {

// Which content an offer shows: the first conditional content whose condition holds, else its
// default, else the catalogue item named like the offer.
class OfferContentProvider {
public:
    using Inject = di::Deps<StoreItemsActivation::StoreItemsStateResolver, StoreItems::Library>;
    OfferContentProvider(std::shared_ptr<const StoreItemsActivation::StoreItemsStateResolver> resolver,
                         std::shared_ptr<const StoreItems::Library> library)
        : m_Resolver(std::move(resolver)), m_Library(std::move(library)) {}

    // Both names not empty; a later default replaces the earlier.
    void Set(const std::string& offerName, const std::string& contentName) {
        m_Configurations[offerName].DefaultContentName = contentName;
    }
    void Set(const std::string& offerName, const std::string& contentName, Offer::Condition condition) {
        m_Configurations[offerName].ConditionalContents.emplace_back(std::move(condition), contentName);
    }
    void Set(const std::string& offerName, const std::string& firstContentName,
             const std::string& secondContentName) {
        m_DoubleContents[offerName] = {firstContentName, secondContentName};
    }

    OfferContentPtr SelectContent(const Offer& offer) const;
    // Null for an empty or unknown name, and for a pair with a part missing from the catalogue.
    OfferContentPtr GetContent(const std::string& contentName) const;

private:
    struct Configuration {
        std::optional<std::string> DefaultContentName;
        std::vector<std::pair<Offer::Condition, std::string>> ConditionalContents;
    };

    std::shared_ptr<const StoreItemsActivation::StoreItemsStateResolver> m_Resolver;
    std::shared_ptr<const StoreItems::Library> m_Library;
    std::map<std::string, Configuration, std::less<>> m_Configurations;
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> m_DoubleContents;
};

}  // namespace OffersSystem
