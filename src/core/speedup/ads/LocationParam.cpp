/*
 * Turns a location into text in two layers. ToString holds the reporting names that differ from
 * the enumerators and hands the remaining values to Name, which spells the enumerator out or falls
 * back to its number. JobSpeedUp thus gives "Job", TimeStop passes through as "TimeStop", and 19,
 * which no enumerator has, gives "19". The results of ToString stay distinct: no special name
 * equals another one or the own name of another location.
 */
#include "core/speedup/ads/LocationParam.h"

namespace Ads {

// Only a location whose reporting name differs needs a case here. A new one without it is reported
// under its own name, provided Name has a case for it.
std::string LocationParam::ToString(RewardedVideoLocation location) {
    using L = RewardedVideoLocation;
    switch (location) {
        // The names analytics has always had for these.
        case L::JobSpeedUp:
            return "Job";
        case L::EducationSpeedUp:
            return "Education";
        case L::GuessCardCoins:
            return "X2Money";
        case L::TwoCardsStars:
            return "CardsStars";
        case L::TwoCardsTickets:
            return "CardsTickets";
        // Not every speed-up is renamed: TimeSpeedUp and InventorySpeedUp, for example, have no
        // case here and keep their own names.
        case L::BusinessSpeedUp:
            return "BusinessCooldown";
        case L::MetaSpeedUp:
            return "RocketCooldown";
        case L::LifeTimeStore:
            return "Age";
        // The slots names are easily confused: this one is plain "Slots", CoinsSlots is
        // "SlotsCoins", and SlotsCashBack has no case and stays as it is.
        case L::SlotsGuaranteeWinning:
            return "Slots";
        case L::SlotsRewardX2:
            return "SlotsX2";
        case L::CoinsAlert:
            return "ItemLostAlert";
        // "Store" stands for the coins store alone; LifeTimeStore is reported as "Age".
        case L::CoinsStore:
            return "Store";
        case L::CoinsSlots:
            return "SlotsCoins";
        case L::GuessCardStars:
            return "X2Stars";
        case L::CoinsMain:
            return "MainUpgrade";
        case L::CoinsBankrupt:
            return "Bankrupt";
        case L::GuessCardTickets:
            return "X2Tickets";
        // Also reached by values outside the enum, which Name turns into digits.
        default:
            return Name(location);
    }
}

std::string LocationParam::Name(RewardedVideoLocation location) {
    using L = RewardedVideoLocation;
    // Each enumerator has a case and there is no default, so a compiler that checks switches over
    // enums can point out one added without a name.
    switch (location) {
        case L::JobSpeedUp:
            return "JobSpeedUp";
        case L::EducationSpeedUp:
            return "EducationSpeedUp";
        case L::GuessCardCoins:
            return "GuessCardCoins";
        case L::TwoCardsStars:
            return "TwoCardsStars";
        case L::TwoCardsTickets:
            return "TwoCardsTickets";
        case L::BusinessSpeedUp:
            return "BusinessSpeedUp";
        case L::MetaSpeedUp:
            return "MetaSpeedUp";
        case L::LifeTimeStore:
            return "LifeTimeStore";
        case L::SlotsGuaranteeWinning:
            return "SlotsGuaranteeWinning";
        case L::SlotsRewardX2:
            return "SlotsRewardX2";
        case L::CoinsAlert:
            return "CoinsAlert";
        case L::CoinsStore:
            return "CoinsStore";
        case L::CoinsSlots:
            return "CoinsSlots";
        case L::GuessCardStars:
            return "GuessCardStars";
        case L::CoinsMain:
            return "CoinsMain";
        case L::CoinsBankrupt:
            return "CoinsBankrupt";
        case L::GuessCardTickets:
            return "GuessCardTickets";
        case L::None:
            return "None";
        case L::Health:
            return "Health";
        case L::Happiness:
            return "Happiness";
        case L::TimeStop:
            return "TimeStop";
        case L::BusinessUpgrade:
            return "BusinessUpgrade";
        case L::LifeTimeAlert:
            return "LifeTimeAlert";
        case L::GameOver:
            return "GameOver";
        case L::SlotsCashBack:
            return "SlotsCashBack";
        case L::Pet:
            return "Pet";
        case L::PetSkin:
            return "PetSkin";
        case L::TimeSpeedUp:
            return "TimeSpeedUp";
        case L::BusinessCollectAll:
            return "BusinessCollectAll";
        case L::JobQuit:
            return "JobQuit";
        case L::EducationQuit:
            return "EducationQuit";
        case L::TicketsMain:
            return "TicketsMain";
        case L::TicketsDialog:
            return "TicketsDialog";
        case L::TwoCardsCoins:
            return "TwoCardsCoins";
        case L::VizoradoUpgrade:
            return "VizoradoUpgrade";
        case L::HouseCollectionSpeedUp:
            return "HouseCollectionSpeedUp";
        case L::VizoradoIncomeX2:
            return "VizoradoIncomeX2";
        case L::VizoradoSpeedUp:
            return "VizoradoSpeedUp";
        case L::InventorySpeedUp:
            return "InventorySpeedUp";
        case L::BankDepositStart:
            return "BankDepositStart";
        case L::BankDepositCollect:
            return "BankDepositCollect";
        case L::TwoCardsCar:
            return "TwoCardsCar";
        case L::CarCooldownSpeedUp:
            return "CarCooldownSpeedUp";
        case L::SpacePortSpeedUp:
            return "SpacePortSpeedUp";
        case L::End:
            return "End";
    }
    // Reached only when no case matched. The cast is needed because std::to_string does not take a
    // scoped enum; std::int32_t is the enum's underlying type, so the number comes out unchanged,
    // sign included.
    return std::to_string(static_cast<std::int32_t>(location));
}

}  // namespace Ads
