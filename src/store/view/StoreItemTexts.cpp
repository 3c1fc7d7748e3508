/*
 * Turns store items and rewards into the texts and sprite paths that the cells show. Texts come
 * from a chain of formatters or from the glossary, which maps an item name to a localization key.
 * Icons take two steps: an atlas works out the last part of the path, then the folder checks that
 * name and joins it to its resources path. Lookups that find nothing give an empty string or no
 * value, so the views can blank or hide their widgets.
 */
#include "store/view/StoreItemTexts.h"

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/ItemReward.h"
#include "store/view/ItemsPages.h"

namespace StoreView {

// Null formatters are dropped here, which is why Print can call each one unchecked. The order of
// adding is the order of asking.
void ItemFormatter::AddFormatter(std::shared_ptr<const IItemFormatter> formatter) {
    if (formatter) {
        m_Formatters.push_back(std::move(formatter));
    }
}

// The first formatter that accepts has the last word, even if its text is empty.
// RewardItemFormatter accepts everything, so formatters added after it are not reached.
std::string ItemFormatter::Print(const IStoreItem& item, std::string_view style) const {
    for (const auto& formatter : m_Formatters) {
        if (formatter->Accept(item, style)) {
            return formatter->Print(item, style);
        }
    }
    return {};
}

std::string RewardItemFormatter::Print(const IStoreItem& item, std::string_view style) const {
    const RewardSystem::RewardPtr reward = item.GetMainReward();
    return m_RewardFormatter && reward ? m_RewardFormatter->Print(*reward, style) : std::string();
}

StoreItemsGlossary::StoreItemsGlossary(const std::vector<std::shared_ptr<StoreItemsNamesSet>>& namesSets,
                                       std::shared_ptr<const LocalizationUtils::Localization> localization)
    : m_Localization(std::move(localization)) {
    for (const auto& set : namesSets) {
        if (!set) {
            continue;
        }
        for (const auto& [name, key] : set->Pairs) {
            // emplace keeps an existing entry: when two sets name the same item, the key of the
            // earlier set stays.
            m_Titles.emplace(name, key);
        }
    }
}

// Replaces a key that a names set brought, unlike the constructor, which keeps the first.
void StoreItemsGlossary::SetTitle(const std::string& itemName, std::string localizationKey) {
    m_Titles[itemName] = std::move(localizationKey);
}

std::string StoreItemsGlossary::GetTitle(std::string_view itemName) const {
    if (!m_Localization) {
        return {};
    }
    // A key found here ends the search: if it has no text the title is empty, and the two fallback
    // keys are not tried.
    if (const auto found = m_Titles.find(itemName); found != m_Titles.end()) {
        return m_Localization->Translate(found->second).value_or(std::string());
    }
    if (auto store = m_Localization->Translate("Store/" + std::string(itemName))) {
        return *store;
    }
    return m_Localization->Translate("ItemsTitles/" + std::string(itemName)).value_or(std::string());
}

std::optional<std::string> IconSpriteFolder::Load(std::string_view name) const {
    // The check comes before the name is joined to the path, so a refused name never becomes part
    // of one.
    if (!engine::IsSafeName(name)) {
        // The insertion succeeds only the first time a name is seen, and that limits the warning
        // to one per name.
        if (m_Refused.emplace(name).second) {
            engine::Log::Warning("Store icon refused: " + engine::Printable(name));
        }
        return std::nullopt;
    }
    // With the folder "Icons/Premium" and the name "Coins1" the path is "Icons/Premium/Coins1".
    std::string path = m_ResourcesPath + "/" + std::string(name);
    if (m_Sprites && m_Sprites->Find(path) == nullptr) {
        return std::nullopt;
    }
    return path;
}

StoreItemIconSpriteAtlas::StoreItemIconSpriteAtlas(
    const std::vector<std::shared_ptr<StoreItemIconsSet>>& iconsSets,
    std::shared_ptr<const engine::Sprites> sprites, std::string resourcesPath)
    : m_Folder(std::move(resourcesPath), std::move(sprites)) {
    for (const auto& set : iconsSets) {
        if (!set) {
            continue;
        }
        for (const auto& [name, icon] : set->Pairs) {
            // As with titles, the first set to name an item decides its alias.
            m_Aliases.emplace(name, icon);
        }
    }
}

// One lookup only: an alias that is itself the name of another entry is not followed further.
std::string StoreItemIconSpriteAtlas::GetSpriteLastPathComponent(std::string_view itemName) const {
    const auto found = m_Aliases.find(itemName);
    return found != m_Aliases.end() ? found->second : std::string(itemName);
}

StoreItemRewardIconSpriteAtlas::StoreItemRewardIconSpriteAtlas(
    std::shared_ptr<const CoreItems::InventoryLibrary> inventory,
    std::shared_ptr<const InvestmentsSystem::IInvestmentsLibrary> investments,
    std::shared_ptr<const engine::Sprites> sprites, std::string resourcesPath)
    : m_Inventory(std::move(inventory)),
      m_Investments(std::move(investments)),
      m_Folder(std::move(resourcesPath), std::move(sprites)) {}

std::optional<std::string> StoreItemRewardIconSpriteAtlas::InvestmentCategory(
    std::string_view itemName) const {
    // Asked first, so names that are no investment skip the walk through the categories' listings.
    if (!m_Investments || !m_Investments->HasInvestment(itemName)) {
        return std::nullopt;
    }
    for (const std::string_view category : InvestmentCategoryNames()) {
        for (const auto& listing : m_Investments->GetInvestments(category)) {
            if (listing.Name == itemName) {
                return std::string(category);
            }
        }
    }
    // Reached by an investment that is listed under none of the categories in
    // InvestmentCategoryNames.
    return std::nullopt;
}

std::string StoreItemRewardIconSpriteAtlas::GetSpriteLastPathComponent(
    const RewardSystem::IReward& reward) const {
    if (const auto* booster = RewardSystem::RewardAs<RewardSystem::BoosterReward>(reward)) {
        return booster->Booster() + "BoosterReward";
    }
    if (const auto* item = RewardSystem::RewardAs<RewardSystem::ItemReward>(reward)) {
        // The item's own name stands in until a category is found: "Dog", if neither catalogue
        // knew it, would give "DogItemReward". The inventory is asked first, and the investments
        // only when it has no such item.
        std::string category = item->ItemName();
        if (const auto inventoryItem = m_Inventory ? m_Inventory->GetItem(item->ItemName()) : nullptr) {
            category = inventoryItem->Category;
        } else if (auto investment = InvestmentCategory(item->ItemName())) {
            category = std::move(*investment);
        }
        return category + "ItemReward";
    }
    return std::string(reward.Kind());
}

}  // namespace StoreView
