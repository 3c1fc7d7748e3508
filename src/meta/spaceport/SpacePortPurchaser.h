/*
 * Holds the spaceport's price in two currencies and takes it from the two shared balances.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "values/BigNumber.h"

namespace SpacePortDialog {

// The spaceport's price in coins and stars.
class SpacePortPurchaser {
public:
    SpacePortPurchaser(std::shared_ptr<GameCore::Balance> coins, ProjectUtils::BigNumber price,
                       std::shared_ptr<MetaIntegration::StarsBalance> stars, std::uint32_t starsPrice)
        : m_Coins(std::move(coins)), m_Price(price), m_Stars(std::move(stars)), m_StarsPrice(starsPrice) {}

    // Both currencies must cover the price; the separate checks let the dialog tell which one is
    // short.
    bool IsAvailable() const { return IsEnoughCoins() && IsEnoughStars(); }
    bool IsEnoughCoins() const { return m_Coins->IsEnough(m_Price); }
    bool IsEnoughStars() const { return m_Stars->IsEnough(m_StarsPrice); }
    // Checks nothing itself, so the caller must have seen IsAvailable return true, as
    // SpacePortBuilder::StartBuilding does. Otherwise one balance could be asked for more than it
    // holds after the other has paid.
    void Purchase() {
        m_Coins->Spend(m_Price);
        m_Stars->Spend(m_StarsPrice);
    }

    const ProjectUtils::BigNumber& Price() const { return m_Price; }
    std::uint32_t StarsPrice() const { return m_StarsPrice; }

private:
    std::shared_ptr<GameCore::Balance> m_Coins;
    ProjectUtils::BigNumber m_Price;
    std::shared_ptr<MetaIntegration::StarsBalance> m_Stars;
    std::uint32_t m_StarsPrice;
};

}  // namespace SpacePortDialog
