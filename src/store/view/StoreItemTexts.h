#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/InventoryLibrary.h"
#include "core/queries/IInvestmentsLibrary.h"
#include "engine/resources/Sprites.h"
#include "rewards/model/IReward.h"
#include "rewards/texts/RewardFormatter.h"
#include "store/items/IStoreItem.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"

namespace StoreView {

using StoreItemsIntegration::IStoreItem;

// A text for some store items in some styles.
class IItemFormatter {
public:
    virtual ~IItemFormatter() = default;
    virtual bool Accept(const IStoreItem& item, std::string_view style) const = 0;
    virtual std::string Print(const IStoreItem& item, std::string_view style) const = 0;
};

// The first formatter that takes the item in the style prints it; empty when none does.
class ItemFormatter {
public:
    void AddFormatter(std::shared_ptr<const IItemFormatter> formatter);
    std::string Print(const IStoreItem& item, std::string_view style) const;

private:
    std::vector<std::shared_ptr<const IItemFormatter>> m_Formatters;
};

// A fixed text of one item; an empty style takes every style.
class ConcreteTextItemFormatter final : public IItemFormatter {
public:
    ConcreteTextItemFormatter(LocalizationUtils::LocalizedString text, std::string itemName,
                              std::string style = {})
        : m_Text(std::move(text)), m_ItemName(std::move(itemName)), m_Style(std::move(style)) {}
    bool Accept(const IStoreItem& item, std::string_view style) const override {
        return item.Name() == m_ItemName && (m_Style.empty() || m_Style == style);
    }
    std::string Print(const IStoreItem&, std::string_view) const override { return m_Text.ToString(); }

private:
    LocalizationUtils::LocalizedString m_Text;
    std::string m_ItemName;
    std::string m_Style;
};

// The reward model's text of the item's main reward.
class RewardItemFormatter final : public IItemFormatter {
public:
    explicit RewardItemFormatter(std::shared_ptr<const RewardSystem::RewardFormatter> rewardFormatter)
        : m_RewardFormatter(std::move(rewardFormatter)) {}
    bool Accept(const IStoreItem&, std::string_view) const override { return true; }
    std::string Print(const IStoreItem& item, std::string_view style) const override;

private:
    std::shared_ptr<const RewardSystem::RewardFormatter> m_RewardFormatter;
};

using NamePairs = std::vector<std::pair<std::string, std::string>>;

// Title keys by item name that a store layout brings.
struct StoreItemsNamesSet {
    NamePairs Pairs;
};

// Icon names by item name that a store layout brings.
struct StoreItemIconsSet {
    NamePairs Pairs;
};

// The store items' titles: a key of a names set, else "Store/{name}", else "ItemsTitles/{name}".
class StoreItemsGlossary {
public:
    StoreItemsGlossary(const std::vector<std::shared_ptr<StoreItemsNamesSet>>& namesSets,
                       std::shared_ptr<const LocalizationUtils::Localization> localization);

    void SetTitle(const std::string& itemName, std::string localizationKey);
    // Empty when the key found has no text.
    std::string GetTitle(std::string_view itemName) const;

private:
    std::map<std::string, std::string, std::less<>> m_Titles;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// Sprites under a resources folder. A name that is not a plain name gives no sprite and, once per
// name, a log line: names come from tables a download may bring. Without a sprite table every
// name counts.
class IconSpriteFolder {
public:
    IconSpriteFolder(std::string resourcesPath, std::shared_ptr<const engine::Sprites> sprites)
        : m_ResourcesPath(std::move(resourcesPath)), m_Sprites(std::move(sprites)) {}

    std::optional<std::string> Load(std::string_view name) const;
    const std::string& ResourcesPath() const { return m_ResourcesPath; }

private:
    std::string m_ResourcesPath;
    std::shared_ptr<const engine::Sprites> m_Sprites;
    // Screens ask again at every update; the log says it once.
    mutable std::set<std::string, std::less<>> m_Refused;
};

// The built-in sprite table the store's icons are checked against, read once.
struct StoreSpriteTable {
    std::shared_ptr<const engine::Sprites> Table;
};

// Store items' icons: the icon alias of a name, else the name.
class StoreItemIconSpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "Icons/Premium";

    StoreItemIconSpriteAtlas(const std::vector<std::shared_ptr<StoreItemIconsSet>>& iconsSets,
                             std::shared_ptr<const engine::Sprites> sprites,
                             std::string resourcesPath = std::string(ResourcesPath));

    std::string GetSpriteLastPathComponent(std::string_view itemName) const;
    std::optional<std::string> GetIconSprite(const IStoreItem& item) const {
        return m_Folder.Load(GetSpriteLastPathComponent(item.Name()));
    }

private:
    std::map<std::string, std::string, std::less<>> m_Aliases;
    IconSpriteFolder m_Folder;
};

// Rewards' icons: "{booster}BoosterReward", "{category}ItemReward", else the reward's kind.
class StoreItemRewardIconSpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "RewardsIcons";

    // The investments' categories are the item categories that the investments catalogue lists.
    StoreItemRewardIconSpriteAtlas(std::shared_ptr<const CoreItems::InventoryLibrary> inventory,
                                   std::shared_ptr<const InvestmentsSystem::IInvestmentsLibrary> investments,
                                   std::shared_ptr<const engine::Sprites> sprites,
                                   std::string resourcesPath = std::string(ResourcesPath));

    std::string GetSpriteLastPathComponent(const RewardSystem::IReward& reward) const;
    std::optional<std::string> GetIconSprite(const RewardSystem::IReward& reward) const {
        return m_Folder.Load(GetSpriteLastPathComponent(reward));
    }

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Inventory;
    std::optional<std::string> InvestmentCategory(std::string_view itemName) const;

    std::shared_ptr<const InvestmentsSystem::IInvestmentsLibrary> m_Investments;
    IconSpriteFolder m_Folder;
};

}  // namespace StoreView
