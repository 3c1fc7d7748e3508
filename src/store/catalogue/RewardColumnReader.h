#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/catalogue/IRewardColumnReader.h"

namespace StoreItems {

// The reward reader of one section as a rule; Installed() gives the game's readers in order.
class RewardColumnReader final : public IRewardColumnReader {
public:
    using Rule = std::function<bool(StoreItemDefinition& entry, std::string_view cell)>;

    RewardColumnReader(std::string section, Rule rule)
        : m_Section(std::move(section)), m_Rule(std::move(rule)) {}

    const std::string& Section() const override { return m_Section; }
    bool Read(StoreItemDefinition& entry, std::string_view cell) const override {
        return m_Rule(entry, cell);
    }

    // "Coins", "Stars", "Tickets", "LifeTime", "Boosters", "Chief", "Health", "Happiness",
    // "Immortal", "Income", "HouseCollection", "Pets", "PetsOld", "PetsSkins", "Investments",
    // "InvestmentsOld", "Inventory", "NoAds", "Offers", "Bundles".
    static std::vector<std::shared_ptr<IRewardColumnReader>> Installed();
    // A number written the way the device writes numbers (its decimal and group separators).
    static bool ReadDeviceNumber(std::string_view cell, double& value);

private:
    std::string m_Section;
    Rule m_Rule;
};

}  // namespace StoreItems
