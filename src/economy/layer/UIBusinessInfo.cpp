/*
 * Turns the state of one business and a set of optional services into the finished texts, numbers
 * and flags that the cell's faces display. Small getters read the business on each call, and the
 * Get...Info builders gather their results into plain structs, one for each face and one for the
 * income progress. Only the icon path is kept between calls. A missing service gives a neutral
 * answer, not a failure: empty text, a multiplier of 1, no coins, or a requirement that counts as
 * unmet.
 */
#include "economy/layer/UIBusinessInfo.h"

#include <algorithm>
#include <cmath>

#include "util/text/FormatArg.h"
#include "util/text/PluralNoun.h"
#include "values/BigNumber.h"

namespace BusinessSystem {

UIBusinessInfo::UIBusinessInfo(const Business& business, Services services)
    : m_Business(&business), m_Services(std::move(services)) {}

// Flooring comes before formatting so that a fraction never rounds an amount up: 1234.9 is treated
// as 1234. Without a localization the result is plain digits with no grouping or suffix.
std::string UIBusinessInfo::FormatCoinsValue(const LocalizationUtils::Localization* localization,
                                             double value) {
    const ProjectUtils::BigNumber whole(std::floor(value));
    if (!localization) {
        return std::to_string(static_cast<long long>(whole.ToDouble()));
    }
    return localization->GetFormatProvider().Format(TextUtils::FormatArg(whole));
}

std::string UIBusinessInfo::FormatCoinsValue(double value) const {
    return FormatCoinsValue(m_Services.Localization.get(), value);
}

// A missing localization and a missing translation both end as an empty string, so callers can put
// the result in a label without testing it.
std::string UIBusinessInfo::Text(std::string_view key) const {
    if (!m_Services.Localization) {
        return {};
    }
    return m_Services.Localization->Translate(key).value_or(std::string());
}

// The path is built on the first call and then reused, which lets the method return a reference;
// that reference is good only while this object lives.
const std::string& UIBusinessInfo::GetIcon() const {
    if (!m_Icon) {
        m_Icon = std::string(IconsPath) + m_Business->Key();
    }
    return *m_Icon;
}

std::string UIBusinessInfo::GetName() const {
    return Text(std::string(TitlesTable) + m_Business->Key());
}

double UIBusinessInfo::GetBaseIncome() const {
    return m_Business->GetBalance().Income();
}

double UIBusinessInfo::GetBoostedIncome() const {
    return GetBaseIncome() * Multiplier();
}

// The gain from one more level, without the booster: an income of 100 now and 150 at the next
// level gives 50.
double UIBusinessInfo::GetBaseIncomeGrowth() const {
    return m_Business->GetBalance().NextLevelIncome() - m_Business->GetBalance().Income();
}

double UIBusinessInfo::GetBoostedIncomeGrowth() const {
    return GetBaseIncomeGrowth() * Multiplier();
}

double UIBusinessInfo::GetUpgradeCost() const {
    return m_Business->GetBalance().NextLevelCost();
}

double UIBusinessInfo::GetManagerCost() const {
    return m_Business->GetBalance().ManagerCost();
}

std::uint32_t UIBusinessInfo::GetUpgradeNumber() const {
    return m_Business->GetBalance().Level();
}

std::string UIBusinessInfo::GetLevel() const {
    if (!m_Services.Localization) {
        return {};
    }
    return m_Services.Localization->Format(LevelKey, {TextUtils::FormatArg(GetUpgradeNumber())})
        .value_or(std::string());
}

std::string UIBusinessInfo::GetTicketsRewardInfo() const {
    if (!m_Services.Localization) {
        return {};
    }
    // Without a booster service the reward is zero tickets and the text is still formatted.
    // PluralNoun marks the number as one that selects a plural form.
    const std::uint32_t tickets = m_Services.Booster ? m_Services.Booster->GetTicketsReward() : 0;
    return m_Services.Localization->Format(TicketsKey, {TextUtils::FormatArg(TextUtils::PluralNoun(tickets))})
        .value_or(std::string());
}

std::string UIBusinessInfo::GetCooldownVideoButtonText() const {
    return Text(SpeedUpKey);
}

// An empty requirement becomes nullopt, which UnlockFieldInfo::IsAvailable reads as nothing to
// fulfil.
std::optional<BusinessRequirements> UIBusinessInfo::GetRequirements() const {
    BusinessRequirements requirements{m_Business->GetBalance().Config().UpgradedCarRequirement};
    if (requirements.IsEmpty()) {
        return std::nullopt;
    }
    return requirements;
}

bool UIBusinessInfo::IsRequirementsFullFilled() const {
    const BusinessRequirements requirements{m_Business->GetBalance().Config().UpgradedCarRequirement};
    // This test comes before the resolver is consulted, so a missing resolver holds back only the
    // businesses that do have a requirement.
    if (requirements.IsEmpty()) {
        return true;
    }
    return m_Services.Requirements && m_Services.Requirements->IsFullFilled(requirements);
}

bool UIBusinessInfo::IsAutoCollecting() const {
    return HasManager() || (m_Services.Booster && m_Services.Booster->HasAutoCollectBooster());
}

// The order of the tests is the precedence. An unlimited auto-collect booster hides an ordinary
// manager, while the other auto-collect booster shows only when there is no manager: a business
// with a manager and that lesser booster reports Manager.
ManagerType UIBusinessInfo::GetManagerType() const {
    if (m_Business->HasMegaManager()) {
        return ManagerType::MegaManager;
    }
    if (m_Services.Booster && m_Services.Booster->HasUnlimitedAutoCollectBooster()) {
        return ManagerType::AutoCollect;
    }
    if (m_Business->HasManager()) {
        return ManagerType::Manager;
    }
    if (m_Services.Booster && m_Services.Booster->HasAutoCollectBooster()) {
        return ManagerType::AutoCollect;
    }
    return ManagerType::None;
}

// Connection is judged by whether server time is available; no request is made here.
bool UIBusinessInfo::HasInternetConnection() const {
    return m_Services.ServerTime && m_Services.ServerTime->IsAvailable();
}

LockedFieldInfo UIBusinessInfo::GetLockedInfo() const {
    return {GetIcon(), HasMegaManager()};
}

CooldownFieldInfo UIBusinessInfo::GetCooldownInfo() const {
    // These values are matched to CooldownFieldInfo by position. Several members are strings, so
    // swapping two of them would still compile and put the wrong text on the cell.
    return {GetIcon(), GetName(), HasMegaManager(), GetCooldownVideoButtonText(), m_Business->Key()};
}

UnlockFieldInfo UIBusinessInfo::GetUnlockInfo() const {
    UnlockFieldInfo info;
    info.Icon = GetIcon();
    info.Title = GetName();
    info.Income = FormatCoinsValue(GetBoostedIncomeGrowth());
    info.Cost = FormatCoinsValue(GetUpgradeCost());
    info.IsEnoughCurrency = IsEnoughCurrencyForBuyBusiness();
    info.HasMegaManager = HasMegaManager();
    info.Tickets = GetTicketsRewardInfo();
    info.Level = GetLevel();
    info.Requirements = GetRequirements();
    info.IsRequirementsFullFilled = IsRequirementsFullFilled();
    return info;
}

OpenFieldInfo UIBusinessInfo::GetOpenInfo() const {
    OpenFieldInfo info;
    info.BusinessName = m_Business->Key();
    info.Icon = GetIcon();
    info.Title = GetName();
    // Only the title income includes the booster. With an income of 100, a next level of 150 and a
    // multiplier of 2, the title shows 200, the base 100 and the growth 50.
    info.TitleIncome = FormatCoinsValue(GetBoostedIncome());
    info.BaseIncome = FormatCoinsValue(GetBaseIncome());
    info.NextIncomeGrowth = FormatCoinsValue(GetBaseIncomeGrowth());
    info.UpgradeCost = FormatCoinsValue(GetUpgradeCost());
    info.ManagerCost = FormatCoinsValue(GetManagerCost());
    info.Level = GetLevel();
    info.UpgradeNumber = GetUpgradeNumber();
    info.NextUpgradeNumber = GetNextUpgradeNumber();
    info.IsEnoughCurrencyForUpgrade = IsEnoughCurrencyForBuyUpgrade();
    info.IsEnoughCurrencyForManager = IsEnoughCurrencyForBuyManager();
    info.Manager = GetManagerType();
    // Derived from the multiplier itself, so 2 and anything higher set the flag, while 1.5 does
    // not.
    info.HasX2Booster = Multiplier() >= 2.0;
    info.IsAutoCollect = IsAutoCollecting();
    return info;
}

IncomeInfo UIBusinessInfo::GetIncomeInfo() const {
    const BusinessData& data = m_Business->Data();
    const std::uint32_t period = m_Business->GetBalance().IncomeCooldownInGameDays();
    IncomeInfo info;
    // Auto-collection counts as collecting even while the collected amount is zero.
    info.IsCollecting = data.CollectingIncome > 0.0 || IsAutoCollecting();
    // A zero period would divide by zero, so it gives an empty bar. Otherwise day 3 of a period of
    // 4 gives 0.75, and the clamp holds the bar at full if the day count runs past the period.
    info.Fill = period == 0 ? 0.0f
                            : std::clamp(static_cast<float>(data.NumberOfDay) / static_cast<float>(period),
                                         0.0f, 1.0f);
    // The subtraction is done in signed 64-bit because unsigned values would wrap: a period of 3
    // on day 5 gives -2 here, which the next line turns into 0. Each remaining game day is then
    // shown as one second.
    const std::int64_t left = static_cast<std::int64_t>(period) - static_cast<std::int64_t>(data.NumberOfDay);
    info.TimeRemain = std::chrono::seconds(std::max<std::int64_t>(left, 0));
    return info;
}

}  // namespace BusinessSystem
