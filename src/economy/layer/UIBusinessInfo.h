/*
 * Defines the data that passes from a business to its cell, and the view model that produces it.
 * Each struct is a snapshot of formatted texts and flags with no link back to the business, so it
 * goes stale when the level, coins or boosters change and has to be requested again. The view
 * model only reads: the business and the services are reached through pointers to const.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "economy/buying/BusinessRequirementsResolver.h"
#include "economy/model/Business.h"
#include "economy/model/BusinessRequirements.h"
#include "economy/model/BusinessStatus.h"
#include "economy/model/IBusinessBooster.h"
#include "economy/model/ICurrencyController.h"
#include "util/localization/Localization.h"
#include "util/time/cooldown/IServerTime.h"

namespace BusinessSystem {

// Who starts the runs of a business, as its cell shows it.
enum class ManagerType : int {
    // The numbers identify the cases and do not rank them; GetManagerType decides which one wins
    // when several apply.
    None = 0,
    Manager = 1,
    MegaManager = 2,
    AutoCollect = 3,
};

struct LockedFieldInfo {
    std::string Icon;
    bool HasMegaManager = false;
};

struct CooldownFieldInfo {
    std::string Icon;
    std::string Title;
    bool HasMegaManager = false;
    std::string VideoButtonText;
    // The business the countdown's video speeds up.
    std::string BusinessKey;
};

struct UnlockFieldInfo {
    std::string Icon;
    std::string Title;
    std::string Income;
    std::string Cost;
    bool IsEnoughCurrency = false;
    bool HasMegaManager = false;
    std::string Tickets;
    std::string Level;
    // Empty when the business demands nothing beyond its price.
    std::optional<BusinessRequirements> Requirements;
    bool IsRequirementsFullFilled = false;

    // Coins are needed in either case; the fulfilled flag matters only if a requirement exists.
    // Enough coins with an unmet requirement gives false, and enough coins with no requirement
    // gives true whatever the flag says.
    bool IsAvailable() const { return IsEnoughCurrency && (!Requirements || IsRequirementsFullFilled); }
};

struct OpenFieldInfo {
    std::string BusinessName;
    std::string Icon;
    std::string Title;
    std::string TitleIncome;
    std::string BaseIncome;
    std::string NextIncomeGrowth;
    std::string UpgradeCost;
    std::string ManagerCost;
    std::string Level;
    std::uint32_t UpgradeNumber = 0;
    std::uint32_t NextUpgradeNumber = 0;
    bool IsEnoughCurrencyForUpgrade = false;
    bool IsEnoughCurrencyForManager = false;
    ManagerType Manager = ManagerType::None;
    bool HasX2Booster = false;
    bool IsAutoCollect = false;
};

struct IncomeInfo {
    bool IsCollecting = false;
    // Share of the current period already passed, kept between 0 and 1.
    float Fill = 0.0f;
    std::chrono::seconds TimeRemain{0};
};

// The view model of one business's cell: what each face shows, read afresh from the business.
class UIBusinessInfo {
public:
    // The first two constants are prefixes that are completed with the business's key, so icons
    // and titles must be named after that key; the other three are complete localization keys.
    static constexpr std::string_view IconsPath = "BusinessIcons/";
    static constexpr std::string_view TitlesTable = "ItemsTitles/";
    static constexpr std::string_view LevelKey = "Formats/BusinessLevel";
    static constexpr std::string_view TicketsKey = "GUI/XTickets";
    static constexpr std::string_view SpeedUpKey = "GUI/SpeedUp";

    // Any of these may be null, and the getters test for that before use. A new getter that reads
    // a service has to do the same.
    struct Services {
        std::shared_ptr<const LocalizationUtils::Localization> Localization;
        std::shared_ptr<const ICurrencyController> Coins;
        std::shared_ptr<const IBusinessBooster> Booster;
        std::shared_ptr<const BusinessRequirementsResolver> Requirements;
        std::shared_ptr<const ServerCooldown::IServerTime> ServerTime;
    };

    UIBusinessInfo(const Business& business, Services services);

    const Business& GetBusiness() const { return *m_Business; }
    BusinessStatus CurrentStatus() const { return m_Business->Status(); }
    const std::string& GetIcon() const;
    std::string GetName() const;
    double GetBaseIncome() const;
    double GetBoostedIncome() const;
    double GetBaseIncomeGrowth() const;
    double GetBoostedIncomeGrowth() const;
    double GetUpgradeCost() const;
    double GetManagerCost() const;
    std::string GetLevel() const;
    std::uint32_t GetUpgradeNumber() const;
    std::uint32_t GetNextUpgradeNumber() const { return GetUpgradeNumber() + 1; }
    std::string GetTicketsRewardInfo() const;
    std::string GetCooldownVideoButtonText() const;
    std::optional<BusinessRequirements> GetRequirements() const;
    bool IsRequirementsFullFilled() const;
    // Buying and upgrading compare against the same figure, the cost of the next level, because a
    // purchase is shown as a step up to that level. A price exactly equal to the coins is
    // affordable.
    bool IsEnoughCurrencyForBuyBusiness() const { return GetUpgradeCost() <= Coins(); }
    bool IsEnoughCurrencyForBuyUpgrade() const { return GetUpgradeCost() <= Coins(); }
    bool IsEnoughCurrencyForBuyManager() const { return GetManagerCost() <= Coins(); }
    // True for either kind of manager; use HasMegaManager or GetManagerType where the difference
    // matters.
    bool HasManager() const { return m_Business->HasManager() || m_Business->HasMegaManager(); }
    bool HasMegaManager() const { return m_Business->HasMegaManager(); }
    bool IsAutoCollecting() const;
    ManagerType GetManagerType() const;
    bool HasInternetConnection() const;

    LockedFieldInfo GetLockedInfo() const;
    CooldownFieldInfo GetCooldownInfo() const;
    UnlockFieldInfo GetUnlockInfo() const;
    OpenFieldInfo GetOpenInfo() const;
    IncomeInfo GetIncomeInfo() const;

    // Every money text: rounded down to whole coins, by the big-number formatter.
    std::string FormatCoinsValue(double value) const;
    static std::string FormatCoinsValue(const LocalizationUtils::Localization* localization, double value);

private:
    // With no currency service the balance reads as zero, so anything with a positive price
    // appears unaffordable.
    double Coins() const { return m_Services.Coins ? m_Services.Coins->GetValue() : 0.0; }
    // Without a booster service the neutral factor 1 leaves incomes unchanged.
    double Multiplier() const {
        return m_Services.Booster ? m_Services.Booster->GetBoosterMultiplier() : 1.0;
    }
    std::string Text(std::string_view key) const;

    // Not owned: the business passed to the constructor must outlive this object, since the
    // getters read through this pointer.
    const Business* m_Business;
    Services m_Services;
    // Mutable so that the const GetIcon can fill it on first use; an empty optional means the path
    // has not been built yet.
    mutable std::optional<std::string> m_Icon;
};

}  // namespace BusinessSystem
