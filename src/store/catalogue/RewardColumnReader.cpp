/*
 * Turns the text of a "Reward" cell into a reward, with one rule per section. Installed() pairs
 * section names with rules, and StoreItemsReader picks the reader by the row's section. A rule
 * fills the definition it is given and returns false to reject the row. The offer and bundle rules
 * set no reward; they leave member names that are resolved once the whole table is read. Numeric
 * cells go through ReadDeviceNumber(), so they depend on the device's culture.
 */
#include "store/catalogue/RewardColumnReader.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/culture/Culture.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "values/DurationReader.h"
#include "values/InvariantNumber.h"

namespace StoreItems {
namespace {

using ProjectUtils::Duration;
using Rule = RewardColumnReader::Rule;

// Accepts whole numbers from 1 to the largest 32-bit unsigned value and leaves count alone
// otherwise. The range is tested before the cast, because converting a double outside it is
// undefined. For 2.5 the cast gives 2, which differs, so the cell is rejected.
bool ReadCount(std::string_view cell, std::uint32_t& count) {
    double value = 0.0;
    if (!RewardColumnReader::ReadDeviceNumber(cell, value) || value < 1.0 || value > 4294967295.0 ||
        value != static_cast<double>(static_cast<std::uint32_t>(value))) {
        return false;
    }
    count = static_cast<std::uint32_t>(value);
    return true;
}

// Rules that use this rely on the caller having set entry.Name before the cell is read.
std::string NameOr(std::string_view cell, const std::string& rowName) {
    return cell.empty() ? rowName : std::string(cell);
}

Rule BoosterRule(std::string booster) {
    // The closure owns the booster name, so the rule stays valid after this function returns.
    return [booster = std::move(booster)](StoreItemDefinition& entry, std::string_view cell) {
        const Duration duration = ProjectUtils::DurationReader::Read(cell);
        if (duration.Value == 0) {
            return false;
        }
        entry.Reward = std::make_shared<RewardSystem::BoosterReward>(booster, duration, true);
        // Only an unlimited booster is kept for good; a timed one can be bought again.
        entry.IsNonConsumable = duration.IsUnlimited();
        return true;
    };
}

// Cannot reject a row, since an empty cell falls back to the row's own name.
Rule ItemRule(bool isNonConsumable) {
    return [isNonConsumable](StoreItemDefinition& entry, std::string_view cell) {
        entry.Reward = std::make_shared<RewardSystem::ItemReward>(NameOr(cell, entry.Name), isNonConsumable);
        entry.IsNonConsumable = isNonConsumable;
        return true;
    };
}

bool ReadCoins(StoreItemDefinition& entry, std::string_view cell) {
    double value = 0.0;
    // Written as a negated comparison so that NaN is rejected too. Unlike a count, a fraction such
    // as 0.5 is accepted.
    if (!RewardColumnReader::ReadDeviceNumber(cell, value) || !(value > 0.0)) {
        return false;
    }
    entry.Reward = std::make_shared<RewardSystem::CoinsReward>(ProjectUtils::BigNumber(value));
    return true;
}

bool ReadStars(StoreItemDefinition& entry, std::string_view cell) {
    std::uint32_t count = 0;
    if (!ReadCount(cell, count)) {
        return false;
    }
    entry.Reward = std::make_shared<RewardSystem::StarsReward>(count, entry.Name);
    return true;
}

bool ReadTickets(StoreItemDefinition& entry, std::string_view cell) {
    std::uint32_t count = 0;
    if (!ReadCount(cell, count)) {
        return false;
    }
    entry.Reward = std::make_shared<RewardSystem::TicketsReward>(count);
    return true;
}

// Accepts only limited durations in months or years. Months are passed on as energy and years as
// years: 6 months becomes FromEnergy(6.0), 2 years becomes FromYears(2). Any other unit rejects
// the row.
bool ReadLifeTime(StoreItemDefinition& entry, std::string_view cell) {
    const Duration duration = ProjectUtils::DurationReader::Read(cell);
    if (duration.Value == 0 || duration.IsUnlimited()) {
        return false;
    }
    if (duration.Units == Duration::TimeUnits::Months) {
        entry.Reward = RewardSystem::LifeTimeReward::FromEnergy(static_cast<double>(duration.Value));
        return true;
    }
    if (duration.Units == Duration::TimeUnits::Years) {
        entry.Reward = RewardSystem::LifeTimeReward::FromYears(duration.Value);
        return true;
    }
    return false;
}

// Here the cell names the booster instead of giving a duration, which is why the result is always
// unlimited and non-consumable.
bool ReadBoosters(StoreItemDefinition& entry, std::string_view cell) {
    entry.Reward =
        std::make_shared<RewardSystem::BoosterReward>(NameOr(cell, entry.Name), Duration::Unlimited, true);
    entry.IsNonConsumable = true;
    return true;
}

bool ReadNoAds(StoreItemDefinition& entry, std::string_view) {
    entry.Reward = std::make_shared<RewardSystem::NoAdsReward>();
    entry.IsNonConsumable = true;
    return true;
}

bool ReadOffer(StoreItemDefinition& entry, std::string_view cell) {
    if (cell.empty()) {
        return false;
    }
    // The whole cell is one member name, so an offer becomes a bundle of one. Whether it is
    // non-consumable is taken from that member later.
    entry.BundledItems = {std::string(cell)};
    return true;
}

// Takes one member name per line, skipping empty lines. For "A", CR, LF, "B" it reads A from 0 to
// 1, finds nothing between CR and LF, then reads B from 3 to 4. Spaces around a name are kept and
// must match the member's row exactly.
bool ReadBundle(StoreItemDefinition& entry, std::string_view cell) {
    entry.BundledItems.clear();
    std::size_t start = 0;
    while (start <= cell.size()) {
        // After the last line break the search gives npos, which min() turns into the end of the
        // cell.
        const std::size_t end = std::min(cell.find_first_of("\r\n", start), cell.size());
        if (end > start) {
            entry.BundledItems.emplace_back(cell.substr(start, end - start));
        }
        start = end + 1;
    }
    return !entry.BundledItems.empty();
}

}  // namespace

// Section names must match the table's text exactly. A section not listed here is still read, but
// its rows get the empty reward.
std::vector<std::shared_ptr<IRewardColumnReader>> RewardColumnReader::Installed() {
    const auto reader = [](std::string section, Rule rule) -> std::shared_ptr<IRewardColumnReader> {
        return std::make_shared<RewardColumnReader>(std::move(section), std::move(rule));
    };
    return {
        reader("Coins", &ReadCoins),
        reader("Stars", &ReadStars),
        reader("Tickets", &ReadTickets),
        reader("LifeTime", &ReadLifeTime),
        reader("Boosters", &ReadBoosters),
        reader("Chief", BoosterRule("Business")),
        reader("Health", BoosterRule("Health")),
        reader("Happiness", BoosterRule("Happiness")),
        reader("Immortal", BoosterRule("Immortal")),
        reader("Income", BoosterRule("Income")),
        reader("HouseCollection", ItemRule(true)),
        reader("Pets", ItemRule(false)),
        reader("PetsOld", ItemRule(true)),
        reader("PetsSkins", ItemRule(true)),
        reader("Investments", ItemRule(false)),
        reader("InvestmentsOld", ItemRule(true)),
        reader("Inventory", ItemRule(true)),
        reader("NoAds", &ReadNoAds),
        reader("Offers", &ReadOffer),
        reader("Bundles", &ReadBundle),
    };
}

// Rewrites the cell in invariant form and parses that. With a comma for decimals and a point for
// groups, "1.234,5" becomes "1234.5". Group separators are dropped wherever they stand, so their
// spacing is not checked.
bool RewardColumnReader::ReadDeviceNumber(std::string_view cell, double& value) {
    value = 0.0;
    const platform::CultureData& culture = platform::Culture::Current()->Data();
    std::string text;
    const std::string_view trimmed = ProjectUtils::InvariantNumber::Trim(cell);
    for (std::size_t i = 0; i < trimmed.size();) {
        const std::string_view rest = trimmed.substr(i);
        // The decimal separator is tried first and wins if both are the same. Either may be longer
        // than one byte, so the index advances by its size.
        if (!culture.DecimalSeparator.empty() && rest.starts_with(culture.DecimalSeparator)) {
            text += '.';
            i += culture.DecimalSeparator.size();
        } else if (!culture.GroupSeparator.empty() && rest.starts_with(culture.GroupSeparator)) {
            i += culture.GroupSeparator.size();
        } else if (trimmed[i] == '.' || trimmed[i] == ',') {
            // The other separator of the device's pair reads as nothing the device would write.
            return false;
        } else {
            text += trimmed[i];
            ++i;
        }
    }
    return ProjectUtils::InvariantNumber::TryParseDouble(text, value);
}

}  // namespace StoreItems
