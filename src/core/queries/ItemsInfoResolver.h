#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "core/queries/IInvestmentsLibrary.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace GameCore {

// Catalogue facts about an item: premium, the best of its category, the plain item a premium
// one resembles.
class ItemsInfoResolver {
public:
    using Inject = di::Deps<GameItemsSettings::Library, di::Optional<InvestmentsSystem::IInvestmentsLibrary>>;

    ItemsInfoResolver(std::shared_ptr<const GameItemsSettings::Library> library,
                      di::Optional<InvestmentsSystem::IInvestmentsLibrary> investments);

    bool IsPremium(std::string_view name) const;
    bool IsPremiumInventory(std::string_view name) const;
    // False while there are no investments.
    bool IsPremiumInvestment(std::string_view name) const;
    // The catalogue has no item of the same category one level higher.
    bool IsBest(std::string_view name) const;
    bool IsBest(const GameItemsSettings::Item& item) const;
    // The plain item of the same category and level; "" when the catalogue lacks it.
    std::string GetSimilarNotPremiumItemName(std::string_view name) const;
    std::string GetSimilarNotPremiumItemName(const GameItemsSettings::Item& item) const;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_Library;
    di::Optional<InvestmentsSystem::IInvestmentsLibrary> m_Investments;
};

}  // namespace GameCore
