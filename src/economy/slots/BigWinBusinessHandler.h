#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/Balance.h"
#include "economy/model/IBusinessHandler.h"
#include "minigames/slots/jackpot/BigWin.h"

namespace BusinessSystem {

// The slots' big-win pot takes its share of the coins spent on businesses: a purchase, a paid
// upgrade and a manager, priced from the table as a fresh business climbs to that level. Mega
// managers, the auto-collect and free upgrades cost no coins and add nothing.
class BigWinBusinessHandler final : public IBusinessHandler {
public:
    using Inject = di::Deps<Balance, di::Optional<SlotsIntegration::BigWin>>;
    BigWinBusinessHandler(std::shared_ptr<const Balance> balance, di::Optional<SlotsIntegration::BigWin> pot)
        : m_Balance(std::move(balance)), m_Pot(std::move(pot)) {}

    void OnBusinessBought(const std::string& businessName) override { Add(LevelCost(businessName, 0)); }
    // level is the business's level before the upgrade: the price paid is the one of the level it
    // climbs to.
    void OnBusinessUpgraded(const std::string& businessName, std::uint32_t level, bool isFree) override {
        if (!isFree) {
            Add(LevelCost(businessName, level));
        }
    }
    void OnManagerBought(const std::string& businessName) override {
        const std::optional<BusinessBalance> fresh = m_Balance->GetBalance(businessName);
        Add(fresh ? std::optional<double>(fresh->ManagerCost()) : std::nullopt);
    }
    void OnMegaManagerBought(const std::string&) override {}
    void OnAutoCollectBought() override {}

private:
    // What the next level costs after `upgrades` level steps; none for an unknown business.
    std::optional<double> LevelCost(std::string_view businessName, std::uint32_t upgrades) const {
        std::optional<BusinessBalance> balance = m_Balance->GetBalance(businessName);
        if (!balance) {
            return std::nullopt;
        }
        m_Balance->RaiseToLevel(*balance, upgrades);
        return balance->NextLevelCost();
    }
    void Add(std::optional<double> coins) {
        if (m_Pot && coins) {
            m_Pot->Increase(ProjectUtils::BigNumber(*coins));
        }
    }

    std::shared_ptr<const Balance> m_Balance;
    di::Optional<SlotsIntegration::BigWin> m_Pot;
};

}  // namespace BusinessSystem
