/*
 * Reports how a bankruptcy ended as one event whose button parameter names the way, or drops it
 * when there is no reporter.
 */
#include "economy/bankrupt/BankruptWays.h"

namespace BankruptSystem {

std::string_view StatisticsBankruptHandler::ButtonOf(BankruptResolveWay way) {
    switch (way) {
        case BankruptResolveWay::InApp:
            return "BuyMoney";
        case BankruptResolveWay::RewardedVideo:
            return "RewardMoney";
        case BankruptResolveWay::SellCars:
            return "SellCar";
        case BankruptResolveWay::SellCollectionCars:
            return "SellCollectiblesCar";
    }
    // Reached by a value outside the enumerators, such as 9, so a report still carries a name.
    return "Unknown";
}

void StatisticsBankruptHandler::Send(std::string_view button) {
    if (!m_Reporter) {
        return;
    }
    m_Reporter->LogEvent(EventName, {{std::string(ButtonKey), std::string(button)}});
}

}  // namespace BankruptSystem
