/*
 * Answers catalogue questions by looking a name up or by building a neighbouring name from
 * category and level and testing whether it exists. The overloads taking a name fetch the item
 * first and give false or an empty string when there is none. Premium is asked of the item library
 * first and then of the investments, if there are some.
 */
#include "core/queries/ItemsInfoResolver.h"

#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace GameCore {

using ItemsDefinition::ItemsNames;

ItemsInfoResolver::ItemsInfoResolver(std::shared_ptr<const GameItemsSettings::Library> library,
                                     di::Optional<InvestmentsSystem::IInvestmentsLibrary> investments)
    : m_Library(std::move(library)), m_Investments(std::move(investments)) {
    DebugUtils::Assert::IsNotNull(m_Library);
}

bool ItemsInfoResolver::IsPremium(std::string_view name) const {
    return IsPremiumInventory(name) || IsPremiumInvestment(name);
}

bool ItemsInfoResolver::IsPremiumInventory(std::string_view name) const {
    const auto item = m_Library->GetItem(name);
    return item && item->IsPremium;
}

bool ItemsInfoResolver::IsPremiumInvestment(std::string_view name) const {
    // The null test must come first, as the investments are optional.
    return m_Investments && m_Investments->HasInvestment(name) && m_Investments->IsPremium(name);
}

bool ItemsInfoResolver::IsBest(std::string_view name) const {
    const auto item = m_Library->GetItem(name);
    return item && IsBest(*item);
}

// A premium item is measured against the plain names too, because only its category and level are
// used. Level 5 of "Transport" looks for "Transport6".
bool ItemsInfoResolver::IsBest(const GameItemsSettings::Item& item) const {
    // GetName adds one to the index: the level itself names the next level up.
    return !m_Library->HasItem(ItemsNames::GetName(item.Category, static_cast<int>(item.Level)));
}

std::string ItemsInfoResolver::GetSimilarNotPremiumItemName(std::string_view name) const {
    const auto item = m_Library->GetItem(name);
    return item ? GetSimilarNotPremiumItemName(*item) : std::string();
}

std::string ItemsInfoResolver::GetSimilarNotPremiumItemName(const GameItemsSettings::Item& item) const {
    // One is taken off because GetName adds it back: a premium item of category "Transport" and
    // level 2 gives "Transport2". A plain item named by its own level gets its own name.
    std::string similar = ItemsNames::GetName(item.Category, static_cast<int>(item.Level) - 1);
    return m_Library->HasItem(similar) ? similar : std::string();
}

}  // namespace GameCore
